#pragma once
// The one reading of each sight field, its bounds, and the checks as the
// navigator leaves a field. Widget-free.
//
// A field's text is read once, by LectureChamp, whatever road it came by:
// the check on leaving, the reading of a sight for "Calcul" and the slot
// keys (core/LectureVisee.h), the sight file (core/FichierVisee.h), the
// settings restored at start-up. The value read is the one the check on
// leaving leaves in the field, and the reduction uses exactly that value:
//  - whole-number fields (day, month, year, hour, minute, second, the
//    degrees and minutes of the estimated position and of the sextant
//    reading): blanks or tabs around, digits, and at most a "." or a ","
//    followed by zeros ("14", "007", "14,0", "14.00"); a fraction other
//    than zeros ("14.4"), a sign ("-0", "+3"), letters, an exponent or any
//    other character: no value. A year from 0 to 99 is taken in the 2000s
//    ("26" is 2026), as the year field shows it once left;
//  - the height of eye and the index correction: blanks or tabs around, a
//    sign, digits with at most one "." or "," ("2,5" and "2.5" are 2.5 in
//    any locale), rounded to the tenth the field shows ("2,57" is 2.6);
//  - the sextant's seconds or hundredths: empty (00), one digit (the tens:
//    "3" is 30) or two digits; anything else, a blank among it, no value.
// The bounds (BornesDe) are then asked of that value; the sight as a whole
// adds what no field can check alone (a date that exists, a latitude of at
// most 90 degrees with its minutes: core/LectureVisee.h).
#include "core/Visee.h"

#include <QString>
#include <optional>

namespace pelmora {

// The values a field accepts, both bounds included, and its picture.
struct BornesChamp {
    int minimum = 0;
    int maximum = 0;
    int decimales = 0;   // 0 for "00", 1 for "#0.0"
};

// The bounds of a field of the sight:
//   Jour 1 to 31, Mois 1 to 12, Annee 1 to 5000 (a date that exists is asked
//   of the three together);
//   Heure 0 to 23, Minute, Seconde, LatitudeMin, LongitudeMin and
//   MinutesSextant 0 to 59, LatitudeDeg 0 to 90, LongitudeDeg 0 to 180,
//   DegresSextant 0 to 90 with the sea horizon and 0 to 180 with the
//   artificial one, all "00";
//   HauteurOeil 0 to 1000 metres and Collimation -60 to 60 minutes of arc,
//   "#0.0" with ",";
//   FractionSextant 0 to 59 seconds of arc, or 0 to 99 hundredths of a
//   minute, "00".
// Astre has none (0 to 0).
BornesChamp BornesDe(ChampVisee champ, bool horizonNormal = true,
                     UniteFraction unite = UniteFraction::Secondes);

// A text of blanks and tabs only, or none: an empty field.
bool TexteVide(const QString& texte);

// The reading of a field's text, as above: the value the field holds, in
// the field's own unit, or nothing when its text holds none (an empty or
// blank text, but for the sextant's seconds field, which reads 0). Bounds
// are not asked.
std::optional<double> LectureChamp(ChampVisee champ, const QString& texte);

// The reading within the field's bounds (BornesDe), or nothing.
std::optional<double> ValeurChamp(ChampVisee champ, const QString& texte, bool horizonNormal = true,
                                  UniteFraction unite = UniteFraction::Secondes);

// True when a whole-number field (all but the height of eye, the index
// error and the sextant's seconds) holds a number written with a fraction
// other than zeros ("14.4", "12,4"): the text the reading refuses for its
// fraction alone, so that the refusal can say so.
bool FractionDansChampEntier(ChampVisee champ, const QString& texte);

// A value in the field's picture (BornesDe: "00" for a whole number, "#0.0"
// with "," for the height of eye and the index error): the one text of a
// value on every road into the field (typed and left, a recalled slot, a
// sight file, the settings, the reduction's own rewrite).
QString TexteValeurChamp(ChampVisee champ, double valeur);

// The text the field holds after the check on leaving: its value
// (ValeurChamp) in its picture (TexteValeurChamp), an empty text when
// refused. An empty or blank field is left as it is. The date fields have
// their own check (ControleDate); the sextant's seconds field has none.
QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal = true);

// The check of a date field on leaving, Index 0 day, 1 month, 2 year: the
// field's reading (LectureChamp); a day outside 0 to 31 or a month outside
// 0 to 12 empties the field, else it shows as two digits; a year beyond
// 5000 empties the field, else it shows as four digits (a year below 100
// in the 2000s). A text that holds no value is emptied; an empty or blank
// field is left as it is (it is not a day 00 or the year 2000). Day and
// month 0 are kept as typed: the sight refuses them.
QString ControleDate(int index, const QString& texte);

// The seconds field of the sextant reading holds at most two characters.
QString LimiteFraction(const QString& texte);

} // namespace pelmora
