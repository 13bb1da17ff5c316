#include "core/Conversions.h"
#include "core/JourJulien.h"
#include "sun/Soleil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace pelmora;

namespace {

// Difference of two angles brought into [-180, 180].
double ecartDeg(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

} // namespace

TEST(JourJulien0hTU, ExemplesDeMeeus)
{
    // Meeus, Astronomical Algorithms, 2nd ed. 1998, ch. 7: ex. 7.a, 7.b and
    // table 7.a; the fraction of the day is added to the 0 h value.
    const struct {
        const char* date;
        double jour, mois, annee, fractionJour, attendu;
    } cas[] = {
        {"1957 Oct 4.81 (ex. 7.a)", 4, 10, 1957, 0.81, 2436116.31},
        {"333 Jan 27.5, Julian calendar (ex. 7.b)", 27, 1, 333, 0.5, 1842713.0},
        {"2000 Jan 1.5", 1, 1, 2000, 0.5, 2451545.0},
        {"1999 Jan 1.0", 1, 1, 1999, 0, 2451179.5},
        {"1987 Jan 27.0", 27, 1, 1987, 0, 2446822.5},
        {"1987 Jun 19.5", 19, 6, 1987, 0.5, 2446966.0},
        {"1988 Jan 27.0", 27, 1, 1988, 0, 2447187.5},
        {"1988 Jun 19.5", 19, 6, 1988, 0.5, 2447332.0},
        {"1900 Jan 1.0", 1, 1, 1900, 0, 2415020.5},
        {"1600 Jan 1.0", 1, 1, 1600, 0, 2305447.5},
        {"1600 Dec 31.0", 31, 12, 1600, 0, 2305812.5},
        {"837 Apr 10.3, Julian calendar", 10, 4, 837, 0.3, 2026871.8},
        {"1582 Oct 15.0, first Gregorian day", 15, 10, 1582, 0, 2299160.5},
        {"1582 Oct 4.0, last Julian day", 4, 10, 1582, 0, 2299159.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        EXPECT_NEAR(JourJulien0hTU(c.jour, c.mois, c.annee) + c.fractionJour, c.attendu, 1e-6);
    }
}

TEST(JourJulien0hTU, JourZeroEtMoisZero)
{
    // Month 0 is December of the year before and day 0 the day before the
    // first: 2026, day 0, month 0 is 2025 November 30.
    EXPECT_EQ(JourJulien0hTU(0, 0, 2026), JourJulien0hTU(30, 11, 2025));
    EXPECT_EQ(JourJulien0hTU(0, 3, 2024), JourJulien0hTU(29, 2, 2024));
    EXPECT_EQ(JourJulien0hTU(1, 3, 2023) - JourJulien0hTU(28, 2, 2023), 1);
    EXPECT_EQ(JourJulien0hTU(1, 1, 2000), 2451544.5);
}

TEST(CalculSoleil, JourJulienSieclesEtTempsSideral)
{
    const ResultatSoleil r = CalculSoleil(1, 1, 2000, 0, 0, 0);
    EXPECT_EQ(r.jourJulien0hTu, 2451544.5f);
    EXPECT_EQ(r.siecles, (2451544.5 - 2415020) / 36525);
    EXPECT_LT(r.siecles, 1.0);
    EXPECT_EQ(r.sieclesInstant, r.siecles);

    // Sidereal time at 0 h: GMST0 brought into [0, 24); at 24 h it has
    // advanced by 24 x 1.0027389 h.
    const double gmst0 = 6.6460656 + 2400.051262 * r.siecles;
    EXPECT_NEAR(r.tempsSideralH, gmst0 - 24 * std::floor(gmst0 / 24), 1e-9);
    const ResultatSoleil fin = CalculSoleil(1, 1, 2000, 24, 0, 0);
    const double avance = gmst0 + 24 * 1.0027389;
    EXPECT_NEAR(fin.tempsSideralH, avance - 24 * std::floor(avance / 24), 1e-9);
    EXPECT_GE(fin.tempsSideralH, 0.0);
    EXPECT_LT(fin.tempsSideralH, 24.0);
    // Meeus, Astr. Alg. 2nd ed., ex. 12.a: 1987-04-10 0h UT, 13h10m46.37s;
    // the 1900-based expression agrees within a second of time.
    EXPECT_NEAR(CalculSoleil(10, 4, 1987, 0, 0, 0).tempsSideralH, 13 + 10 / 60.0 + 46.3668 / 3600, 1.0 / 3600);

    // The Julian calendar before 1582 October 15.
    EXPECT_EQ(CalculSoleil(15, 10, 1582, 0, 0, 0).jourJulien0hTu - CalculSoleil(4, 10, 1582, 0, 0, 0).jourJulien0hTu, 1.0f);
}

TEST(CalculSoleil, EquinoxesEtSolstices2024)
{
    // Instants of the 2024 seasons (IMCCE and USNO, to the minute, UT): the
    // Sun's apparent longitude is 0, 90, 180, 270 deg, so alpha is the same
    // and delta 0 or the obliquity of date, +-23.436 deg.
    const struct {
        const char* saison;
        double jour, mois;
        short annee;
        double heureTuH, adDeg, decDeg;
    } cas[] = {
        {"March equinox 2024-03-20 03:06", 20, 3, 2024, 3 + 6 / 60.0, 0, 0},
        {"June solstice 2024-06-20 20:51", 20, 6, 2024, 20 + 51 / 60.0, 90, 23.436},
        {"September equinox 2024-09-22 12:44", 22, 9, 2024, 12 + 44 / 60.0, 180, 0},
        {"December solstice 2024-12-21 09:20", 21, 12, 2024, 9 + 20 / 60.0, 270, -23.436},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saison);
        const ResultatSoleil r = CalculSoleil(c.jour, c.mois, c.annee, c.heureTuH, 45, 0);
        EXPECT_NEAR(r.declinaisonDeg, c.decDeg, 0.003);
        EXPECT_NEAR(ecartDeg(r.ascensionDroiteDeg, c.adDeg), 0, 0.006) << "alpha " << r.ascensionDroiteDeg;
        EXPECT_GT(r.ascensionDroiteDeg, -90.0f);
        EXPECT_LT(r.ascensionDroiteDeg, 270.0f);
        // The live position's all-double form of the same theory.
        const ResultatSoleilDouble d = CalculSoleilDouble(c.jour, c.mois, c.annee, c.heureTuH, 45, 0);
        EXPECT_NEAR(d.declinaisonDeg, c.decDeg, 0.003);
        EXPECT_NEAR(ecartDeg(d.ascensionDroiteDeg, c.adDeg), 0, 0.006) << "alpha " << d.ascensionDroiteDeg;
    }
}

// In double precision the mean anomaly and longitude (about 45,700 degrees
// today) keep digits that single precision loses: the two forms differ by a
// few thousandths of a degree, no more.
TEST(CalculSoleil, FormeDoubleProcheDeLaFormeSimple)
{
    const ResultatSoleil f = CalculSoleil(20, 7, 2025, 12 + 47 / 60.0, 43.2367f, 77.5335f);
    const ResultatSoleilDouble d = CalculSoleilDouble(20, 7, 2025, 12 + 47 / 60.0, 43.2367, 77.5335);
    EXPECT_NE(static_cast<double>(f.longitudeDeg), d.longitudeDeg);
    EXPECT_NEAR(f.longitudeDeg, d.longitudeDeg, 0.005);
    EXPECT_NEAR(f.declinaisonDeg, d.declinaisonDeg, 0.005);
    EXPECT_NEAR(f.hauteurDeg, d.hauteurDeg, 0.005);
    EXPECT_NEAR(f.azimutDeg, d.azimutDeg, 0.01);
}

TEST(CalculSoleil, ExempleDeMeeus)
{
    // Meeus, Astronomical Algorithms, 2nd ed. 1998, ex. 25.a: 1992 October
    // 13.0 TD, apparent alpha 198.38083 deg, delta -7.78507 deg (TD - UT,
    // about a minute, moves the Sun by less than 0.001 deg).
    const ResultatSoleil r = CalculSoleil(13, 10, 1992, 0, 0, 0);
    EXPECT_NEAR(r.ascensionDroiteDeg, 198.38083, 0.01);
    EXPECT_NEAR(r.declinaisonDeg, -7.78507, 0.01);
}

TEST(CalculSoleil, QuadrantsDeLAscensionDroite)
{
    // alpha follows the apparent longitude's quadrant: (-90, 0) in the
    // fourth (after the December solstice, GHA still in [0, 360)), the
    // arctangent plus 180 in the second and third.
    const struct {
        const char* date;
        double jour, mois;
        double minDeg, maxDeg;
    } cas[] = {
        {"1 February: fourth quadrant", 1, 2, -90, 0},
        {"1 May: first quadrant", 1, 5, 0, 90},
        {"1 August: second quadrant", 1, 8, 90, 180},
        {"1 November: third quadrant", 1, 11, 180, 270},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        const ResultatSoleil r = CalculSoleil(c.jour, c.mois, 2026, 10, 0, 0);
        EXPECT_GT(r.ascensionDroiteDeg, c.minDeg);
        EXPECT_LT(r.ascensionDroiteDeg, c.maxDeg);
        EXPECT_GE(r.angleHoraireGreenwichDeg, 0.0f);
        EXPECT_LT(r.angleHoraireGreenwichDeg, 360.0f);
        // GHA = 15 GMST - alpha, whatever the quadrant.
        EXPECT_NEAR(ecartDeg(r.angleHoraireGreenwichDeg, r.tempsSideralH * 15 - r.ascensionDroiteDeg), 0, 1e-4);
    }
}

TEST(CalculSoleil, HauteurEtAzimutPourUnLieu)
{
    // Altitude and azimuth against the standard spherical formulas (Meeus,
    // Astr. Alg. 2nd ed., eq. 13.5 and 13.6, full pi) from the routine's own
    // declination and hour angle; longitudes chosen to give each LHA.
    const struct {
        const char* cas;
        float latitudeDeg;
        double lhaVouluDeg;
    } cas[] = {
        {"south-west, LHA 30, northern observer", 47.5f, 30},
        {"south-east, LHA 330", 47.5f, 330},
        {"southern observer, afternoon", -33.9f, 45},
        {"tropics, morning", 10.0f, 280},
        {"below the horizon", 60.0f, 170},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const ResultatSoleil premier = CalculSoleil(15, 5, 2026, 14.25, c.latitudeDeg, 0);
        const float lonOuest = static_cast<float>(premier.angleHoraireGreenwichDeg - c.lhaVouluDeg);
        const ResultatSoleil r = CalculSoleil(15, 5, 2026, 14.25, c.latitudeDeg, lonOuest);
        EXPECT_NEAR(ecartDeg(r.angleHoraireLocalDeg, c.lhaVouluDeg), 0, 1e-3);

        const double rad = std::numbers::pi / 180;
        const double d = r.declinaisonDeg * rad, phi = c.latitudeDeg * rad, h = r.angleHoraireLocalDeg * rad;
        const double hauteur = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h)) / rad;
        const double azimutSud = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi)) / rad;
        EXPECT_NEAR(r.hauteurDeg, hauteur, 1e-4);
        EXPECT_NEAR(ecartDeg(r.azimutDeg, azimutSud + 180), 0, 1e-3);
    }
    // Sun south-west at LHA 30 for a northern observer with delta < phi.
    const ResultatSoleil ref = CalculSoleil(15, 5, 2026, 14.25, 47.5f, 0);
    const ResultatSoleil sudOuest = CalculSoleil(15, 5, 2026, 14.25, 47.5f, ref.angleHoraireGreenwichDeg - 30);
    EXPECT_GT(sudOuest.azimutDeg, 180.0f);
    EXPECT_LT(sudOuest.azimutDeg, 270.0f);
}

