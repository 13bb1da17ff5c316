#pragma once
// The name a sight file is first offered under, from the sight's date and UT
// fields as they stand: the day, the month's three letters, the year's last
// two characters, a blank, the hours, minutes and seconds run together, and
// ".LoP". Day 05, month 03, year 2009 at 14, 07, 30 give "05MAR09 140730.LoP".
//
// The month is the plain reading of its field (core/Nombres.h) rounded to the
// nearest whole number, a half to the even one; outside 1 to 12 (an empty
// field among them) it gives no letters: "0509 140730.LoP". A year of one
// character gives that character.
#include "core/Visee.h"

#include <QString>

namespace pelmora {

QString NomFichierVisee(const ChampsVisee& champs);

} // namespace pelmora
