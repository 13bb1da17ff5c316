#pragma once
// The small pictures of the main window, drawn rather than loaded: the body
// pictures ImAstre(0..3), the language flags Image10(0..1) and the panels'
// close boxes.
#include <QPixmap>

namespace pelmora {

// 32 by 32: 0 Sun, 1 Moon, 2 planet, 3 star.
QPixmap ImageAstre(int typeAstre);
// 32 by 25: 0 French flag, 1 British flag.
QPixmap ImageDrapeau(int langue);
// 19 by 19.
QPixmap ImageFermeture();

} // namespace pelmora
