#include "chart/CoucheCarte.h"

#include "core/Nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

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

// The plain reading of a field of single-byte text, in single precision;
// nothing when the number is beyond it. The converter's fields take a
// direct path, which gives the same value (both round correctly).
std::optional<float> litChamp(const char* debut, const char* fin)
{
    double valeur = 0.0;
    if (champSimple(debut, fin)) {
        if (std::from_chars(debut, fin, valeur).ec != std::errc())
            return std::nullopt;
    } else {
        valeur = LitNombreSimple(QString::fromLatin1(debut, fin - debut));
    }
    if (!(std::fabs(valeur) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(valeur);
}

std::optional<PointNormalise> litLigneOctets(const char* debut, const char* fin)
{
    const char* blanc = std::find(debut, fin, ' ');
    // X from the characters up to the blank, the blank itself adding
    // nothing to the number; Y from the rest.
    const std::optional<float> x = blanc == fin ? 0.0f : litChamp(debut, blanc);
    const std::optional<float> y = blanc == fin ? litChamp(debut, fin) : litChamp(blanc + 1, fin);
    if (!x || !y)
        return std::nullopt;
    return PointNormalise{*x, *y};
}

} // namespace

PointNormalise LitLigneCouche(const QString& ligne)
{
    const QByteArray octets = ligne.toLatin1();
    return litLigneOctets(octets.constData(), octets.constData() + octets.size()).value_or(PointLeve);
}

CoucheCarte LitCoucheCarte(const QString& chemin)
{
    return LitCoucheCarte(LitTexteLimite(chemin, LimitesCouche.octetsMax));
}

CoucheCarte LitCoucheCarte(const ContenuTexte& texte, const LimitesLecture& limites)
{
    CoucheCarte couche;
    couche.etat = texte.etat;
    if (texte.etat != EtatLecture::Lu)
        return couche;
    const qsizetype lignes = nombreDeLignes(texte.octets);
    if (!texte.complet || lignes > limites.lignesMax) {
        couche.etat = EtatLecture::TropLong;
        return couche;
    }
    couche.points.reserve(static_cast<std::size_t>(lignes));
    qsizetype illisibles = 0;
    couche.coupes = pourChaqueLigneLimitee(texte, limites, [&](const char* debut, const char* fin) {
        const std::optional<PointNormalise> point = litLigneOctets(debut, fin);
        if (!point)
            ++illisibles;
        couche.points.push_back(point.value_or(PointLeve));
    });
    couche.coupes.lignesIllisibles = illisibles;
    return couche;
}

} // namespace pelmora
