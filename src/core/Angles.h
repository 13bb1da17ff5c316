#pragma once
// The angle wraps and arc functions of every computation: each range has
// one routine, named for it, and no formula brings an angle into a range by
// its own arithmetic.
//
// Units are in the names (Deg, Rad). Where a computation needs a wrap with
// a different rule (a single step, a rounding at each step), the routine
// says so and why.
#include <cmath>

namespace pelmora {

// ---- Wraps ---------------------------------------------------------------

// [0, turn): x - floor(x / turn) * turn, in the precision of T (float for
// the values held in single precision). A rounding of x / turn may give
// exactly turn for a value a hair below 0.
template <typename T>
T rameneDansTour(T x, T tour)
{
    return x - std::floor(x / tour) * tour;
}

// [0, 360) degrees, in the precision of T.
template <typename T>
T ramene0a360(T angleDeg)
{
    return rameneDansTour(angleDeg, T(360));
}

// [0, 2 pi) radians with pi to twelve decimals (the lunar theory's turn).
double ramene0a2PiDouze(double angleRad);

// [0, 2 pi) radians with the full pi (8 arctan 1), exact (fmod): the
// planets' heliocentric longitude sums, brought into one turn in double
// precision before single precision holds them.
inline double ramene0a2PiArcTan(double angleRad)
{
    const double deuxPi = 8.0 * std::atan(1.0);
    double angle = std::fmod(angleRad, deuxPi);
    if (angle < 0.0)
        angle += deuxPi;
    return angle;
}

// [0, 360] degrees, as repeated subtraction or addition of 360 brings it: a
// positive value lands in (0, 360] (720 gives 360), a negative one in
// [0, 360), and 0 stays 0. Exact (fmod), whatever the size of the angle.
// Sidereal times.
double ramene0a360Inclus(double angleDeg);

// One step into [0, 360]: 360 added once below 0, subtracted once above
// 360, in the precision of T. For angles the caller knows to lie within a
// turn of the range (the Sun's local hour angle, GHA less a longitude).
template <typename T>
T ramene0a360UnPas(T angleDeg)
{
    if (angleDeg < 0)
        angleDeg = angleDeg + T(360);
    if (angleDeg > 360)
        angleDeg = angleDeg - T(360);
    return angleDeg;
}

// A longitude brought into (-180, 180], degrees.
double longitudeNormaleDeg(double longitudeDeg);

// The longitude difference a - b taken the short way round, degrees, in
// [-180, 180). Inline: the map layers take it for hundreds of thousands of
// points at each drawing.
inline double ecartLongitudeDeg(double longitudeADeg, double longitudeBDeg)
{
    double ecart = longitudeADeg - longitudeBDeg;
    // fmod gives a difference of less than a turn back as it is: spare it.
    if (!(ecart > -360.0 && ecart < 360.0))
        ecart = std::fmod(ecart, 360.0);
    if (ecart < -180.0)
        ecart += 360.0;
    else if (ecart >= 180.0)
        ecart -= 360.0;
    return ecart;
}

// ---- Degrees and radians with the full pi --------------------------------

// The planet places turn degrees into radians with the full pi, formed from
// the arctangent: x * arctan(1) / 45, and back with x * 45 / arctan(1).
inline double degresVersRadiansArcTan(double angleDeg)
{
    return angleDeg * std::atan(1.0) / 45.0;
}
inline double radiansVersDegresArcTan(double angleRad)
{
    return angleRad * 45.0 / std::atan(1.0);
}

// ---- Arc functions -------------------------------------------------------

// ACos: arccosine in radians, [0, pi], formed from the arctangent as
// arctan(-x / sqrt(1 - x^2)) + 2 arctan(1).
// At |x| >= 1, where that form cannot be evaluated, the geometric answer:
// 0 for x >= 1 and pi for x <= -1 (a rounding overshoot such as
// 1.0000000002 on the meridian is the meridian). NaN stays NaN.
double ACos(double x);

// ASin: arcsine in radians, [-pi/2, pi/2], formed as arctan(x / sqrt(1 - x^2)).
// At |x| >= 1: +pi/2 for x >= 1, -pi/2 for x <= -1 (zenith and nadir).
// NaN stays NaN.
double ASin(double x);

} // namespace pelmora
