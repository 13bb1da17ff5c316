#pragma once
// LitVisee: the sight read from its fields, once per "Calcul".
//
// Given : the fields as typed and the options as chosen (ChampsVisee).
// Returns: the sight in numbers (Visee), and its refusal (Visee::refus):
//          the first field, in the order of ChampVisee, that holds no value
//          its check accepts (core/ControleChamps.h), whoever wrote the
//          field; then a sextant reading of 0. A sight with a refusal is
//          not reduced: a field emptied by its check, or never filled, is
//          never taken as 0.
//
// The refusals, field by field:
//  - an empty or blank field: ChampVide (the sextant's seconds field
//    excepted: empty, it reads 00);
//  - a text that is no number, or a value outside the field's bounds:
//    ValeurRefusee. The date fields by the plain reading, as their check
//    on leaving reads them, and a whole number ("5,7" is the 5th, "5.7" no
//    day); the other fields as their check on leaving reads them;
//  - day, month and year that form no date of the calendar (31/02/2025):
//    DateInexistante, on the day;
//  - all accepted and a reading of 0: LectureNulle, on the sextant degrees.
// The body chosen in its list is the reduction's to ask for.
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
//    ("3" reads 30), an empty one reads 00; more than 60 seconds is shown
//    red (and refused, as anything over 59);
//  - height of eye and index correction: "2,5" and "2.5" are both 2.5 in any
//    locale (LitNombreSouple); anything that is not a number gives no value.
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

Visee LitVisee(const ChampsVisee& champs);

// The refusal that stops every reduction once it has read the sextant: the
// reader's (Visee::refus), else a reading of 0, else a height of eye or an
// index correction without a value (a Visee built by hand). Empty when the
// sight can be reduced.
std::optional<Refus> refusSextant(const Visee& visee);

} // namespace pelmora
