// Heliocentric positions: the per-body summations, the conversion of the sums
// to degrees and the dispatcher by name.
#include "planets/HelioLBR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

namespace pelmora {
namespace {

// Half a unit in the last place of x held in single precision.
double demiUlpSimple(double x)
{
    const float f = static_cast<float>(std::fabs(x));
    return 0.5 * (static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()))
                  - static_cast<double>(f));
}

constexpr double degresParRadian = 180.0 / std::numbers::pi;

// The Earth's totals L = L0 + L1 T + ... + L5 T^5 (and B, R), each to the
// nearest unit of the last digit shown: independent double-precision
// evaluation of the full published tables VSOP87D.ear. L (deg) is the sum
// reduced to [0, 360).
struct TotauxTerre {
    double jj;
    const char* date;
    double lRad, lDeg, bRad, rUA;
    double uniteL, uniteB, uniteR;  // unit of the last digit shown
};

const TotauxTerre totauxTerre[] = {
    {2451545.0, "2000-01-01 12h", 1.7519238681, 100.37784367, -3.965571572e-06, 0.983327681911,
     1e-10, 1e-15, 1e-12},
    {2488070.0, "2100-01-01 12h", 630.0833686467, 101.11776484, -1.013197829e-06, 0.983351312544,
     1e-10, 1e-15, 1e-12},
    {2415020.0, "1899-12-31 12h", -626.5794081616, 99.64438253, -5.67899810e-07, 0.983268977810,
     1e-10, 1e-15, 1e-12},
    {2448908.5, "1992-10-13 0h", -43.6348492682, 19.90729724, -3.606652122e-06, 0.997608520236,
     1e-10, 1e-15, 1e-12},
    {2455202.5, "2010-01-06 0h", 64.6739811603, 105.54616480, 2.976027344e-06, 0.983317449575,
     1e-10, 1e-15, 1e-12},
    {2816795.0, "3000-01-08 12h", 6285.0668014489, 107.80168081, 2.69267081e-08, 0.984077313396,
     1e-10, 1e-16, 1e-12},
};

TEST(HelioLBR, TotauxDeLaTerre)
{
    for (const TotauxTerre& c : totauxTerre) {
        SCOPED_TRACE(std::string("Earth, full VSOP87D, ") + c.date);
        const SommesHelio s = sommesSeries(Planete::Terre, millenairesJ2000(c.jj));
        EXPECT_NEAR(s.longitudeRad, c.lRad, 0.5 * c.uniteL);
        EXPECT_NEAR(s.latitudeRad, c.bRad, 0.5 * c.uniteB);
        EXPECT_NEAR(s.rayonUA, c.rUA, 0.5 * c.uniteR);

        // The position keeps the longitude in single precision from the sum
        // on: within half a single-precision unit of the sum, then of the
        // degrees.
        const PositionHelio p = HelioTerre(c.jj);
        const double toleranceDeg = demiUlpSimple(c.lRad) * degresParRadian
                                    + 2.0 * demiUlpSimple(c.lDeg) + 5e-9;
        EXPECT_NEAR(p.longitudeDeg, c.lDeg, toleranceDeg);
        EXPECT_NEAR(p.latitudeDeg, c.bRad * degresParRadian, 0.5 * c.uniteB * degresParRadian);
        EXPECT_EQ(p.rayonUA, s.rayonUA);
    }
}

TEST(HelioLBR, VenusSelonUnExempleDeMeeus)
{
    // J. Meeus, Astronomical Algorithms, 2nd ed. (1998), example 32.a:
    // Venus at 1992 December 20, 0h TD (JDE 2448976.5), from the series of
    // his Appendix III (a truncation of VSOP87D, about 1" for Venus):
    // L = -68.6592582 rad = 26.11428 deg, B = -0.0457399 rad = -2.62070 deg,
    // R = 0.724603 AU.
    const double jj = 2448976.5;
    const SommesHelio s = sommesSeries(Planete::Venus, millenairesJ2000(jj));
    EXPECT_NEAR(s.longitudeRad, -68.6592582, 5e-6);
    EXPECT_NEAR(s.latitudeRad, -0.0457399, 5e-6);
    EXPECT_NEAR(s.rayonUA, 0.724603, 2e-6);

    const PositionHelio p = HelioVenus(jj);
    EXPECT_NEAR(p.longitudeDeg, 26.11428, 3e-4);
    EXPECT_NEAR(p.latitudeDeg, -2.62070, 3e-4);
    EXPECT_EQ(HelioLBR("Venus", jj)->longitudeDeg, p.longitudeDeg);
}

