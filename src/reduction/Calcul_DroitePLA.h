#pragma once
// Calcul_DroitePLA: reduction of a sight of Venus, Mars, Jupiter or Saturn
// to a line of position.
//
// Given : the sight read (planet chosen by its list index 0 Venus, 1 Mars,
//         2 Jupiter, 3 Saturne, −1 none; the calendar instant; the estimated
//         position; sextant reading, height of eye, index correction,
//         horizon) and the source of heliocentric places (the program's
//         VSOP87D series unless a test gives another).
// Returns: the line (Zn; Intercept, nautical miles, positive toward the
//         planet; the planet's list index) and the numbers of the detail
//         lines: dip, refraction, the parallax in altitude, the horizontal
//         parallax in seconds of arc, Ho, Hc, right ascension and
//         declination. DetailsPlanete
//         (TextesReduction.h) writes them out. No line when no planet is
//         chosen (AstreAChoisir), the reading is 0, a setting is unreadable,
//         the date and time form no calendar instant (DateImpossible) or the
//         place cannot be computed (PositionIncalculable).
// Method : the apparent place from CoordPlanete for the UT of the fields
//          (no ΔT); Hc and Zn by HauteurAzimut from the apparent sidereal
//          time; the correction chain without semi-diameter (below 0.5' for
//          these planets) and with the parallax in altitude HP cos h, HP =
//          asin(6378.14 km / distance), the equatorial horizontal parallax
//          (up to 0.5' for Venus, 0.4' for Mars; Explanatory Supplement to
//          the Astronomical Almanac, 1992, 3.3), added after the refraction
//          as for the Sun. The detail line shows HP in seconds of arc.
#include "core/ResultatReduction.h"
#include "core/Visee.h"
#include "planets/EphemPlanete.h"

namespace pelmora {

ResultatReduction Calcul_DroitePLA(const Visee& visee, const SourceHelio& source = SourceHelioSeries());

// The planet list's items, by index.
inline const QString NomsPlanetes[4] = {QStringLiteral("Venus"), QStringLiteral("Mars"),
                                        QStringLiteral("Jupiter"), QStringLiteral("Saturne")};

} // namespace pelmora
