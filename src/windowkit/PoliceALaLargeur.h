#pragma once
// Labels whose text must fit the width (or, wrapped, the box) they were
// given, whatever fonts the machine has in place of the design ones.
#include <QFont>

class QLabel;

namespace pelmora {

// Gives the label the design font Police, lowered by half points (down to 5
// points) until its text fits its width, with a pixel to spare on each side
// for slanted letters, and its height.
void ajustePoliceALaLargeur(QLabel* etiquette, const QFont& police);
// The same for a label whose text wraps at its width: lowered until the
// lines fit its height.
void ajustePoliceALaHauteur(QLabel* etiquette, const QFont& police);

} // namespace pelmora
