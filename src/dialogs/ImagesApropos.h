#pragma once
// The about box's pictures, drawn by the program itself: its background, a
// sextant lying on a nautical chart; the two hover pictures, a lighthouse by
// day and the same lighthouse at night with its beams; and the pointer shown
// over the links.
#include <QCursor>
#include <QPixmap>

namespace pelmora {

QPixmap ImageFondApropos();    // 380 x 320
QPixmap ImagePhareJour();      // 122 x 183
QPixmap ImagePhareNuit();      // 180 x 183, the tower where the day picture has it
QCursor CurseurLienApropos();  // 32 x 32, the tip at the top left

} // namespace pelmora
