#pragma once
// Heliocentric positions of the Earth and of the planets Venus, Mars, Jupiter
// and Saturn from the planetary theory VSOP87, version D.
//
// Frame: heliocentric ecliptic spherical coordinates referred to the mean
// ecliptic and equinox of date.
//
// Time: T = (jj - 2451545.0) / 365250, Julian millennia from J2000.0. The
// theory's own argument is TDB; the planet place passes the Julian day built
// from UT, as the navigator's almanac does, and the difference stays far below
// the precision kept here.
//
// Reference: P. Bretagnon and G. Francou, "Planetary theories in rectangular
// and spherical variables. VSOP87 solutions", Astron. Astrophys. 202, 309-315
// (1988); the published tables VSOP87D.ear/ven/mar/jup/sat, every term kept,
// in the published order (see planets/series/README.md).
//
// Accuracy: the full series agree with the theory's own check values to
// 1e-10 rad and 1e-10 AU. The longitude of the result is held in single
// precision (about 0.00003 deg at 360 deg), as the planet place expects it,
// after its reduction to one turn in double precision.
//
// Failure: a product that is not finite (T infinite or not a number) stops the
// evaluation and throws ErreurVirguleFlottante; no partial value comes back.
// With any finite Julian day of a calendar date none occurs.
#include <optional>
#include <stdexcept>
#include <string_view>

namespace pelmora {

// The five bodies whose series the program holds.
enum class Planete { Venus, Terre, Mars, Jupiter, Saturne };

// The floating-point error of the series and of their conversions: an
// overflow, invalid operation or division by zero. It passes up to the
// caller's computation, which reports it as a failed reduction.
class ErreurVirguleFlottante : public std::runtime_error {
public:
    explicit ErreurVirguleFlottante(const char* quoi) : std::runtime_error(quoi) {}
};

// Heliocentric position as the planet place reads it.
struct PositionHelio {
    float longitudeDeg;  // [0, 360] (a hair below 0 may round to exactly 360), single precision
    double latitudeDeg;  // ecliptic latitude, degrees, north positive
    double rayonUA;      // radius vector, astronomical units
};

// The sums of the series before any conversion: L and B in radians (L not
// reduced to one turn), R in AU, each formed in double precision by adding the
// series functions from left to right in the body's calling order.
struct SommesHelio {
    double longitudeRad;
    double latitudeRad;
    double rayonUA;
};

// The sums turned into a position: the longitude brought into [0, 2 pi) in
// double precision, then held in single precision, turned to degrees
// (x 45 / arctan 1) and brought into [0, 360] in single precision; the
// latitude turned to degrees; the radius passed as it is.
// Throws ErreurVirguleFlottante when the longitude sum is beyond single
// precision's range.
PositionHelio sommesVersPosition(const SommesHelio& sommes);

// T = (jj - 2451545.0) / 365250: Julian millennia from J2000.0.
double millenairesJ2000(double jj);

// The body's series summed at T (Julian millennia from J2000.0).
SommesHelio sommesSeries(Planete planete, double tMillenaires);

// The per-body summations: T formed once from the Julian day, every series of
// the body summed, the longitude turned to degrees in single precision and
// brought into [0, 360], the latitude turned to degrees.
PositionHelio HelioVenus(double jj);
PositionHelio HelioTerre(double jj);
PositionHelio HelioMars(double jj);
PositionHelio HelioJupiter(double jj);
PositionHelio HelioSaturne(double jj);

// The body named by its key: the name without leading and trailing blanks,
// upper-cased, must be exactly "VENUS", "EARTH", "MARS", "JUPITER" or
// "SATURNE". Any other name gives no body.
std::optional<Planete> planeteDepuisNom(std::string_view nom);

// Dispatcher: the heliocentric position of the body at Julian day jj.
PositionHelio HelioLBR(Planete planete, double jj);
// Same, with the body named by its key; no value when the name is none of the
// five keys (the Sun's, Mercury's...).
std::optional<PositionHelio> HelioLBR(std::string_view planete, double jj);

} // namespace pelmora
