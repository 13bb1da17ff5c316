#pragma once
// The one evaluation loop of every VSOP87D series function.
//
// sommeSerie: the sum of the terms A cos(B + C T), in the order given, each
// term formed as p = C T, a = B + p, c = cos a, v = c A (one double-precision
// operation at a time, never fused), v checked, then X = X + v; the sum X,
// started at 0, is then multiplied by T once per unit of the power, one
// multiplication after the other (((X T) T) T for power 3, never a ready-made
// T^n).
//
// Given:
//   termes     the terms {A, B, C}: A in rad (L, B) or AU (R), per Julian
//              millennium to the power of the series; B phase, rad; C
//              frequency, rad per Julian millennium (0 for a constant term)
//   t          T, Julian millennia from J2000.0 (only read)
//   puissance  power of T of the series, 0 to 5
// Returned:
//   the series' share of its coordinate, rad or AU.
//
// A term whose value v is not finite (T infinite or not a number; a C T too
// large for the cosine) stops the sum at once and throws
// ErreurVirguleFlottante; no partial sum comes back. An empty list gives 0
// without reading T.
//
// The cosine is the C library's, taken of the unreduced argument; with
// -ffp-contract=off and no fast-math, the result is the same to the bit from
// call to call and between builds.
#include "planets/HelioLBR.h"

#include <span>

namespace pelmora {

struct TermeVsop {
    double A;  // amplitude
    double B;  // phase, rad
    double C;  // frequency, rad per Julian millennium
};

double sommeSerie(std::span<const TermeVsop> termes, const double& t, int puissance);

} // namespace pelmora
