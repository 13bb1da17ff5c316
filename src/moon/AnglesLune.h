#pragma once
// The Moon module's small angle routines (radians). Pi and 2 pi are the
// truncated decimals 3.141592653589 and 6.283185307178 of the lunar theory's
// constants.
namespace pelmora {

inline constexpr double PiLune = 3.141592653589;
inline constexpr double DeuxPiLune = 6.283185307178;

// x - Int(x / 2pi) * 2pi, Int the floor: [0, 6.283185307178).
double Modulo2Pi(float xRad);

// Angle of the vector (x, y) in [0, 2pi). x = 0 gives pi/2 for y > 0,
// 3pi/2 for y < 0 and 0 for y = 0 (no division by zero).
double ArcTan2(double y, double x);

// Arccosine in [0, pi]. Arguments beyond +/-1 (rounding at the meridian)
// are clamped: 1 and above give 0, -1 and below give pi.
double ArcCos(double x);

// Arcsine in [-pi/2, pi/2]; arguments beyond +/-1 are clamped.
double ArcSin(double x);

} // namespace pelmora
