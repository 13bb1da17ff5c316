#pragma once
// Julian day at 0 h UT of a calendar date, as the Sun theory and the star
// precession count it.
//
// Method (Meeus, Astronomical Algorithms, 2nd ed. 1998, ch. 7, written with
// truncation toward zero): January and February count as months 13 and 14 of
// the previous year;
//   JD0 = trunc(365.25 Y) + trunc(30.6001 (M + 1)) + D + 1720994.5,
// plus the Gregorian term 2 - A + trunc(A / 4), A = trunc(Y / 100), when
// Y + M/100 + D/10000 > 1582.10145 with the shifted Y and M (1582 October 15
// and after). Dates up to 1582 October 14 are Julian-calendar dates.
// Day 0 and month 0 are accepted: month 0 is December of the year before and
// day 0 the day before the first. Valid from March of year 0 on: for the
// shifted years below 0, truncation toward zero is not Meeus's INT.

namespace pelmora {

// In double precision, from the day, month and year as the date fields read.
double JourJulien0hTU(double jour, double mois, double annee);

} // namespace pelmora
