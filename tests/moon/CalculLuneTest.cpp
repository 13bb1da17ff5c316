// The Moon's geocentric place against published examples.
#include "core/Constantes.h"
#include "core/JourJulien.h"
#include "moon/CalculLune.h"
#include "moon/SeriesLune.h"
#include "moon/TablesLune.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

constexpr double RadEnDeg = 180.0 / 3.14159265358979323846;

struct CasJour {
    const char* source;
    DateHeureLue instant;
    double jj;
};

// Meeus, Astronomical Algorithms, 2nd ed., examples 7.a, 7.b and the table
// on p. 62; the reform of 1582 (Julian up to 4 October, Gregorian from 15).
const CasJour casJour[] = {
    {"Meeus 7.a, 1957-10-04.81", {4, 10, 1957, 19, 26, 24.0f}, 2436116.31},
    {"Meeus 7.b, 333-01-27.5", {27, 1, 333, 12, 0, 0.0f}, 1842713.0},
    {"Meeus p. 62, 2000-01-01.5", {1, 1, 2000, 12, 0, 0.0f}, 2451545.0},
    {"Meeus p. 62, 1987-06-19.5", {19, 6, 1987, 12, 0, 0.0f}, 2446966.0},
    {"Meeus p. 62, 1988-01-27", {27, 1, 1988, 0, 0, 0.0f}, 2447187.5},
    {"Meeus p. 62, 1900-01-01", {1, 1, 1900, 0, 0, 0.0f}, 2415020.5},
    {"Meeus p. 62, 1600-12-31", {31, 12, 1600, 0, 0, 0.0f}, 2305812.5},
    {"Meeus p. 62, 837-04-10.3", {10, 4, 837, 7, 12, 0.0f}, 2026871.8},
    {"Meeus p. 62, -123-12-31", {31, 12, -123, 0, 0, 0.0f}, 1676496.5},
    {"Meeus p. 62, -1000-02-29", {29, 2, -1000, 0, 0, 0.0f}, 1355866.5},
    {"Meeus p. 62, -4712-01-01.5", {1, 1, -4712, 12, 0, 0.0f}, 0.0},
    {"Meeus 22.a, 1987-04-10", {10, 4, 1987, 0, 0, 0.0f}, 2446895.5},
    {"2009-01-01 (Y 2008, M 13, B -13)", {1, 1, 2009, 0, 0, 0.0f}, 2454832.5},
    {"Gregorian reform: 1582-10-15", {15, 10, 1582, 0, 0, 0.0f}, 2299160.5},
    {"Gregorian reform: 1582-10-04 (Julian)", {4, 10, 1582, 0, 0, 0.0f}, 2299159.5},
    {"1582-10-14, skipped by the reform, taken as Julian", {14, 10, 1582, 0, 0, 0.0f}, 2299169.5},
    {"hour 24 is the next midnight: 1999-12-31 24h", {31, 12, 1999, 24, 0, 0.0f}, 2451544.5},
    {"day 0 is the last day of the month before", {0, 3, 2000, 0, 0, 0.0f}, 2451603.5},
};

TEST(JourJulienLune, CalendrierJulienEtGregorien)
{
    for (const CasJour& c : casJour) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(JourJulienLune(c.instant), c.jj, 1e-6);
    }
}

TEST(CalculLune, ExempleMeeus47a)
{
    // Meeus ex. 47.a, 1992 April 12 0h TD (taken as UT): apparent
    // lambda 133.167265°, beta -3.229126°, Delta 368409.7 km,
    // parallax 0.991990°, Delta psi +0.004610°, epsilon 23.440636°.
    const PositionLune lune = CalculLune(JourJulienLune({12, 4, 1992, 0, 0, 0.0f}));
    EXPECT_DOUBLE_EQ(lune.jjTu, 2448724.5);
    EXPECT_NEAR(lune.tSiecles, -0.077221081451, 1e-12);
    EXPECT_NEAR(lune.lambdaRad * RadEnDeg, 133.167265, 3.0 / 3600);
    EXPECT_NEAR(lune.betaRad * RadEnDeg, -3.229126, 1.0 / 3600);
    EXPECT_NEAR(lune.distanceKm, 368409.7, 10.0);
    EXPECT_NEAR(lune.parallaxeRad * RadEnDeg, 0.991990, 2.0 / 3600);
    EXPECT_NEAR(lune.nutationLongitudeSecArc, 0.004610 * 3600, 0.01);
    EXPECT_NEAR(lune.epsilonRad * RadEnDeg, 23.440636, 0.01 / 3600);
    // The design's own sums for the same instant.
    EXPECT_NEAR(lune.sommeLongitudeSecArc, -4060.853, 0.0005);
    EXPECT_NEAR(lune.sommeLatitudeSecArc, -11624.918, 0.0005);
    EXPECT_NEAR(lune.distanceKm, 368405.065, 0.0005);
    EXPECT_NEAR(lune.parallaxeRad, 0.0173119688, 1e-10);
}

