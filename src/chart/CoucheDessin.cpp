#include "chart/CoucheDessin.h"

#include "chart/CadreCarte.h"

#include <cmath>

namespace pelmora {

void echellesVueMonde(CadreCarte& cadre, double hauteurTwips)
{
    cadre.echelleYTwipsParMin = static_cast<float>(hauteurTwips / (180.0 * 60.0));
    cadre.echelleXTwipsParMin = static_cast<float>(std::sqrt(2.0) / 2.0);
}

namespace {

PointTwips projette(const CadreCarte& cadre, PointNormalise point)
{
    return cadre.positionVersTwips({latitudeCoucheDeg(point), -longitudeEstCoucheDeg(point)});
}

} // namespace

int Affiche(const std::vector<PointNormalise>& points, Couleur couleur, const CadreCarte& cadre,
            Surface& surface, const RendLaMain& rendLaMain)
{
    const double largeur = surface.largeurTwips();
    const double hauteur = surface.hauteurTwips();
    if (hauteur <= 0.0)
        return 0;
    const double e = static_cast<double>(cadre.echelleYTwipsParMin) * 60.0 * 180.0 / hauteur;
    const double marge = 100.0 * e;
    // Half the globe's circumference on the chart: a longer segment runs
    // round the back of the globe.
    const double demiTour = 180.0 * 60.0 * std::fabs(static_cast<double>(cadre.echelleXTwipsParMin));

    const std::size_t fin = std::min<std::size_t>(points.size(), LignesCoucheMax - 1);
    LotTraits lot;
    lot.reserve(fin + 1);
    int segments = 0;
    bool suivantProjete = false;
    PointTwips suivant;
    // The point where the last segment drawn ended: the next one from it
    // joins the same run.
    std::size_t finDernierTrace = 0;
    for (std::size_t i = 0; i < fin; ++i) {
        const PointNormalise a = points[i];
        const PointNormalise b = i + 1 < points.size() ? points[i + 1] : PointNormalise{};
        const bool aProjete = suivantProjete;
        const PointTwips dejaProjete = suivant;
        suivantProjete = false;
        if (a.x == 0.0f && a.y == 0.0f)
            break;
        if (a.x > 1.0f || b.x > 1.0f || b.x == 0.0f)
            continue;
        const PointTwips p = aProjete ? dejaProjete : projette(cadre, a);
        const PointTwips q = projette(cadre, b);
        suivant = q;
        suivantProjete = true;
        if (p.yTwips < -marge || p.yTwips > hauteur + marge || q.yTwips < -marge
            || q.yTwips > hauteur + marge || p.xTwips < -marge || p.xTwips > largeur + marge
            || q.xTwips < -marge || q.xTwips > largeur + marge)
            continue;
        if (std::fabs(q.xTwips - p.xTwips) > demiTour)
            continue;
        if (lot.vide() || finDernierTrace != i)
            lot.commence(p);
        lot.prolonge(q);
        finDernierTrace = i + 1;
        ++segments;
        if (i % EntreesEntreAttentes == 1 && rendLaMain) {
            surface.traits(lot, couleur);
            lot.oublie();
            if (!rendLaMain())
                return segments;
        }
    }
    surface.traits(lot, couleur);
    return segments;
}

} // namespace pelmora
