#pragma once
// Angles in sexagesimal form and in hours, and their texts. The constants
// are in core/Constantes.h, the wraps and arc functions in core/Angles.h.
#include <QString>

namespace pelmora {

// HeuresEnDegres: an hour angle or right ascension in hours, minutes and
// seconds of time turned into degrees: (h + m/60 + s/3600) * 15, double
// precision. The fields are taken as given (no check of their range):
// HeuresEnDegres(2, 0, 3600) = 45.
double HeuresEnDegres(double heuresH, double minutes, double secondesS = 0.0);

// DMSEnDegres: an angle given as degrees, minutes and seconds of arc, in
// decimal degrees. The sign of the angle is the sign of the degrees; minutes
// and seconds are given without sign. A negative zero of degrees (-0.0) is a
// negative angle: DMSEnDegres(-0.0, 18, 0) = -0.3.
// Result: -(|d| + m/60 + s/3600) for a negative angle, d + m/60 + s/3600
// otherwise.
double DMSEnDegres(double degres, double minutes, double secondes = 0.0);

// The same with the degrees as the catalogue writes them ("-40", "-00",
// "+08"): a leading "-" (after blanks) makes the angle negative even when the
// degrees are zero. The degrees are read with the plain reading.
double DMSEnDegres(const QString& degres, double minutes, double secondes = 0.0);

// DegresEnHeures: an angle in degrees as hours (x * 24 / 360).
double DegresEnHeures(double xDeg);

// DegresMinutesArrondis: |x| in whole degrees and whole minutes, the
// minutes rounded half away from zero and carried into the degrees when
// they round to 60: 8.995 gives 9° 00', 8.99 gives 8° 59', -59.9999 gives
// 60° 00'. For the positions a navigator reads to the minute.
struct DegresMinutes {
    double degres = 0.0;    // whole degrees, 0 or more
    double minutes = 0.0;   // whole minutes, 0 to 59
};
DegresMinutes DegresMinutesArrondis(double xDeg);

// FormatDMS: the sexagesimal text of an angle in decimal degrees, as the
// reduction details show it: degrees, minutes and seconds each written with
// the picture "00" (nearest whole number, at least two digits) followed by
// "°", "'" and "''", nothing between the pieces.
// The angle is split before rounding and there is no carry: seconds of 59.5
// or more show as "60" (10.99999 gives 10°59'60''). A negative angle carries
// its sign on every field (-12.51 gives -12°-30'-36''); a field that rounds
// to zero shows "00" without a sign.
QString FormatDMS(double xDeg);

// FormatHMS: the same text for an angle in degrees turned into hours
// (x * 24 / 360), with "h", "m" and "s": FormatHMS(195) = "13h00m00s".
// The caller's value is left as it is; DegresEnHeures gives the hours.
QString FormatHMS(double xDeg);

} // namespace pelmora
