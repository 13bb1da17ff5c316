#include "core/Angles.h"
#include "core/Conversions.h"
#include "core/TempsUniversel.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace pelmora;

namespace {

HorlogeFigee horlogeA(int annee, int mois, int jour, int h, int m, int s, int ms = 0)
{
    return HorlogeFigee(QDateTime(QDate(annee, mois, jour), QTime(h, m, s, ms), Qt::UTC));
}

} // namespace

TEST(LitDateHeureTU, QuatreTextesDeLHorloge)
{
    const struct {
        const char* source;
        QDateTime instant;
        const char *heure, *jour, *mois, *annee;
    } cas[] = {
        {"worked example: 5 January 2026", QDateTime(QDate(2026, 1, 5), QTime(9, 5, 3), Qt::UTC),
         "09:05:03", "05", "01", "2026"},
        {"last second of a year, milliseconds ignored",
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC), "23:59:59", "31", "12", "1999"},
        {"midnight", QDateTime(QDate(2000, 2, 29), QTime(0, 0, 0), Qt::UTC), "00:00:00", "29", "02", "2000"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const HorlogeFigee horloge(c.instant);
        const TextesHeureTU t = LitDateHeureTU(horloge);
        EXPECT_EQ(t.HeureGMT, QLatin1String(c.heure));
        EXPECT_EQ(t.JourGMT, QLatin1String(c.jour));
        EXPECT_EQ(t.MoisGMT, QLatin1String(c.mois));
        EXPECT_EQ(t.AnneeGMT, QLatin1String(c.annee));
    }
}

TEST(LitDateHeureTU, SuitLHorlogeAChaqueLecture)
{
    HorlogeFigee horloge = horlogeA(2026, 1, 5, 23, 59, 59);
    EXPECT_EQ(LitDateHeureTU(horloge).JourGMT, QStringLiteral("05"));
    horloge.avance(1000);
    const TextesHeureTU t = LitDateHeureTU(horloge);
    EXPECT_EQ(t.HeureGMT, QStringLiteral("00:00:00"));
    EXPECT_EQ(t.JourGMT, QStringLiteral("06"));
}

TEST(HeureTUFraction, FractionDuJourSansMillisecondes)
{
    EXPECT_EQ(HeureTUFraction(horlogeA(2026, 3, 1, 12, 0, 0)), 0.5f);
    EXPECT_EQ(HeureTUFraction(horlogeA(2026, 3, 1, 12, 0, 0, 999)), 0.5f);
    EXPECT_EQ(HeureTUFraction(horlogeA(2026, 3, 1, 0, 0, 0)), 0.0f);
    const float presqueUn = HeureTUFraction(horlogeA(2026, 3, 1, 23, 59, 59));
    EXPECT_LT(presqueUn, 1.0f);
    EXPECT_FLOAT_EQ(presqueUn, 86399.0f / 86400.0f);
    EXPECT_FLOAT_EQ(HeureTUFraction(horlogeA(2026, 3, 1, 6, 30, 36)), (6 + 30 / 60.0f + 36 / 3600.0f) / 24);
}

