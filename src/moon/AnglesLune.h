#pragma once
// The angle of a vector as the Moon's topocentric place forms it, with pi to
// twelve decimals (core/Constantes.h). The wraps and arc functions are in
// core/Angles.h.
namespace pelmora {

// Angle of the vector (x, y) in [0, 2pi). x = 0 gives pi/2 for y > 0,
// 3pi/2 for y < 0 and 0 for y = 0 (no division by zero).
double ArcTan2(double y, double x);

} // namespace pelmora
