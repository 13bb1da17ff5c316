#pragma once
// HauteurAzimutLune: the Moon seen from the observer.
//
// Given : a PositionLune from CalculLune for the instant, the observer's
//         latitude (degrees, North positive) and longitude (degrees, EAST
//         positive: callers negate the West-positive estimated longitude).
// Returns: topocentric right ascension (hours, 0 to 24) and declination
//         (degrees), local apparent sidereal time and local hour angle (degrees,
//         0 to 360), computed altitude and true azimuth (degrees; azimuth
//         from North through East, 0 to 360) and the semi-diameter
//         (minutes of arc).
//
// Method : geocentric place to equatorial rectangular coordinates in Earth
//          radii, minus the observer on a spherical Earth (geocentric
//          latitude taken equal to the geographic one, height zero); the
//          apparent sidereal time (the place is of the true equinox): mean
//          sidereal time from J. Meeus, Astronomical Algorithms, 2nd ed.,
//          eq. 12.4, plus Delta psi cos epsilon of the place.
// At the meridian (and wherever rounding pushes the azimuth cosine to +/-1)
// the azimuth is 0 or 180 exactly; no sentinel value is ever returned.
// Nothing of the caller is written: the results come back in the struct.
#include "moon/CalculLune.h"

namespace pelmora {

struct HauteurAzimutLuneResultat {
    double ascensionDroiteH = 0.0;         // AlphaLune, topocentric
    double declinaisonDeg = 0.0;           // DeltaLune, topocentric
    double tempsSideralLocalDeg = 0.0;     // [0, 360]
    double angleHoraireLocalDeg = 0.0;     // [0, 360]
    double hauteurDeg = 0.0;               // Hc, double precision
    float HcLuneDeg = 0.0f;                // Hc in single precision
    float ZnLuneDeg = 0.0f;                // true azimuth [0, 360]
    float demiDiametreLuneMinArc = 0.0f;   // seen from the Earth's centre: 0.2725 HP
};

HauteurAzimutLuneResultat HauteurAzimutLune(const PositionLune& lune, float latitudeDeg,
                                            float longitudeEstDeg);

} // namespace pelmora
