#pragma once
// Windows laid out at their design places, in twips (15 to a pixel), and
// labels whose text must fit the width they were given, whatever fonts the
// machine has in place of the design ones.
#include <QFont>
#include <QRect>

class QLabel;

namespace pelmora {

inline constexpr double TwipsParPixel = 15.0;

int pixelsDepuisTwips(int twips);
QRect placeTwips(int gauche, int haut, int largeur, int hauteur);

// Gives the label the design font Police, lowered by half points (down to 5
// points) until its text fits its width, with a pixel to spare on each side
// for slanted letters, and its height.
void ajustePoliceALaLargeur(QLabel* etiquette, const QFont& police);

} // namespace pelmora