TEST(HeuresEnDegres, HeuresMinutesSecondesEnDegres)
{
    const struct {
        const char* source;
        double h, m, s, attenduDeg;
    } cas[] = {
        {"worked example", 13, 30, 0, 202.5},
        {"worked example: seconds not limited to 60", 2, 0, 3600, 45},
        {"Meeus, Astr. Alg. 2nd ed., ex. 13.b: Venus 23h09m16.641s", 23, 9, 16.641, 347.3193375},
        {"planet text 05h 32m 07.3s", 5, 32, 7.3, 83.030416666666667},
        {"zero", 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(HeuresEnDegres(c.h, c.m, c.s), c.attenduDeg, 1e-12);
    }
    EXPECT_DOUBLE_EQ(HeuresEnDegres(13, 30), 202.5);
}

TEST(DMSEnDegres, LeSigneVientDesDegres)
{
    const struct {
        const char* degres;
        double m, s, attenduDeg;
    } cas[] = {
        {"-40", 18, 0, -40.3},
        {"-00", 18, 0, -0.3},        // Mintaka: a negative zero of degrees
        {"-00", 19, 0, -19.0 / 60},  // Sadalmelik
        {"+08", 52, 6, 8 + 52.0 / 60 + 6.0 / 3600}, // Altair
        {"-21", 2, 0, -(21 + 2.0 / 60)},            // Albaldah
        {"00", 0, 0, 0},
        {" -12", 30, 36, -12.51},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.degres);
        EXPECT_NEAR(DMSEnDegres(QString::fromLatin1(c.degres), c.m, c.s), c.attenduDeg, 1e-12);
    }
    EXPECT_NEAR(DMSEnDegres(-0.0, 18, 0), -0.3, 1e-12);
    EXPECT_NEAR(DMSEnDegres(0.0, 18, 0), 0.3, 1e-12);
    EXPECT_NEAR(DMSEnDegres(-6, 43, 11.61), -6.7198917, 1e-7); // Meeus ex. 13.b, Venus
}

TEST(FormatDMS, ChampsSexagesimauxSansRetenue)
{
    const struct {
        double xDeg;
        const char* attendu;
    } cas[] = {
        {12.5, "12°30'00''"},
        {-12.51, "-12°-30'-36''"},        // every field carries the sign
        {11 - 1e-5, "10°59'60''"},        // no carry into the minutes
        {0, "00°00'00''"},
        {-0.3, "00°-18'00''"},            // a zero field shows no sign
        {123.25, "123°15'00''"},
        {-6.7198917, "-06°-43'-12''"},
        {359.9999, "359°59'60''"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.xDeg);
        EXPECT_EQ(FormatDMS(c.xDeg), QString::fromUtf8(c.attendu));
    }
}

TEST(FormatHMS, AngleEnHeuresMinutesSecondes)
{
    const struct {
        double xDeg;
        const char* attendu;
    } cas[] = {
        {195, "13h00m00s"},
        {347.3193375, "23h09m17s"},  // Meeus ex. 13.b: 23h09m16.641s
        {202.5, "13h30m00s"},
        {0, "00h00m00s"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.xDeg);
        EXPECT_EQ(FormatHMS(c.xDeg), QString::fromUtf8(c.attendu));
    }
    double angle = 195;
    FormatHMS(angle);
    EXPECT_EQ(angle, 195);                 // the caller's angle is its own
    EXPECT_EQ(DegresEnHeures(angle), 13);  // the hours, when a caller wants them
}

TEST(ArcsTrigonometriques, ValeursEtLimites)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* source;
        double x, acosRad, asinRad;
    } cas[] = {
        {"worked example: 0", 0, pi / 2, 0},
        {"worked example: -0.5", -0.5, 2 * pi / 3, -pi / 6},
        {"0.5", 0.5, pi / 3, pi / 6},
        {"sqrt(2)/2", std::sqrt(2.0) / 2, pi / 4, pi / 4},
        {"limit 1: meridian, zenith", 1, 0, pi / 2},
        {"limit -1", -1, pi, -pi / 2},
        {"rounding overshoot above 1", 1 + 2e-16, 0, pi / 2},
        {"rounding overshoot below -1", -1 - 2e-16, pi, -pi / 2},
        {"beyond the domain", 1.2, 0, pi / 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(ACos(c.x), c.acosRad, 1e-15);
        EXPECT_NEAR(ASin(c.x), c.asinRad, 1e-15);
        EXPECT_NEAR(ACos(c.x), std::acos(std::clamp(c.x, -1.0, 1.0)), 1e-15);
    }
    EXPECT_TRUE(std::isnan(ACos(std::nan(""))));
    EXPECT_TRUE(std::isnan(ASin(std::nan(""))));
}
