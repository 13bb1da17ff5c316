#pragma once
// The two texts of the Moon's topocentric coordinates, as the navigator reads
// them: "D = +13° 07' 25.4''" and MSG 33 followed by "08 h 55 m 56.64s".
// The seconds are rounded to hundredths and written as the locale writes a
// number (no trailing zeros, the locale's decimal separator); seconds that
// round to 60 show as 60 (no carry into the minutes).
#include <QString>

namespace pelmora {

// TexteDecLune: declination in degrees; "+" for zero and above.
QString TexteDecLune(double declinaisonDeg);

// TexteADLune: right ascension in hours (0 to 24), after the caption given
// (message 33 of the message table).
QString TexteADLune(double ascensionDroiteH, const QString& legende);

} // namespace pelmora
