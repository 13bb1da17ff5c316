#pragma once
// The checks of the sight fields as the navigator leaves them. Widget-free.
//
// A text field is read, rounded to what its picture shows, and kept only when
// that shown value lies within the field's bounds; otherwise the field is
// emptied. The check tests the value the field will hold, so a value is never
// turned into another one that the bounds would refuse (minutes "59,7" would
// show as 60, and are refused).
#include "core/Visee.h"

#include <QString>

namespace pelmora {

// The bounds and pictures of the fields it checks (ChampVisee, core/Visee.h):
//   Heure 0 to 23, Minute, Seconde, LatitudeMin, LongitudeMin and
//   MinutesSextant 0 to 59, LatitudeDeg 0 to 90, LongitudeDeg 0 to 180,
//   DegresSextant 0 to 90 with the sea horizon and 0 to 180 with the
//   artificial one, all "00"; HauteurOeil 0 and above and Collimation -60 to
//   60, "#0.0" with ",". The date fields have their own check (ControleDate).

// The text the field holds after the check: the value in its picture, an
// empty text when refused. An empty or blank field is left as it is. The
// numbers are read in the locale's way or with "." ("7,5" and "7.5");
// the height of eye and the index error take "." and "," alike and are
// written with ",".
QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal = true);

// The check of a date field, Index 0 day, 1 month, 2 year. The plain reading
// of the text (an empty field reads 0): a day outside 0 to 31 or a month
// outside 0 to 12 empties the field, else it shows as two digits; a year
// outside 0 to 5000 empties the field, a year below 100 is taken in the
// 2000s, and it shows as four digits.
QString ControleDate(int index, const QString& texte);

// The seconds field of the sextant reading holds at most two characters.
QString LimiteFraction(const QString& texte);

} // namespace pelmora
