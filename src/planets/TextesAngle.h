#pragma once
// Angle texts and small routines of the planet places.
#include <QString>

namespace pelmora {

// A sexagesimal text of exactly 16 characters, right-aligned:
//   mode "DMS" (blanks trimmed, any case): "12° 30' 00.0\"" (degrees "#0");
//   any other mode: hours, minutes, seconds of time "00h 50m 00.0s".
// A negative value always shows "-"; "+" for zero and above only when
// signe is true. Seconds one rounding residue short of 60 carry into the
// minutes (and 60 minutes into the first field); a longer text keeps its
// last 16 characters.
QString FormatAngle(double valeurDeg, const QString& mode, bool signe);

// log10 x = ln x / 2.30258509299405 (x > 0).
double Log10(double x);

// Astronomical units to kilometres, kKmParUA (149597870 km) to the AU.
double UAenKm(double distanceUA);

} // namespace pelmora
