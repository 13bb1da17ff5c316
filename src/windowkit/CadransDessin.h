#pragma once
// The two position dials, painted on any surface: the azimuth compass
// (PicAZ) and the altitude quarter-dial (PicHE).
//
// Lengths are in twips of the surface (1,440 to the inch), from its top left
// corner, y downward; every length is taken from the surface's own width W
// and height H in twips, so the drawing follows the surface's size. The
// painter works in pixels: twipsParPixel converts (15 at 96 dots per inch).
// Pen widths are in pixels (1 or 2), whatever the scale.
#include "lang/TableMessages.h"

#include <QColor>
#include <QString>

class QPainter;

namespace pelmora {

struct SurfaceTwips {
    double largeurTwips;
    double hauteurTwips;
    double twipsParPixel;
};

// Design size of each dial surface, twips.
inline constexpr int TailleCadranTwips = 1770;

inline const QColor CouleurGraduations{128, 128, 128};
inline const QColor CouleurAiguilleAzimut{0, 0, 255};      // &HFF0000
inline const QColor CouleurAiguilleHauteur{192, 64, 0};    // &H40C0

// Compass: the needle points to the true azimuth azDeg (0 = North up,
// 90 = East right), with its tail opposite; cardinal letters N, S, O, E.
void dessineCompasAzimut(QPainter& peintre, const SurfaceTwips& surface, double azDeg,
                         const QColor& fond, const QColor& texte);

// The seven marks of the quarter-dial, every 15° of altitude: full circles
// (the main window's position panel), or arcs from 1 radian to a full turn,
// angles counter-clockwise from the positive x axis, so that each mark is
// open toward its upper right (the sky view).
enum class MarquesHauteur { Cercles, Arcs };

// Quarter-dial: the needle leaves the pivot near the lower right corner,
// along the horizon (to the left) at 0° and straight up at 90°; a negative
// altitude points below the horizon guide and is not clamped.
void dessineQuartHauteur(QPainter& peintre, const SurfaceTwips& surface, double htDeg,
                         const QColor& fond, MarquesHauteur marques = MarquesHauteur::Cercles);

// Label texts: MSG(21) or MSG(22), the value with the picture "##0.00" (a
// digit always before the decimal separator: "-0,31", never "-,31"), then
// " °".
QString texteCadranAzimut(const TableMessages& msg, double azDeg);
QString texteCadranHauteur(const TableMessages& msg, double htDeg);

} // namespace pelmora
