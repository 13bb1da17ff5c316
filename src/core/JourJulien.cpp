#include "core/JourJulien.h"

#include <cmath>

namespace pelmora {

namespace {

// Whole-number division rounded toward minus infinity.
long long divEntiere(long long a, long long b)
{
    return static_cast<long long>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

// The whole-day count of JourJulien: the Julian day number at noon.
long long numeroJourJulien(const DateHeureTu& instant)
{
    const long long d = instant.jour;
    const long long m = instant.mois;
    const long long y = instant.annee;
    const long long a = divEntiere(14 - m, 12);
    // Day number in the Julian calendar, then the Gregorian correction after
    // 4 October 1582 (J 2299160).
    long long j = divEntiere(1461 * (y + 4800 - a), 4) + divEntiere(367 * (m + 12 * a - 2), 12) + d - 32113;
    if (j > 2299160)
        j = j - divEntiere(3 * divEntiere(y + 100 - a, 100), 4) + 2;
    return j;
}

} // namespace

double JourJulien0hTU(double jour, double mois, double annee)
{
    if (mois < 3) {
        mois = mois + 12;
        annee = annee - 1;
    }
    double jj = std::trunc(365.25 * annee) + std::trunc(30.6001 * (mois + 1)) + jour + 1720994.5;
    // 1582 October 15 (shifted year and month) and after: Gregorian calendar.
    if (annee + mois / 100 + jour / 10000 > 1582.10145) {
        const double a = std::trunc(annee / 100);
        jj = jj + 2 - a + std::trunc(a / 4);
    }
    return jj;
}

double JourJulienLune(const DateHeureLue& instant)
{
    double y = instant.annee;
    double m = instant.mois;
    if (!(instant.mois > 2)) {
        y = instant.annee - 1;
        m = instant.mois + 12;
    }
    double b = 0;
    if (y * 10000 + m * 100 + instant.jour >= 15821015) {
        const double a = std::floor(y / 100);
        b = 2 - a + std::floor(a / 4);
    }
    const float seconde = static_cast<float>(instant.seconde);
    return 1720994.5 + std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + b + instant.jour
           + instant.heure / 24 + instant.minute / 1440 + seconde / 86400.0;
}

double JourJulien(const DateHeureTu& instant)
{
    return static_cast<double>(numeroJourJulien(instant)) - 0.5 + heuresTu(instant) / 24.0;
}

double JourJulienHorloge(const DateHeureTu& instant)
{
    const float fraction = static_cast<float>(heuresTu(instant) / 24.0);
    return static_cast<double>(numeroJourJulien(instant)) - 0.5 + fraction;
}

double JoursDepuisJ2000Gregorien(const DateHeureTu& instant)
{
    double y = instant.annee;
    double m = instant.mois;
    if (m == 1 || m == 2) {
        y = y - 1;
        m = m + 12;
    }
    const double a = std::floor(y / 100);
    const double b = 2 - a + std::floor(a / 4);
    return b + std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) - 730550.5 + instant.jour
        + heuresTu(instant) / 24;
}

} // namespace pelmora
