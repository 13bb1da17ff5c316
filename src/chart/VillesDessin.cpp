#include "chart/VillesDessin.h"

#include "chart/CadreCarte.h"

#include <cmath>

namespace pelmora {

bool dansLaCarte(const CadreCarte& cadre, const Surface& surface, double latitudeDeg,
                 double longitudeOuestDeg)
{
    const double echelleY = cadre.echelleYTwipsParMin;
    const double echelleX = cadre.echelleXTwipsParMin;
    if (!(echelleY > 0.0) || !(echelleX > 0.0))
        return false;
    const PositionCarte reference = cadre.reference();
    if (std::fabs(latitudeDeg - reference.latitudeDeg) > surface.hauteurTwips() / (echelleY * 60.0) / 2.0)
        return false;
    return std::fabs(ecartLongitudeDeg(longitudeOuestDeg, reference.longitudeOuestDeg))
        <= surface.largeurTwips() / (echelleX * 60.0) / 2.0;
}

int DessineVilles(const std::vector<Ville>& villes, const CadreCarte& cadre, Surface& surface,
                  const RendLaMain& rendLaMain)
{
    const Couleur couleurTexteAvant = surface.couleurTexte();
    const bool nomsPermis = !(cadre.latCentreDeg > 90.0f);
    const double echelleY = cadre.echelleYTwipsParMin;
    int dessinees = 0;
    for (std::size_t i = 0; i < villes.size(); ++i) {
        if (i > 0 && i % EntreesEntreAttentes == 0 && rendLaMain && !rendLaMain())
            break;
        const Ville& ville = villes[i];
        if (!dansLaCarte(cadre, surface, ville.latitudeDeg, ville.longitudeOuestDeg))
            continue;
        const PointTwips p = cadre.positionVersTwips({ville.latitudeDeg, ville.longitudeOuestDeg});
        if (ville.classe < 3)
            surface.cercle(p.xTwips, p.yTwips, 4.0 * echelleY, CouleurCercleGrandeVille);
        else
            surface.cercle(p.xTwips, p.yTwips, 2.0 * echelleY, CouleurCercleVille);
        surface.couleurTexte(ville.classe < 4 ? CouleurNomVille : CouleurNomPetiteVille);
        if (nomsPermis && (ville.classe < 3 || cadre.zoomMilles < ZoomSansNomsVilles)
            && !ville.nom.isEmpty())
            surface.imprime(ville.nom);
        ++dessinees;
    }
    surface.couleurTexte(couleurTexteAvant);
    return dessinees;
}

} // namespace pelmora
