#include "chart/CoucheCarte.h"

#include "chart/CoucheLignes.h"
#include "core/Nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pelmora {

namespace {

// A field written as the converter writes it: digits, then optionally "."
// and digits, nothing else.
bool champSimple(const char* debut, const char* fin)
{
    const char* c = debut;
    while (c < fin && *c >= '0' && *c <= '9')
        ++c;
    if (c == debut)
        return false;
    if (c < fin && *c == '.') {
        ++c;
        while (c < fin && *c >= '0' && *c <= '9')
            ++c;
    }
    return c == fin;
}

// The plain reading of a field of single-byte text. The converter's fields
// take a direct path, which gives the same value (both round correctly).
float litChamp(const char* debut, const char* fin)
{
    if (champSimple(debut, fin)) {
        double valeur = 0.0;
        std::from_chars(debut, fin, valeur);
        return static_cast<float>(valeur);
    }
    return static_cast<float>(LitNombreSimple(QString::fromLatin1(debut, fin - debut)));
}

PointNormalise litLigneOctets(const char* debut, const char* fin)
{
    PointNormalise point;
    const char* blanc = std::find(debut, fin, ' ');
    if (blanc == fin) {
        point.y = litChamp(debut, fin);
    } else {
        // X from the characters up to the blank, the blank itself adding
        // nothing to the number; Y from the rest.
        point.x = litChamp(debut, blanc);
        point.y = litChamp(blanc + 1, fin);
    }
    return point;
}

} // namespace

PointNormalise LitLigneCouche(const QString& ligne)
{
    const QByteArray octets = ligne.toLatin1();
    return litLigneOctets(octets.constData(), octets.constData() + octets.size());
}

CoucheCarte LitCoucheCarte(const QString& chemin)
{
    CoucheCarte couche;
    const std::optional<QByteArray> contenu = LitOctets(chemin);
    if (!contenu)
        return couche;
    const qsizetype lignes = nombreDeLignes(*contenu);
    if (lignes > LignesCoucheMax) {
        couche.etat = EtatCouche::TropLongue;
        return couche;
    }
    couche.points.reserve(static_cast<std::size_t>(lignes));
    pourChaqueLigne(*contenu, [&](const char* debut, const char* fin) {
        couche.points.push_back(litLigneOctets(debut, fin));
    });
    couche.etat = EtatCouche::Lue;
    return couche;
}

double latitudeCoucheDeg(PointNormalise point)
{
    return static_cast<double>(point.y) * 180.0 * std::sqrt(2.0) - 90.0;
}

double longitudeEstCoucheDeg(PointNormalise point)
{
    return static_cast<double>(point.x) * 360.0 - 180.0;
}

} // namespace pelmora
