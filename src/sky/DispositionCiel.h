#pragma once
// The sky window's layout: where the star list, the map, the pan scroll bar
// and the control panel go for a window size (twips). Nothing else moves:
// the list stays at 0, 0 and 1,905 wide, the map at 1,980, 15, the panel
// 10,035 x 1,350, the scroll bar 285 high.
#include "sky/CarteCiel.h"

namespace pelmora {

struct GeometrieCiel {
    BoiteTwips List1{0, 0, 1905, 10380};
    BoiteTwips Picture1{1980, 15, 12195, 8865};
    BoiteTwips HScroll1{1290, 11820, 12165, 285};
    BoiteTwips Frame8{2100, 9810, 10035, 1350};
};

// Form_Resize for a window of W x H twips, in this order:
//   List1 height H - 400; map width W - 400 - list width; map height H -
//   panel height - map top - scroll bar height - 400; panel top map height +
//   scroll bar height; scroll bar width, left and top the map's width, left
//   and height (so it covers the map's lowest 15 twips); panel left W - 200 -
//   panel width.
// A step that would give a negative width or height is skipped (a very small
// or minimised window); the others still apply.
GeometrieCiel Form_Resize(GeometrieCiel g, double largeurTwips, double hauteurTwips);

} // namespace pelmora