TEST(CalculSoleil, ZenithMeridienEtAngleHoraire360)
{
    // The Sun overhead: Hc 90 (within the rounding of k) and a finite azimuth.
    const ResultatSoleil r0 = CalculSoleil(15, 5, 2026, 12, 0, 0);
    const ResultatSoleil zenith = CalculSoleil(15, 5, 2026, 12, r0.declinaisonDeg, r0.angleHoraireGreenwichDeg);
    EXPECT_NEAR(zenith.hauteurDeg, 90, 1e-3);
    EXPECT_TRUE(std::isfinite(zenith.azimutDeg));
    EXPECT_GE(zenith.azimutDeg, 0.0f);
    EXPECT_LE(zenith.azimutDeg, 360.0f);

    // On the meridian: due south for an observer north of the Sun, altitude
    // 90 - phi + delta.
    const ResultatSoleil midi = CalculSoleil(15, 5, 2026, 12, 50, r0.angleHoraireGreenwichDeg);
    EXPECT_NEAR(midi.hauteurDeg, 90 - 50 + r0.declinaisonDeg, 1e-3);
    EXPECT_NEAR(ecartDeg(midi.azimutDeg, 180), 0, 0.05);

    // GHA - lambda = 360 exactly stays 360.
    const ResultatSoleil matin = CalculSoleil(15, 5, 2026, 1, 40, 0);
    ASSERT_GE(matin.angleHoraireGreenwichDeg, 180.0f);
    const float lonOuest = matin.angleHoraireGreenwichDeg - 360.0f;
    ASSERT_EQ(matin.angleHoraireGreenwichDeg - lonOuest, 360.0f);
    EXPECT_EQ(CalculSoleil(15, 5, 2026, 1, 40, lonOuest).angleHoraireLocalDeg, 360.0f);
}
