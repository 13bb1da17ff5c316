#include "chart/ObjetsUtilisateurDessin.h"

#include "chart/CadreCarte.h"
#include "chart/VillesDessin.h"

namespace pelmora {

int DessineObjetsUtilisateur(const std::vector<ObjetUtilisateur>& objets, const CadreCarte& cadre,
                             Surface& surface, const RendLaMain& rendLaMain)
{
    const double echelleY = cadre.echelleYTwipsParMin;
    int dessines = 0;
    for (std::size_t i = 0; i < objets.size(); ++i) {
        if (i > 0 && i % EntreesEntreAttentes == 0 && rendLaMain && !rendLaMain())
            break;
        const ObjetUtilisateur& objet = objets[i];
        if (!dansLaCarte(cadre, surface, objet.latitudeDeg, objet.longitudeOuestDeg))
            continue;
        const PointTwips p = cadre.positionVersTwips({objet.latitudeDeg, objet.longitudeOuestDeg});
        surface.cercle(p.xTwips, p.yTwips, echelleY * objet.rayonMilles, CouleurObjetUtilisateur);
        surface.couleurTexte(CouleurObjetUtilisateur);
        if (!objet.nom.isEmpty())
            surface.imprime(objet.nom);
        ++dessines;
    }
    surface.couleurTexte(CouleurNoire);
    return dessines;
}

} // namespace pelmora
