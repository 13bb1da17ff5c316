#include "chart/ObjetsUtilisateurDessin.h"

#include "chart/CadreCarte.h"
#include "chart/VillesDessin.h"

namespace pelmora {

int DessineObjetsUtilisateur(const std::vector<ObjetUtilisateur>& objets, const CadreCarte& cadre,
                             Surface& surface)
{
    const double echelleY = cadre.echelleYTwipsParMin;
    int dessines = 0;
    for (const ObjetUtilisateur& objet : objets) {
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
