// Nutation, obliquity and FK5 corrections against published values.
#include "planets/CorrectionsEcliptique.h"
#include "planets/Nutation.h"
#include "planets/TableNutation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

constexpr double SecParDeg = 3600.0;

struct CasNutation {
    const char* source;
    double jj;
    double dPsiSecArc, dEpsilonSecArc, epsilonDeg;
    double tolSecArc;
};

// Meeus, Astronomical Algorithms, 2nd ed. (1998), example 22.a, p. 148:
// Delta psi -3.788", Delta epsilon +9.443", epsilon 23°26'36.850".
const CasNutation casNutation[] = {
    {"Meeus ex. 22.a, 1987-04-10 0h", 2446895.5, -3.788, 9.443,
     23.0 + 26.0 / 60.0 + 36.850 / 3600.0, 0.001},
    // The design's worked values at J2000.0 and at JD 2455000.5.
    {"J2000.0", 2451545.0, -13.923, -5.774, 23.4376872, 0.001},
    {"JD 2455000.5", 2455000.5, 13.973, 4.435, 23.4392929, 0.001},
};

TEST(Nutation, ExemplesPublies)
{
    for (const CasNutation& c : casNutation) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(NutationLong(c.jj) * SecParDeg, c.dPsiSecArc, c.tolSecArc);
        EXPECT_NEAR(NutationObliquite(c.jj) * SecParDeg, c.dEpsilonSecArc, c.tolSecArc);
        EXPECT_NEAR(ObliquiteVraie(c.jj) * SecParDeg, c.epsilonDeg * SecParDeg, c.tolSecArc);
    }
}

TEST(Nutation, ObliquiteMoyenne)
{
    // Meeus eq. 22.3 at J2000: 84381.448"; example 22.a: 23°26'27.407".
    EXPECT_NEAR(ObliquiteMoyenne(2451545.0) * SecParDeg, 84381.448, 1e-9);
    EXPECT_NEAR(ObliquiteMoyenne(2446895.5) * SecParDeg, (23 * 60 + 26) * 60 + 27.407, 0.001);
}

TEST(Nutation, TableDansLOrdrePublie)
{
    // Meeus table 22.A: first row Omega, -171996 -174.2 T, 92025 +8.9 T;
    // last row 2D - M + 2F + 2 Omega, -3.
    const RangNutation& premier = RangsNutation.front();
    EXPECT_EQ(premier.omega, 1);
    EXPECT_EQ(premier.S, -171996);
    EXPECT_DOUBLE_EQ(premier.SPrime, -174.2);
    EXPECT_EQ(premier.C, 92025);
    EXPECT_DOUBLE_EQ(premier.CPrime, 8.9);
    const RangNutation& dernier = RangsNutation.back();
    EXPECT_EQ(dernier.d, 2);
    EXPECT_EQ(dernier.m, -1);
    EXPECT_EQ(dernier.f, 2);
    EXPECT_EQ(dernier.S, -3);
    EXPECT_FALSE(dernier.obliquite);
    // The rows with an obliquity coefficient (Meeus table 22.A).
    const int rangsObliquite[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 20, 21, 22,
                                  24, 27, 29, 30, 31, 32, 33, 35, 36, 37, 39, 40, 42, 43, 44, 45,
                                  47, 48, 49};
    int k = 0;
    for (int n = 1; n <= NombreRangsNutation; ++n) {
        const bool attendu = k < 38 && rangsObliquite[k] == n;
        EXPECT_EQ(RangsNutation[n - 1].obliquite, attendu) << "row " << n;
        if (attendu)
            ++k;
    }
}

TEST(CorrectionFK5, Valeurs)
{
    // Meeus eq. 32.3: Delta L = -0.09033" + 0.03916" (cos L' + sin L') tan B,
    // Delta B = 0.03916" (cos L' - sin L'), L' = L - 1.397 T - 0.00031 T^2.
    const double jj = 2451545.0;   // T = 0, so L' = L
    for (double l : {0.0, 77.0, 200.0, 359.0})
        EXPECT_NEAR(CorrFK5Long(jj, l, 0.0) * SecParDeg, -0.09033, 1e-12) << l;
    EXPECT_NEAR(CorrFK5Lat(jj, 45.0) * SecParDeg, 0.0, 1e-12);
    EXPECT_NEAR(CorrFK5Lat(jj, 225.0) * SecParDeg, 0.0, 1e-12);
    EXPECT_NEAR(CorrFK5Lat(jj, 135.0) * SecParDeg, -0.03916 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(CorrFK5Lat(jj, 315.0) * SecParDeg, 0.03916 * std::sqrt(2.0), 1e-9);
}

TEST(Nutation, DatesAvantJ2000EtArgumentsNonReduits)
{
    // Same formulae for negative T; a large T passes unreduced angles to the
    // sines and still gives a bounded nutation (|Delta psi| < 20").
    for (double jj : {2305447.5, 2415020.5, 2816787.5}) {
        const double dPsi = NutationLong(jj) * SecParDeg;
        EXPECT_LT(std::fabs(dPsi), 20.0) << jj;
        const double eps = ObliquiteVraie(jj);
        EXPECT_GT(eps, 23.0);
        EXPECT_LT(eps, 24.0);
    }
}

} // namespace
} // namespace pelmora
