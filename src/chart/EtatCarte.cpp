// EtatCarte: the colour of each body type.
#include "chart/EtatCarte.h"

namespace pelmora {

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
