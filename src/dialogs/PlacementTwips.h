#pragma once
// Windows laid out at their design places, in twips (15 to a pixel). Labels
// whose text must fit the width they were given: windowkit/PoliceALaLargeur.h.
#include <QRect>

namespace pelmora {

inline constexpr double TwipsParPixel = 15.0;

int pixelsDepuisTwips(int twips);
QRect placeTwips(int gauche, int haut, int largeur, int hauteur);

} // namespace pelmora
