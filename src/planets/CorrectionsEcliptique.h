#pragma once
// From the VSOP87 frame to the true ecliptic and equinox of date, for the
// planet places. Every result is in degrees; jj is the Julian day (UT used as
// dynamical time). Dates before J2000 use the same formulae.
//
// CorrFK5Long/CorrFK5Lat: conversion of VSOP87 positions to the FK5 frame,
//   J. Meeus, Astronomical Algorithms, 2nd ed. (1998), eq. 32.3.
// NutationLong: IAU 1980 nutation in longitude, the 63-term table of ch. 22.
// ObliquiteVraie: mean obliquity of Laskar (eq. 22.3) plus the IAU 1980
//   nutation in obliquity.
namespace pelmora {

// lDeg, bDeg: geocentric ecliptic longitude and latitude (degrees).
double CorrFK5Long(double jj, double lDeg, double bDeg);
double CorrFK5Lat(double jj, double lDeg);
double NutationLong(double jj);
// Nutation in obliquity (degrees), the second half of ObliquiteVraie.
double NutationObliquite(double jj);
double ObliquiteMoyenne(double jj);
double ObliquiteVraie(double jj);

} // namespace pelmora
