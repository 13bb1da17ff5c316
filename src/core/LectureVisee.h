#pragma once
// LitVisee: the sight read from its fields, once per "Calcul".
//
// Given : the fields as typed and the options as chosen (ChampsVisee).
// Returns: the sight in numbers (Visee). Nothing is refused here: a field
//          that cannot be read leaves its value empty (height of eye, index
//          correction, instant) and the reduction that needs it refuses the
//          sight with a Refus naming that field; each reduction keeps its
//          own order of refusals (reduction/).
//
// Readings:
//  - date, time, estimated position and sextant degrees and minutes: the
//    plain reading (core/Nombres.h, LitNombreSimple: "." as the only decimal
//    point, an empty or unreadable field reads 0);
//  - UT of the sight: (h / 24 + m / 1440 + s / 86400) * 24, double precision;
//  - the calendar instant: each date and time field taken to the whole unit
//    below (floor); none when one lies beyond a million or when they form no
//    date (the 31st of a 30-day month, day or month 0, year 0) or no time of
//    day (hour 24, minute or second 60);
//  - latitude: degrees + minutes / 60, negative when South is chosen;
//    longitude: the same, negative when East is chosen (West positive); both
//    held in single precision;
//  - sextant: degrees + minutes / 60 + seconds / 3600, or + hundredths / 6000
//    with the hundredths unit; a single digit in the seconds field is tens
//    ("3" reads 30), an empty one reads 00; more than 60 seconds is used as
//    it stands and shown red;
//  - height of eye and index correction: "2,5" and "2.5" are both 2.5 in any
//    locale (LitNombreSouple), an empty or blank field is 0, anything else
//    that is not a number gives no value.
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

Visee LitVisee(const ChampsVisee& champs);

// The refusal that stops every reduction once it has read the sextant: a
// reading of 0 (the sight was not taken; nothing to tell the navigator),
// then an unreadable height of eye, then an unreadable index correction.
// Empty when the sextant settings can be used.
std::optional<Refus> refusSextant(const Visee& visee);

// A setting of the sextant (height of eye or index correction) as typed.
std::optional<double> litReglageSextant(const QString& texte);

} // namespace pelmora
