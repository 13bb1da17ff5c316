#include "core/Conversions.h"
#include "core/Constantes.h"
#include "core/TempsSideral.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelmora;

namespace {

constexpr DateHeureTu J2000Midi{2000, 1, 1, 12, 0, 0};
constexpr double TempsSideralJ2000Deg = 280.46061837;

} // namespace

TEST(TempsSideralLocal, ExemplesPublies)
{
    const struct {
        const char* source;
        DateHeureTu instant;
        double lonEstDeg, attenduDeg, toleranceDeg;
    } cas[] = {
        {"IAU 1982 at J2000.0 (N = 0)", J2000Midi, 0, TempsSideralJ2000Deg, 1e-9},
        {"Meeus, Astr. Alg. 2nd ed., ex. 12.a: 1987-04-10 0h UT, 13h10m46.3668s",
         {1987, 4, 10, 0, 0, 0}, 0, 197.693195, 1e-6},
        {"Meeus, ex. 12.b: 1987-04-10 19h21m00s UT", {1987, 4, 10, 19, 21, 0}, 0, 128.7378734, 1e-6},
        {"Meeus, ex. 13.b: the same at 77deg03'56\" W",
         {1987, 4, 10, 19, 21, 0}, -(77 + 3 / 60.0 + 56 / 3600.0), 128.7378734 - 77.0655556, 1e-6},
        {"Meeus, ex. 12.a seen at 150 E (past 360)", {1987, 4, 10, 0, 0, 0}, 250, 197.693195 + 250 - 360, 1e-6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(TempsSideralLocal(c.instant, c.lonEstDeg), c.attenduDeg, c.toleranceDeg);
    }
}

TEST(TempsSideralLocal, JanvierEtFevrierComptentDansLAnneePrecedente)
{
    // One sidereal day is 360.98564736629 deg of rotation a day: from the
    // last of February to the first of March is one day, across the shift
    // from month 14 to month 3.
    const double fin = TempsSideralLocal({2024, 2, 29, 0, 0, 0}, 0);
    const double debut = TempsSideralLocal({2024, 3, 1, 0, 0, 0}, 0);
    EXPECT_NEAR(std::fmod(debut - fin + 720, 360), 0.98564736629, 1e-7);
    const double finAnnee = TempsSideralLocal({2023, 12, 31, 0, 0, 0}, 0);
    const double premierJanvier = TempsSideralLocal({2024, 1, 1, 0, 0, 0}, 0);
    EXPECT_NEAR(std::fmod(premierJanvier - finAnnee + 720, 360), 0.98564736629, 1e-7);
}

TEST(TempsSideralLocal, ReductionA0_360Inclus)
{
    const struct {
        double brutDeg, attenduDeg;
    } cas[] = {{-10, 350}, {720, 360}, {0, 0}, {360, 360}, {-720, 0}, {359.5, 359.5}, {1000, 280}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.brutDeg);
        // The longitude brings the raw value at J2000.0 to brutDeg.
        EXPECT_NEAR(TempsSideralLocal(J2000Midi, c.brutDeg - TempsSideralJ2000Deg), c.attenduDeg, 1e-9);
    }
    EXPECT_EQ(TempsSideralLocal(J2000Midi, 720 - TempsSideralJ2000Deg), 360.0);
    EXPECT_EQ(TempsSideralLocal(J2000Midi, -TempsSideralJ2000Deg), 0.0);
}

TEST(HauteurAzimut, ExemplePublie)
{
    // Meeus, Astronomical Algorithms, 2nd ed. 1998, ex. 13.b: Venus at
    // 1987-04-10 19:21:00 UT from the US Naval Observatory, 38deg55'17" N
    // 77deg03'56" W: alpha 23h09m16.641s, delta -6deg43'11.61"; altitude
    // 15.1249 deg, azimuth 68.0337 deg from the South, so 248.0337 true.
    // (Meeus uses the apparent sidereal time, 0.001 deg from the mean one.)
    const double ad = HeuresEnDegres(23, 9, 16.641);
    const double dec = DMSEnDegres(-6.0, 43, 11.61);
    const double lat = DMSEnDegres(38.0, 55, 17);
    const double lonOuest = DMSEnDegres(77.0, 3, 56);
    const PositionHorizontale p = HauteurAzimut({1987, 4, 10, 19, 21, 0}, ad, dec, lat, -lonOuest);
    EXPECT_NEAR(p.hauteurDeg, 15.1249, 0.002);
    EXPECT_NEAR(p.azimutDeg, 248.0337, 0.002);
    EXPECT_NEAR(p.angleHoraireLocalRad * 180 / kPiDouzeDecimales, 64.352133, 0.002);
    EXPECT_NEAR(p.declinaisonRad, dec * kPiDouzeDecimales / 180, 1e-15);
    EXPECT_NEAR(p.latitudeRad, lat * kPiDouzeDecimales / 180, 1e-15);
}

TEST(HauteurAzimut, QuadrantsEtLimites)
{
    const double theta = TempsSideralJ2000Deg;
    const struct {
        const char* cas;
        double adDeg, decDeg, latDeg;
        double hauteurDeg, azimutDeg;
    } cas[] = {
        {"LHA 90 on the equator: setting due west", theta - 90, 0, 0, 0, 270},
        {"LHA 270 on the equator: rising due east", theta - 270, 0, 0, 0, 90},
        {"on the meridian, south of the zenith", theta, 10, 50, 50, 180},
        {"on the meridian, north of the zenith", theta, 60, 20, 50, 0},
        {"lower transit, due north (0 or 360)", theta - 180, 80, 50, 40, 0},
        {"southern observer, body north on the meridian", theta, 0, -30, 60, 0},
        {"observer at the North Pole: altitude = declination", theta - 45, 30, 90, 30, -1},
        {"at the zenith", theta, 25, 25, 90, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const PositionHorizontale p = HauteurAzimut(J2000Midi, c.adDeg, c.decDeg, c.latDeg, 0);
        EXPECT_NEAR(p.hauteurDeg, c.hauteurDeg, 1e-5);
        ASSERT_TRUE(std::isfinite(p.azimutDeg));
        EXPECT_GE(p.azimutDeg, 0.0f);
        EXPECT_LE(p.azimutDeg, 360.0f);
        if (c.azimutDeg >= 0) {
            const double ecartDeg = std::remainder(p.azimutDeg - c.azimutDeg, 360.0);
            EXPECT_NEAR(ecartDeg, 0, 1e-3) << "azimuth " << p.azimutDeg;
        }
    }
}

TEST(HauteurAzimut, AngleHoraireSurQuinzeChiffres)
{
    // The hour angle carried on is the one its 15-digit text gives back.
    const PositionHorizontale p = HauteurAzimut({2026, 7, 14, 3, 17, 42}, 101.28715, -16.71611, 47.2, -3.5);
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.15g", p.angleHoraireLocalRad);
    EXPECT_EQ(std::strtod(texte, nullptr), p.angleHoraireLocalRad);
    EXPECT_GE(p.angleHoraireLocalRad, 0.0);
    EXPECT_LT(p.angleHoraireLocalRad, 2 * kPiDouzeDecimales);
}

TEST(TexteAzimutHauteur, SeparateurDeLaLocale)
{
    PositionHorizontale p;
    p.azimutDeg = 123.5f;
    p.hauteurDeg = 45.25;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(TexteAzimutHauteur(p), QStringLiteral("123,5X45,25"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(TexteAzimutHauteur(p), QStringLiteral("123.5X45.25"));
    QLocale::setDefault(QLocale::c());
}