TEST(HelioLBR, LongitudeRameneeEntreZeroEt360EnSimplePrecision)
{
    const struct {
        double lRad;
        double attenduDeg;
        double tolerance;
        const char* cas;
    } cas[] = {
        {-0.5, 331.35211, 5e-5, "-0.5 rad: -28.64789 deg, plus 360"},
        {7.0, 41.07046, 5e-5, "7 rad: 401.07046 deg, less one turn"},
        {2.0 * std::numbers::pi, 0.0, 0.0, "2 pi: 360 in single precision, reduced to 0"},
        {-4.0 * std::numbers::pi - 1.0, 302.70422, 5e-4, "two turns back and 1 rad"},
        {0.0, 0.0, 0.0, "zero"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const PositionHelio p = sommesVersPosition({c.lRad, 0.5, 1.5});
        EXPECT_NEAR(p.longitudeDeg, c.attenduDeg, c.tolerance);
        EXPECT_GE(p.longitudeDeg, 0.0f);
        EXPECT_LE(p.longitudeDeg, 360.0f);
        EXPECT_DOUBLE_EQ(p.latitudeDeg, 0.5 * degresParRadian);
        EXPECT_EQ(p.rayonUA, 1.5);
    }
    EXPECT_THROW(sommesVersPosition({1e39, 0.0, 1.0}), ErreurVirguleFlottante);
}

TEST(HelioLBR, LongitudeRameneeAUnTourAvantLaSimplePrecision)
{
    // The sums reach hundreds of radians (Venus about 280 today, 10,000 at
    // the years 1000 and 3000), where a single-precision step is 6" today and
    // 200" then: held in single precision before the reduction, the longitude
    // was 4.3" off at the first instant below and 187" at the second.
    // Brought into one turn first, it is the double-precision sum's to within
    // the rounding of radians and degrees to single precision (0.11").
    const struct {
        Planete corps;
        double jj;
        const char* cas;
    } cas[] = {
        {Planete::Venus, 2461346.5 - 4.5 / 24, "Venus 2026-11-02 19:30"},
        {Planete::Venus, 2086302.5 + 5.5 / 24, "Venus 1000-01-01 5:30"},
        {Planete::Venus, 2816787.5, "Venus 3000-01-01"},
        {Planete::Terre, 2461345.5, "Earth 2026-11-01"},
        {Planete::Mars, 2816787.5, "Mars 3000-01-01"},
        {Planete::Jupiter, 2086302.5, "Jupiter 1000-01-01"},
        {Planete::Saturne, 2461345.5, "Saturn 2026-11-01"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const SommesHelio s = sommesSeries(c.corps, millenairesJ2000(c.jj));
        double attenduDeg = std::fmod(s.longitudeRad, 2 * std::numbers::pi) * degresParRadian;
        if (attenduDeg < 0)
            attenduDeg += 360;
        const PositionHelio p = HelioLBR(c.corps, c.jj);
        EXPECT_NEAR(std::remainder(p.longitudeDeg - attenduDeg, 360.0) * 3600, 0.0, 0.12);
    }
}

TEST(HelioLBR, LeNomChoisitLeCorps)
{
    const double jj = 2455202.5;
    const struct {
        const char* nom;
        std::optional<Planete> corps;
    } cas[] = {
        {"EARTH", Planete::Terre},   {"earth", Planete::Terre},   {"  Earth ", Planete::Terre},
        {"Venus", Planete::Venus},   {"MARS", Planete::Mars},     {"jupiter", Planete::Jupiter},
        {"Saturne", Planete::Saturne},
        {"Saturn", std::nullopt},    {"Sun", std::nullopt},       {"Mercury", std::nullopt},
        {"Terre", std::nullopt},     {"", std::nullopt},          {"EAR TH", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string("name \"") + c.nom + "\"");
        EXPECT_EQ(planeteDepuisNom(c.nom), c.corps);
        const std::optional<PositionHelio> p = HelioLBR(c.nom, jj);
        ASSERT_EQ(p.has_value(), c.corps.has_value());
        if (p) {
            const PositionHelio direct = HelioLBR(*c.corps, jj);
            EXPECT_EQ(p->longitudeDeg, direct.longitudeDeg);
            EXPECT_EQ(p->latitudeDeg, direct.latitudeDeg);
            EXPECT_EQ(p->rayonUA, direct.rayonUA);
        }
    }
}

TEST(HelioLBR, ChaqueSommationDonneSonCorps)
{
    // Heliocentric distances at 2010-01-06 0h, each within the body's range
    // of perihelion to aphelion, and each summation the dispatcher's.
    const double jj = 2455202.5;
    const struct {
        Planete corps;
        PositionHelio (*sommation)(double);
        double rMin, rMax;
    } cas[] = {
        {Planete::Venus, &HelioVenus, 0.718, 0.729},
        {Planete::Terre, &HelioTerre, 0.983, 1.017},
        {Planete::Mars, &HelioMars, 1.381, 1.666},
        {Planete::Jupiter, &HelioJupiter, 4.95, 5.46},
        {Planete::Saturne, &HelioSaturne, 9.02, 10.05},
    };
    for (const auto& c : cas) {
        const PositionHelio p = c.sommation(jj);
        const PositionHelio q = HelioLBR(c.corps, jj);
        EXPECT_EQ(p.longitudeDeg, q.longitudeDeg);
        EXPECT_EQ(p.latitudeDeg, q.latitudeDeg);
        EXPECT_EQ(p.rayonUA, q.rayonUA);
        EXPECT_GT(p.rayonUA, c.rMin);
        EXPECT_LT(p.rayonUA, c.rMax);
    }
}

TEST(HelioLBR, UnJourJulienNonFiniLeveLErreur)
{
    for (double jj : {std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN()}) {
        for (Planete corps : {Planete::Venus, Planete::Terre, Planete::Mars, Planete::Jupiter,
                              Planete::Saturne}) {
            EXPECT_THROW(HelioLBR(corps, jj), ErreurVirguleFlottante);
        }
        EXPECT_THROW(HelioLBR(" earth", jj), ErreurVirguleFlottante);
    }
}

} // namespace
} // namespace pelmora
