#pragma once
// The Julian days of the program, once each. Every computation counts days
// by the rule its method prints, and the rules differ in what they accept
// and in the last bits of the result, so each has its own routine, named
// for it; no computation forms a Julian day by its own arithmetic.
//
// All are in UT (used as dynamical time where a theory wants TT).
//
//   routine                    calendar                      precision, inputs     used by
//   JourJulien0hTU             Julian to 1582-10-14, then    date only, any        Sun theory, star
//                              Gregorian; truncation         numbers               precession
//   JourJulienLune             Julian to 1582-10-14, then    date and time, any    Moon theory
//                              Gregorian; floor; the time    numbers, seconds in
//                              of day added term by term     single precision
//   JourJulien                 Julian to 1582-10-04, then    whole-second instant  planet places
//                              Gregorian; whole-day count
//   JourJulienHorloge          as JourJulien                 day fraction in       live planet place
//                                                            single precision
//   JoursDepuisJ2000Gregorien  Gregorian for every date      whole-second instant  sidereal time
#include "core/Constantes.h"
#include "core/DateHeure.h"

namespace pelmora {

// Julian day at 0 h UT of a calendar date, as the Sun theory and the star
// precession count it.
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
double JourJulien0hTU(double jour, double mois, double annee);

// The Julian day of the Moon theory: the same algorithm with the floor
// (Meeus's INT), the Gregorian term from 1582 October 15 tested on the
// shifted year and month as the whole number Y * 10000 + M * 100 + D, and
// the time of day added as h / 24 + m / 1440 + s / 86400 with the seconds
// held in single precision. Month 2 and below (0 included) count as months
// 13 and 14 of the year before; the day, hour and minute are not limited
// (hour 24 is the next midnight).
double JourJulienLune(const DateHeureLue& instant);

// The Julian day of a whole-second UT instant, by whole-day arithmetic:
// Julian calendar up to 1582 October 4 (JD 2299160), Gregorian after; the
// time of day (h + m / 60 + s / 3600) / 24 added in double precision.
double JourJulien(const DateHeureTu& instant);
// The same for the clock's instant: the fraction of the day held in single
// precision, as the UTC clock gives it (HeureTUFraction).
double JourJulienHorloge(const DateHeureTu& instant);

// Days from J2000.0 (JD 2451545.0) to the instant, with the Gregorian term
// applied to every date (no Julian-calendar test):
//   B + floor(365.25 Y) + floor(30.6001 (M + 1)) - 730550.5 + D + (h + m/60 + s/3600) / 24
// January and February counted as months 13 and 14 of the year before.
double JoursDepuisJ2000Gregorien(const DateHeureTu& instant);

// Julian centuries from J2000.0 to the Julian day jj: (jj - 2451545) / 36525.
inline double sieclesDepuisJ2000(double jj)
{
    return (jj - kJourJulienJ2000) / kJoursParSiecleJulien;
}

} // namespace pelmora
