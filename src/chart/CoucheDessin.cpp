#include "chart/CoucheDessin.h"

#include "chart/CadreCarte.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora {

void echellesVueMonde(CadreCarte& cadre, double hauteurTwips)
{
    cadre.echelleYTwipsParMin = static_cast<float>(hauteurTwips / (180.0 * 60.0));
    cadre.echelleXTwipsParMin = static_cast<float>(std::sqrt(2.0) / 2.0);
}

namespace {

PointTwips projette(const ProjectionFeuille& projection, PointNormalise point)
{
    return projection({latitudeCoucheDeg(point), -longitudeEstCoucheDeg(point)});
}

// The band of ordinates Y outside which a point surely lies beyond the
// chart's margin, above or below: the test of the margin would refuse it, so
// it need not be projected. The band is widened by far more than any
// rounding, and a point within it still takes the exact test.
struct BandeOrdonnees {
    float yMin = -std::numeric_limits<float>::infinity();
    float yMax = std::numeric_limits<float>::infinity();

    bool dehors(PointNormalise point) const { return point.y < yMin || point.y > yMax; }
};

BandeOrdonnees bandeOrdonnees(const CadreCarte& cadre, double hauteurTwips, double margeTwips)
{
    BandeOrdonnees bande;
    const double twipsParDegre = 60.0 * static_cast<double>(cadre.echelleYTwipsParMin);
    if (!(twipsParDegre > 0.0) || !std::isfinite(twipsParDegre) || !std::isfinite(margeTwips))
        return bande;
    // y = YCentre + (latitude of reference - latitude) * 60 * EchelleY.
    const double latitudeReference = cadre.reference().latitudeDeg;
    const double yCentre = cadre.yCentreTwips;
    const double latMinDeg = latitudeReference - (hauteurTwips + margeTwips - yCentre) / twipsParDegre;
    const double latMaxDeg = latitudeReference + (yCentre + margeTwips) / twipsParDegre;
    const double ordonneeParDegre = 1.0 / (180.0 * std::sqrt(2.0));
    constexpr double largeEcart = 1.0e-4;   // about 0.025 degree of latitude
    bande.yMin = static_cast<float>(std::max((latMinDeg + 90.0) * ordonneeParDegre - largeEcart, -1.0));
    bande.yMax = static_cast<float>(std::min((latMaxDeg + 90.0) * ordonneeParDegre + largeEcart, 2.0));
    return bande;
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

    const ProjectionFeuille projection(cadre);
    const BandeOrdonnees bande = bandeOrdonnees(cadre, hauteur, marge);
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
        if (bande.dehors(a) || bande.dehors(b))
            continue;
        const PointTwips p = aProjete ? dejaProjete : projette(projection, a);
        const PointTwips q = projette(projection, b);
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
