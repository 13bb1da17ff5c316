#include "chart/CoucheCarte.h"

#include "chart/CoucheLignes.h"
#include "core/Nombres.h"

#include <cmath>

namespace pelmora {

PointNormalise LitLigneCouche(const QString& ligne)
{
    const qsizetype blanc = ligne.indexOf(QLatin1Char(' '));
    PointNormalise point;
    if (blanc < 0) {
        point.y = static_cast<float>(LitNombreSimple(ligne));
    } else {
        point.x = static_cast<float>(LitNombreSimple(ligne.left(blanc + 1)));
        point.y = static_cast<float>(LitNombreSimple(ligne.mid(blanc + 1)));
    }
    return point;
}

CoucheCarte LitCoucheCarte(const QString& chemin)
{
    CoucheCarte couche;
    const std::optional<QStringList> lignes = LitLignesTexte(chemin);
    if (!lignes)
        return couche;
    if (lignes->size() > LignesCoucheMax) {
        couche.etat = EtatCouche::TropLongue;
        return couche;
    }
    std::vector<PointNormalise> points;
    points.reserve(static_cast<std::size_t>(lignes->size()));
    for (const QString& ligne : *lignes)
        points.push_back(LitLigneCouche(ligne));
    couche.etat = EtatCouche::Lue;
    couche.points = std::move(points);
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
