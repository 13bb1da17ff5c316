#pragma once
// Calcul_DroitePLA: reduction of a sight of Venus, Mars, Jupiter or Saturn
// to a line of position.
//
// Given : the sight (planet chosen by its list index 0 Venus, 1 Mars,
//         2 Jupiter, 3 Saturne, −1 none; date and UT fields; the estimated
//         position; sextant fields, height of eye, index correction,
//         horizon), the message table, and the source of heliocentric places
//         (the program's VSOP87D series unless a test gives another).
// Returns: Zn, Hc, Intercept (nautical miles, positive toward the planet),
//         detail lines 0 to 7 (dip, refraction, horizontal parallax in
//         seconds of arc, Ho, Hc, MSG 34, right ascension, declination), the
//         tooltip, the two boxes and Text25. Text10 and Text11 are left as
//         typed. No line, with a message, when no planet is chosen, the
//         settings are unreadable or the date and time form no calendar
//         instant; no line and no message for a reading of 0.
// Method : the apparent place from CoordPlanete for the UT of the fields
//          (no ΔT); Hc and Zn by HauteurAzimut from the apparent sidereal
//          time; the correction chain without semi-diameter (below 0.5' for
//          these planets) and with the parallax in altitude HP cos h, HP =
//          asin(6378.14 km / distance), the equatorial horizontal parallax
//          (up to 0.5' for Venus, 0.4' for Mars; Explanatory Supplement to
//          the Astronomical Almanac, 1992, 3.3), added after the refraction
//          as for the Sun. Line 2 shows HP in seconds of arc.
#include "core/Visee.h"
#include "lang/TableMessages.h"
#include "planets/EphemPlanete.h"

namespace pelmora {

ResultatReduction Calcul_DroitePLA(const Visee& visee, const TableMessages& msg,
                                   const SourceHelio& source = SourceHelioSeries());

// The planet list's items, by index.
inline const QString NomsPlanetes[4] = {QStringLiteral("Venus"), QStringLiteral("Mars"),
                                        QStringLiteral("Jupiter"), QStringLiteral("Saturne")};

// Earth's equatorial radius, km (IAU 1976).
inline constexpr double RayonEquatorialTerreKm = 6378.14;

} // namespace pelmora
