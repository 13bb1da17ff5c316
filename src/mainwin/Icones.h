#pragma once
// The small pictures of the main window, drawn rather than loaded: the body
// pictures ImAstre(0..3), the language flags Image10(0..1) and the panels'
// close boxes; and the style's standard icons of the toolbar. Each is made
// once and kept for the program's life (Qt's pixmap cache, or with the
// application for the icons): the window asks for some of them many times.
#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace pelmora {

// 32 by 32: 0 Sun, 1 Moon, 2 planet, 3 star.
QPixmap ImageAstre(int typeAstre);
// 32 by 25: 0 French flag, 1 British flag.
QPixmap ImageDrapeau(int langue);
// 19 by 19.
QPixmap ImageFermeture();

// The style's standard icon, read from the style's pictures once.
QIcon IconeStandard(const QStyle& style, QStyle::StandardPixmap image);

} // namespace pelmora
