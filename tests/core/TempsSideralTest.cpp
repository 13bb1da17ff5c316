#include "core/Conversions.h"
#include "core/Constantes.h"
#include "core/TempsSideral.h"
#include "planets/CorrectionsEcliptique.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace pelmora;

namespace {

constexpr DateHeureTu J2000Midi{2000, 1, 1, 12, 0, 0};
constexpr double TempsSideralJ2000Deg = 280.46061837;
constexpr double kDegEnRadExact = std::numbers::pi / 180;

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

TEST(TempsSideralLocal, ApparentAvecLEquationDesEquinoxes)
{
    // Meeus, Astronomical Algorithms, 2nd ed. 1998, ex. 12.a: apparent
    // sidereal time at Greenwich, 1987-04-10 0h UT, 13h10m46.1351s (mean
    // 13h10m46.3668s, Delta psi -3.788", epsilon 23deg26'36.85"); ex. 13.b:
    // at 19h21m00s UT, 8h34m56.853s (Delta psi -3.868"). The nutation and
    // obliquity are the program's (IAU 1980, the planet module's).
    const struct {
        const char* source;
        DateHeureTu instant;
        double jj;
        double attenduS;   // seconds of time past the hour below
        int heureSiderale, minuteSiderale;
        double toleranceS;
    } cas[] = {
        {"Meeus ex. 12.a", {1987, 4, 10, 0, 0, 0}, 2446895.5, 46.1351, 13, 10, 0.0003},
        {"Meeus ex. 13.b", {1987, 4, 10, 19, 21, 0}, 2446895.5 + (19 + 21 / 60.0) / 24, 56.853, 8, 34, 0.0006},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const double equation = equationDesEquinoxesDeg(NutationLong(c.jj), ObliquiteVraie(c.jj) * kDegEnRadExact);
        const double apparentDeg = TempsSideralLocal(c.instant, 0, equation);
        EXPECT_NEAR(apparentDeg * 240 - (c.heureSiderale * 3600 + c.minuteSiderale * 60), c.attenduS, c.toleranceS);
    }
    // Delta psi -3.788" at 0h: the equation of the equinoxes is -0.2317 s.
    EXPECT_NEAR(equationDesEquinoxesDeg(-3.788 / 3600, DMSEnDegres(23.0, 26, 36.85) * kDegEnRadExact) * 240, -0.2317,
                0.00005);
    // A mean place takes no equation: the mean sidereal time, to the bit.
    EXPECT_EQ(TempsSideralLocal({1987, 4, 10, 0, 0, 0}, 0, 0.0), TempsSideralLocal({1987, 4, 10, 0, 0, 0}, 0));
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
    // The place is apparent (true equinox): its hour angle is taken from the
    // apparent sidereal time, with the program's Delta psi cos epsilon. The
    // hour angle is theta0 - L - alpha from the example's printed apparent
    // sidereal time 8h34m56.853s: 64.351994 deg (the example prints
    // 64.352133, half a second of arc from its own theta0, L and alpha).
    const double ad = HeuresEnDegres(23, 9, 16.641);
    const double dec = DMSEnDegres(-6.0, 43, 11.61);
    const double lat = DMSEnDegres(38.0, 55, 17);
    const double lonOuest = DMSEnDegres(77.0, 3, 56);
    const double jj = 2446895.5 + (19 + 21 / 60.0) / 24;
    const double equation = equationDesEquinoxesDeg(NutationLong(jj), ObliquiteVraie(jj) * kDegEnRadExact);
    const PositionHorizontale p = HauteurAzimut({1987, 4, 10, 19, 21, 0}, ad, dec, lat, -lonOuest, equation);
    EXPECT_NEAR(p.hauteurDeg, 15.1249, 0.0005);
    EXPECT_NEAR(p.azimutDeg, 248.0337, 0.0005);
    EXPECT_NEAR(p.angleHoraireLocalRad * 180 / kPiDouzeDecimales, HeuresEnDegres(8, 34, 56.853) - lonOuest - ad + 360, 0.00001);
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
