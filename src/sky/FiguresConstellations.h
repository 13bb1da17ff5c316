#pragma once
// The constellation figures of the sky map: 140 yellow segments between
// catalogue stars, joining the stars of 32 constellations.
//
// Each segment runs between the map points of its two stars, the centres
// of their markers as the redraw last placed them. A segment whose two ends
// lie 4,000 twips or more apart across the map is not drawn: that is a
// segment cut by the seam where the pan wraps the map (its two ends on
// opposite sides), and on a map of ordinary width no figure spans that
// far otherwise. The threshold is a fixed number of twips and does not
// follow the map's width. Stars below the horizon keep their place under
// the map's lower edge, so a segment to such a star runs down out of the
// map, which cuts it.
#include "chart/Surface.h"

#include <array>
#include <functional>

namespace pelmora {

inline constexpr int NombreSegmentsFigures = 140;
inline constexpr Couleur CouleurFigures = 0x00FFFF;          // &HFFFF, yellow
inline constexpr double EcartMaximalFiguresTwips = 4000.0;

// One row of the figure table: the catalogue entries (1 to 246) of its two
// stars. I2 = 0 means "the previous row's first star" (the table was
// written as a chain: Dubhe - Merak, then Phad to the previous star...).
struct SegmentFigure {
    int I1;
    int I2;
};
extern const std::array<SegmentFigure, NombreSegmentsFigures> TableFigures;

// The figures drawn on the map. Iold is the first star of the last segment
// drawn, 0 before any; t takes it as its second star when none is given.
class FiguresConstellations {
public:
    // centreEtoile(i): the map point (twips) of catalogue entry i.
    explicit FiguresConstellations(std::function<PointTwips(int)> centreEtoile);

    // One segment from star I1 to star I2 (Iold when I2 is 0), drawn on the
    // surface with its current pen when the two ends lie less than 4,000
    // twips apart horizontally. Iold becomes I1 in any case.
    void t(Surface& surface, int I1, int I2 = 0);
    // The whole table, in its order.
    void TraceConstellations(Surface& surface);

    int Iold = 0;

private:
    std::function<PointTwips(int)> centreEtoile_;
};

} // namespace pelmora
