#pragma once
// The texts of a reduction's detail lines, tooltip and result boxes, built
// from numbers where the navigator reads them. Decimal separators are the
// locale's (QLocale()).
#include <QString>

namespace pelmora {

// A correction given in degrees, shown in minutes of arc with the picture
// "00.00" followed by " '" (dip, refraction, parallax lines).
QString texteCorrectionMinutes(double correctionDeg);

// The degree-minute form: whole degrees and whole minutes, both rounded
// down: floor(x) "° " floor((x − floor(x)) × 60) "'". A negative value
// keeps the floor, so −0.5 reads "-1° 30'".
QString texteDegresMinutes(double angleDeg);

// Line of the computed altitude: " - " or " + " by the sign of Hc, then |Hc|
// in the degree-minute form.
QString texteHauteurCalculeeSignee(double hcDeg);

// Tooltip of the sextant reading: "He =  " and Hc in the degree-minute form.
QString infoBulleHauteurCalculee(double hcDeg);

// The two result boxes: intercept with "#0.0#", azimuth with "##0.0#".
QString texteAffichageIntercept(double interceptMilles);
QString texteAffichageAzimut(double znDeg);

} // namespace pelmora