TEST(CalculLune, NutationAvecLesArgumentsLunaires)
{
    // Meeus ex. 22.a (1987-04-10 0h): Delta psi -3.788", Delta epsilon +9.443",
    // epsilon 23°26'36.850"; J2000.0: Delta psi -13.923", Delta epsilon -5.774".
    struct {
        DateHeureLue instant;
        double dPsi, dEps, epsDeg;
    } const cas[] = {
        {{10, 4, 1987, 0, 0, 0.0f}, -3.788, 9.443, 23.0 + 26.0 / 60 + 36.850 / 3600},
        {{1, 1, 2000, 12, 0, 0.0f}, -13.923, -5.774, 23.4376872},
    };
    for (const auto& c : cas) {
        const PositionLune lune = CalculLune(JourJulienLune(c.instant));
        EXPECT_NEAR(lune.nutationLongitudeSecArc, c.dPsi, 0.001);
        EXPECT_NEAR(lune.nutationObliquiteSecArc, c.dEps, 0.001);
        EXPECT_NEAR(lune.epsilonRad * RadEnDeg, c.epsDeg, 0.002 / 3600);
    }
}

TEST(SeriesLune, TermesHorsProblemePrincipalAJ2000)
{
    // At T = 0 every argument is its constant term: the planetary terms add
    // up to 12.6205" and the terms in zeta to 5.0218".
    const double k = kDegParRadPiDouze;
    ArgumentsLune a;
    a.venusRad = 181.979801 / k;
    a.terreRad = 100.46645 / k;
    a.marsRad = 355.433275 / k;
    a.jupiterRad = 34.351484 / k;
    a.MRad = 357.5291092 / k;
    a.FRad = 93.2720993 / k;
    a.MprimeRad = 134.9634114 / k;
    a.DRad = 297.8502042 / k;
    a.zetaRad = 218.3164591 / k;
    EXPECT_NEAR(SommeLongitudePlanetaire(a), 12.6205, 0.00005);
    EXPECT_NEAR(SommeLongitudeZeta(a), 5.0218, 0.00005);
    // All arguments zero: only the terms with a phase are left in latitude.
    EXPECT_NEAR(SommeLatitudeLune(ArgumentsLune{}), -0.8643, 0.00005);
}

TEST(SeriesLune, LignesDeTete)
{
    // ELP 2000-82B main problem (CDS VI/79) leading terms: 22639.55" sin M',
    // 4586.43061" sin(2D - M'), -666.44186" sin M; 18461.4" sin F;
    // -20905.32206 km cos M'.
    EXPECT_EQ(TermesLongitudeLune[0].mPrime, 1);
    EXPECT_DOUBLE_EQ(TermesLongitudeLune[0].amplitude, 22639.55);
    EXPECT_DOUBLE_EQ(TermesLongitudeLune[1].amplitude, 4586.43061);
    const TermeLune& m = TermesLongitudeLune[NombreTermesLongitudeAjoutes];
    EXPECT_EQ(m.m, 1);
    EXPECT_EQ(m.operation, -1);
    EXPECT_DOUBLE_EQ(m.amplitude, 666.44186);
    EXPECT_EQ(TermesLatitudeLune[0].f, 1);
    EXPECT_DOUBLE_EQ(TermesLatitudeLune[0].amplitude, 18461.4);
    EXPECT_DOUBLE_EQ(TermesDistanceLune[2].amplitude, 20905.32206);
    EXPECT_EQ(TermesDistanceLune[2].operation, -1);
}

TEST(CalculLune, LongitudeNonReduiteEtRepetable)
{
    // Two calls for one instant agree bit for bit; lambda is not reduced.
    const DateHeureLue instant{21, 6, 2024, 3, 17, 42.5f};
    const PositionLune a = CalculLune(JourJulienLune(instant));
    const PositionLune b = CalculLune(JourJulienLune(instant));
    EXPECT_EQ(a.lambdaRad, b.lambdaRad);
    EXPECT_EQ(a.betaRad, b.betaRad);
    EXPECT_EQ(a.distanceKm, b.distanceKm);
    // A distance between perigee and apogee over a century of dates.
    for (int annee = 1950; annee <= 2050; annee += 7) {
        const PositionLune l = CalculLune(JourJulienLune({15, 5, static_cast<double>(annee), 6, 0, 0.0f}));
        EXPECT_GT(l.distanceKm, 356000.0) << annee;
        EXPECT_LT(l.distanceKm, 407000.0) << annee;
        EXPECT_LT(std::fabs(l.betaRad * RadEnDeg), 5.4) << annee;
    }
}

} // namespace
} // namespace pelmora
