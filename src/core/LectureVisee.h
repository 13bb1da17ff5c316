#pragma once
// LitVisee: the sight read from its fields, once per "Calcul", once per
// sight file loaded, once per stored line recalled.
//
// Given : the fields as typed and the options as chosen (ChampsVisee).
// Returns: the sight in numbers (Visee), and its refusal (Visee::refus):
//          the first field, in the order of ChampVisee, that holds no value
//          its reading and bounds accept (core/ControleChamps.h), whoever
//          wrote the field; then a sextant reading of 0. A sight with a
//          refusal is not reduced: a field emptied by its check, or never
//          filled, is never taken as 0.
//
// The refusals, field by field:
//  - an empty or blank field: ChampVide (the sextant's seconds field
//    excepted: empty, it reads 00; and the sextant's degrees and minutes
//    when both are empty and the seconds read 00: no reading was typed,
//    which is a reading of 0, below);
//  - a text that holds no value of its field (core/ControleChamps.h,
//    LectureChamp: "14.4" in the hour, "-0" in a minute, "1r" in the
//    month, "000" in the seconds), or a value outside the field's bounds:
//    ValeurRefusee;
//  - day, month and year that form no date of the calendar (31/02/2025):
//    DateInexistante, on the day;
//  - degrees and minutes each accepted that together pass their limit:
//    AngleHorsLimite, on the minutes (on the sextant's seconds or
//    hundredths when the minutes are 0). The limits: latitude 90° 00',
//    longitude 180° 00', the sextant reading 90° 00' 00'' on the sea
//    horizon and 180° on the artificial one;
//  - all accepted and a reading of 0, or none typed: LectureNulle, on the
//    sextant degrees (a position noted before the reading: a slot and a
//    sight file keep it, without a line).
// The body chosen in its list is the reduction's to ask for.
//
// Readings, each field by its one reading (LectureChamp):
//  - the date and time fields as whole numbers, the year from 0 to 99 in
//    the 2000s; a field that holds no value counts 0 in Visee::lue (and
//    the sight is refused);
//  - UT of the sight: (h / 24 + m / 1440 + s / 86400) * 24, double precision;
//  - the calendar instant: none when a field holds no value, lies beyond a
//    million, or when they form no date (the 31st of a 30-day month, day or month 0) or no
//    time of day (hour 24, minute or second 60);
//  - latitude: degrees + minutes / 60, negative when South is chosen;
//    longitude: the same, negative when East is chosen (West positive); both
//    held in single precision;
//  - sextant: degrees + minutes / 60 + seconds / 3600, or + hundredths / 6000
//    with the hundredths unit; a single digit in the seconds field is tens
//    ("3" reads 30), an empty one reads 00; more than 60 seconds is shown
//    red (and refused, as anything over 59);
//  - height of eye and index correction: "2,5" and "2.5" are both 2.5 in any
//    locale, to the tenth the field shows; anything that is not such a
//    number gives no value.
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

Visee LitVisee(const ChampsVisee& champs);

// The first field whose text holds a value its reading and bounds refuse,
// as LitVisee names it, an empty field passing (and the date, the latitude,
// the longitude or the sextant reading it belongs to going unchecked);
// empty when every field that holds a text holds an accepted value. The
// values a stored line keeps are checked so.
std::optional<Refus> refusDesValeurs(const ChampsVisee& champs);

// The refusal that stops every reduction once it has read the sextant: the
// reader's (Visee::refus), else a reading of 0, else a height of eye or an
// index correction without a value (a Visee built by hand). Empty when the
// sight can be reduced.
std::optional<Refus> refusSextant(const Visee& visee);

} // namespace pelmora
