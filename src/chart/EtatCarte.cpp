// EtatCarte: the colour of each body type and the line a reduction gives.
#include "chart/EtatCarte.h"

namespace pelmora {

DroiteCarte droiteDepuisResultat(const ResultatReduction& resultat, const Visee& visee,
                                 const ChampsPositionEstimee& champs)
{
    DroiteCarte droite;
    droite.droite = resultat.droite;
    droite.ZnDeg = resultat.ZnDeg;
    droite.InterceptMilles = resultat.InterceptMilles;
    droite.latEstimeeDeg = visee.latEstimeeDeg;
    droite.lonEstimeeDeg = visee.lonEstimeeDeg;
    droite.champs = champs;
    droite.type = visee.type;
    return droite;
}

Couleur couleurAstre(TypeAstre type)
{
    switch (type) {
    case TypeAstre::Soleil: return CouleurBleue;
    case TypeAstre::Lune: return couleurRvb(130, 130, 130);
    case TypeAstre::Planete: return CouleurMagenta;
    case TypeAstre::Etoile: return 0x00C000;
    }
    return CouleurNoire;
}

void CouleurAstre(EtatCarte& etat, std::optional<TypeAstre> type)
{
    if (type)
        etat.couleurIntercept = couleurAstre(*type);
}

} // namespace pelmora
