#include "dialogs/PlacementTwips.h"

#include <cmath>

namespace pelmora {

int pixelsDepuisTwips(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}

QRect placeTwips(int gauche, int haut, int largeur, int hauteur)
{
    return {pixelsDepuisTwips(gauche), pixelsDepuisTwips(haut), pixelsDepuisTwips(largeur),
            pixelsDepuisTwips(hauteur)};
}

} // namespace pelmora
