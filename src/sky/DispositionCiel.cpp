#include "sky/DispositionCiel.h"

namespace pelmora {

namespace {

void siPositive(double& taille, double valeur)
{
    if (valeur >= 0)
        taille = valeur;
}

} // namespace

GeometrieCiel Form_Resize(GeometrieCiel g, double W, double H)
{
    siPositive(g.List1.hauteurTwips, H - 400);
    siPositive(g.Picture1.largeurTwips, W - 400 - g.List1.largeurTwips);
    siPositive(g.Picture1.hauteurTwips,
               H - g.Frame8.hauteurTwips - g.Picture1.hautTwips - g.HScroll1.hauteurTwips - 400);
    g.Frame8.hautTwips = g.Picture1.hauteurTwips + g.HScroll1.hauteurTwips;
    g.HScroll1.largeurTwips = g.Picture1.largeurTwips;
    g.HScroll1.gaucheTwips = g.Picture1.gaucheTwips;
    g.HScroll1.hautTwips = g.Picture1.hauteurTwips;
    g.Frame8.gaucheTwips = W - 200 - g.Frame8.largeurTwips;
    return g;
}

} // namespace pelmora
