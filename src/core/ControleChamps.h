#pragma once
// The bounds of the sight fields, and their checks as the navigator leaves
// them. Widget-free.
//
// A text field is read, rounded to what its picture shows, and kept only when
// that shown value lies within the field's bounds; otherwise the field is
// emptied. The check tests the value the field will hold, so a value is never
// turned into another one that the bounds would refuse (minutes "59,7" would
// show as 60, and are refused).
//
// The same bounds hold when the sight is reduced (core/LectureVisee.h): a
// field is used only when it holds a value they accept, whoever wrote it
// (the navigator, a sight file, a stored line).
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

// The value a text field shows once checked, read in the locale's way or
// with "." ("7,5" and "7.5") and rounded to the picture; empty when the text
// is no number or that value lies outside the bounds.
std::optional<double> ValeurAcceptee(const QString& texte, const BornesChamp& bornes);

// The text the field holds after the check on leaving: the value in its
// picture, an empty text when refused. An empty or blank field is left as it
// is. The height of eye and the index error are written with ",". The date
// fields have their own check (ControleDate); the sextant's seconds field
// has none.
QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal = true);

// The check of a date field on leaving, Index 0 day, 1 month, 2 year. The
// plain reading of the text: a day outside 0 to 31 or a month outside 0 to
// 12 empties the field, else it shows as two digits; a year outside 0 to
// 5000 empties the field, a year below 100 is taken in the 2000s, and it
// shows as four digits. A text that starts no number is emptied; an empty
// or blank field is left as it is (it is not a day 00 or the year 2000).
QString ControleDate(int index, const QString& texte);

// The seconds field of the sextant reading holds at most two characters.
QString LimiteFraction(const QString& texte);

} // namespace pelmora
