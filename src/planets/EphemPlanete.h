#pragma once
// EphemPlanete: the apparent geocentric place of Venus, Mars, Jupiter or
// Saturn (true equator and equinox of date).
//
// Given : the planet's name ("Venus", "Mars", "Jupiter", "Saturne", any
//         letter case, surrounding blanks ignored) and an instant in UT,
//         either the current one (the clock is read once) or the sight's
//         date and time fields. UT is used as dynamical time (no Delta T).
// Returns: PlacePlanete: right ascension and declination (degrees), distance
//         (AU and km), apparent diameter (degrees) and visual magnitude; no
//         value when the name is not one of the four planets or the series
//         cannot be evaluated.
//
// Method : heliocentric places of the Earth and the planet from the full
//          VSOP87D series (Bretagnon & Francou 1988); one light-time pass
//          that evaluates both bodies again at JD - tau; FK5 correction,
//          IAU 1980 nutation in longitude and the true obliquity
//          (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 32, 33, 22);
//          the magnitudes of ch. 41 (Muller's formulae; Saturn without rings).
// The distance, phase angle, diameter and magnitude belong to the instant
// JD, the right ascension and declination to the retarded positions.
#include "core/DateHeure.h"

#include <QString>
#include <functional>
#include <optional>

namespace pelmora {

class Horloge;
struct Visee;

// The planet's key ("VENUS", "MARS", "JUPITER", "SATURNE") from its name,
// blanks trimmed and upper-cased; empty for any other name.
QString ClePlanete(const QString& nom);

// Heliocentric ecliptic place of date of one body, as the series give it.
struct LBRHelio {
    double longitudeDeg = 0.0;   // [0, 360]
    double latitudeDeg = 0.0;
    double rayonUA = 0.0;
};
// A source of heliocentric places: the body key ("EARTH", "VENUS", "MARS",
// "JUPITER", "SATURNE") and a Julian day; no value for an unknown body.
using SourceHelio = std::function<std::optional<LBRHelio>(const QString& cle, double jj)>;
// The program's VSOP87D series (planets/HelioLBR.h).
SourceHelio SourceHelioSeries();

struct PlacePlanete {
    double ascensionDroiteDeg = 0.0;   // [0, 360)
    double declinaisonDeg = 0.0;
    double distanceUA = 0.0;           // geometric, at JD
    double distanceKm = 0.0;
    double rayonHelioUA = 0.0;         // planet to Sun, at JD
    double anglePhaseDeg = 0.0;        // [0, 180]
    double diametreDeg = 0.0;          // apparent diameter
    double magnitude = 0.0;
    // Intermediate values of the chain, for checks.
    double longitudeApparenteDeg = 0.0;   // FK5 + nutation
    double latitudeDeg = 0.0;             // FK5
    double obliquiteVraieDeg = 0.0;
    // Apparent less mean sidereal time (Delta psi cos epsilon), degrees: the
    // right ascension is of the true equinox, so its hour angle is taken
    // from the apparent sidereal time.
    double equationDesEquinoxesDeg = 0.0;
};

// No value when the name is none of the four planets or a body's series
// give nothing.
std::optional<PlacePlanete> CoordPlanete(const QString& planete, double jj,
                                         const SourceHelio& source = SourceHelioSeries());

// Place at the current instant (utiliserMaintenant true, the clock read
// once, JourJulienHorloge) or at the sight's calendar instant as read
// (core/LectureVisee.h; JourJulien); no value for an unknown planet, or
// for a sight whose fields form no calendar instant or whose year lies
// outside -4712 to 9999.
std::optional<PlacePlanete> EphemPlanete(const QString& planete, bool utiliserMaintenant,
                                         const Horloge& horloge, const Visee& visee,
                                         const SourceHelio& source = SourceHelioSeries());

// The five-field place text: right ascension " |" declination " | "
// distance in km " | " diameter (minutes and seconds of arc) " | " magnitude.
QString TextePlacePlanete(const PlacePlanete& place);

} // namespace pelmora
