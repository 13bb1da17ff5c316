// Dead reckoning: plane sailing against hand computation, the run across
// midnight, the given and the derived quantity, the poles and the 180th
// meridian, the texts of the result and their pick-up.
#include "storedlines/Estime.h"

#include "planets/LocaleFixe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double MinuteDeg = 1.0 / 60.0;
// A tenth of a minute of arc, in degrees.
constexpr double DixiemeMinute = 0.1 / 60.0;

// Plane sailing by hand (dlat = D cos C, departure = D sin C, dlon =
// departure / cos lat): 60 miles east at 45° N is 60 / cos 45° = 84.853
// minutes of longitude, 1°24.85'; from 5°00' W that is 3°35.15' W.
TEST(Estime, PointParEstimeTable)
{
    const struct {
        const char* cas;
        float lat0, lon0;   // North, West positive
        double cap, distance;
        double lat, lon;
    } cas[] = {
        {"45N 5W, 090, 60 miles: 45°00.0' N 3°35.1' W", 45, 5, 90, 60, 45, 3 + 35.147 * MinuteDeg},
        {"due north 90 miles: 1°30' of latitude", 10, 20, 0, 90, 11.5, 20},
        {"due south across the equator", 0.5f, -30, 180, 60, -0.5, -30},
        {"west across the 180th meridian: 179°30' E + 60' W... comes back 179°30' W", 0, -179.5f, 90, 60, 0, 179.5},
        {"east across the 180th meridian", 0, 179.5f, 270, 60, 0, -179.5},
        {"over the North Pole: back down the 180th meridian", 89.5f, 0, 0, 60, 89.5, 180},
        {"over the South Pole", -89.5f, 10, 180, 60, -89.5, -170},
        {"from the pole itself, down its meridian", 90, 45, 180, 60, 89, 45},
        {"no run", 45, 5, 123, 0, 45, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const PointEstime p = PointParEstime(c.lat0, c.lon0, c.cap, c.distance);
        EXPECT_NEAR(p.latitudeDeg, c.lat, DixiemeMinute);
        EXPECT_NEAR(p.longitudeOuestDeg, c.lon, DixiemeMinute);
        EXPECT_TRUE(std::isfinite(p.latitudeDeg) && std::isfinite(p.longitudeOuestDeg));
        EXPECT_LE(std::fabs(p.latitudeDeg), 90.0f);
        EXPECT_TRUE(p.longitudeOuestDeg > -180.0f && p.longitudeOuestDeg <= 180.0f);
    }
    // A hair from the pole a run east spins round the meridians; it stays a place.
    const PointEstime pres = PointParEstime(89.9999f, 0, 90, 60);
    EXPECT_TRUE(std::isfinite(pres.longitudeOuestDeg));
    EXPECT_LE(std::fabs(pres.longitudeOuestDeg), 180.0f);
}

TEST(Estime, HeuresEtIntervalle)
{
    EXPECT_DOUBLE_EQ(heureEstime(QStringLiteral("23:30")).value(), 23.5 / 24);
    EXPECT_DOUBLE_EQ(heureEstime(QStringLiteral("00:00")).value(), 0.0);
    for (const char* faux : {"24:00", "12:60", "12", "ab:cd", "", "7:75", "-1:10"})
        EXPECT_FALSE(heureEstime(QString::fromLatin1(faux))) << faux;
    // 23:30 to 01:00: an hour and a half across midnight.
    EXPECT_NEAR(intervalleJours(23.5 / 24, 1.0 / 24) * 24, 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(intervalleJours(0.25, 0.25), 0.0);
    EXPECT_EQ(texteTempsRoute(1.5 / 24), QStringLiteral("01:30:00"));
    EXPECT_EQ(texteTempsRoute(intervalleJours(8.0 / 24, 7.0 / 24)), QStringLiteral("23:00:00"));
}

TEST(Estime, TextesDuPoint)
{
    const struct {
        float lat, lon;
        const char* latitude;
        const char* longitude;
    } cas[] = {
        {45.5f, 3.25f, "N45.30", "W003.15"},
        {-12.0f, -123.75f, "S12.00", "E123.45"},
        {0.0f, 0.0f, "S00.00", "W000.00"},
        {45.9999f, 179.9999f, "N46.00", "W180.00"},   // 59.99' carried into the degrees
        {45.0f, 3.5857864f, "N45.00", "W003.35"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(texteLatitudeEstime(c.lat), QString::fromLatin1(c.latitude));
        EXPECT_EQ(texteLongitudeEstime(c.lon), QString::fromLatin1(c.longitude));
    }
}

SaisieEstime saisie(const char* cap, const char* vitesse, const char* distance, bool vitesseDonnee,
                    const char* debut = "10:00", const char* fin = "11:20")
{
    return {QString::fromLatin1(cap), QString::fromLatin1(vitesse), QString::fromLatin1(distance), vitesseDonnee,
            QString::fromLatin1(debut), QString::fromLatin1(fin), 45.0f, 5.0f};
}

TEST(Estime, CalculDuPanneau)
{
    const test::LocaleFixe locale(test::localeFrancaise());
    // Speed 7 knots for 1 h 20 min: 9.33 miles; the distance field shows 9.
    auto r = CalculEstime(saisie("90", "7", "", true)).resultat;
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->distanceMilles, 28.0 / 3, 1e-12);
    EXPECT_EQ(r->texteDerive, QStringLiteral("9"));
    EXPECT_EQ(r->tempsRoute, QStringLiteral("01:20:00"));
    // The distance given: 9 miles in 1 h 20 min is 6.75 knots, shown 7.
    r = CalculEstime(saisie("90", "7", "9", false)).resultat;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->distanceMilles, 9.0);
    EXPECT_EQ(r->texteDerive, QStringLiteral("7"));
    // "7,5" and "7.5" are the same speed.
    const auto virgule = CalculEstime(saisie("45,5", "7,5", "", true)).resultat;
    const auto point = CalculEstime(saisie("45.5", "7.5", "", true)).resultat;
    ASSERT_TRUE(virgule && point);
    EXPECT_NEAR(virgule->distanceMilles, 10.0, 1e-12);
    EXPECT_EQ(virgule->capDeg, 45.5);
    EXPECT_EQ(virgule->point.latitudeDeg, point->point.latitudeDeg);
    EXPECT_EQ(virgule->point.longitudeOuestDeg, point->point.longitudeOuestDeg);
    // Start 23:30, end 01:00, 10 knots: 15 miles.
    r = CalculEstime(saisie("0", "10", "", true, "23:30", "01:00")).resultat;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texteDerive, QStringLiteral("15"));
    // The point keeps the run that gave it.
    EXPECT_EQ(r->debut, QStringLiteral("23:30"));
    EXPECT_EQ(r->fin, QStringLiteral("01:00"));
    EXPECT_EQ(r->depart.latitudeDeg, 45.0f);
    EXPECT_EQ(r->depart.longitudeOuestDeg, 5.0f);
    EXPECT_NEAR(r->point.latitudeDeg, 45.25, 1e-5);
    EXPECT_EQ(r->latitude, QStringLiteral("N45.15"));
    // Distance given but empty: no run, the point is the departure.
    r = CalculEstime(saisie("90", "", "", false)).resultat;
    EXPECT_FALSE(r);   // both empty: nothing
    r = CalculEstime(saisie("90", "8", "", false)).resultat;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texteDerive, QStringLiteral("0"));
    EXPECT_EQ(r->longitude, QStringLiteral("W005.00"));

    // Nothing is computed, and nothing said, without a course, a speed or a
    // distance, or a run; a run of no length is told apart (the point
    // already computed stays for the running fix).
    const struct {
        SaisieEstime saisie;
        bool routeNulle;
    } arrets[] = {
        {saisie("", "7", "", true), false},
        {saisie("90", "7", "", true, "10:00", "10:00"), true},
        {saisie("90", "7", "", true, "25:00", "10:00"), false},
        {saisie("90", "7", "", true, "10:00", "10:75"), false},
    };
    for (const auto& a : arrets) {
        const IssueEstime issue = CalculEstime(a.saisie);
        EXPECT_FALSE(issue.resultat);
        EXPECT_FALSE(issue.faute);
        EXPECT_EQ(issue.routeNulle, a.routeNulle);
    }
}

// A field that holds no usable value is named, whatever the times: the panel
// then shows no point. The derived field is not read (it is written over).
TEST(Estime, LeChampFautifEstNomme)
{
    const test::LocaleFixe locale(test::localeFrancaise());
    const struct {
        SaisieEstime saisie;
        ChampEstime champ;
        bool negatif;
    } cas[] = {
        {saisie("x", "7", "", true), ChampEstime::Cap, false},
        {saisie("1e400", "7", "", true), ChampEstime::Cap, false},
        {saisie("90", "sept", "", true), ChampEstime::Vitesse, false},
        {saisie("90", "-7", "", true), ChampEstime::Vitesse, true},
        {saisie("90", "-", "", true), ChampEstime::Vitesse, false},
        {saisie("90", "", "1e400", false), ChampEstime::Distance, false},
        {saisie("90", "", "-0,5", false), ChampEstime::Distance, true},
        {saisie("90", "1.5e308", "", true), ChampEstime::Vitesse, false},   // no run: an infinite distance
        {saisie("90", "-7", "", true, "10:00", "10:00"), ChampEstime::Vitesse, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((c.saisie.cap + " / " + c.saisie.vitesse + " / " + c.saisie.distance).toStdString());
        const IssueEstime issue = CalculEstime(c.saisie);
        EXPECT_FALSE(issue.resultat);
        ASSERT_TRUE(issue.faute);
        EXPECT_EQ(issue.faute->champ, c.champ);
        EXPECT_EQ(issue.faute->negatif, c.negatif);
    }
    // The derived quantity's field may hold anything.
    EXPECT_TRUE(CalculEstime(saisie("90", "x", "9", false)).resultat);
    EXPECT_TRUE(CalculEstime(saisie("-90", "7", "-3", true)).resultat);   // a course is an angle: -90 is 270
}

TEST(Estime, RepriseDuPoint)
{
    const auto p = RepriseEstime(QStringLiteral("S12.05"), QStringLiteral("E005.30"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->nord);
    EXPECT_EQ(p->degresLatitude, QStringLiteral("12"));
    EXPECT_EQ(p->minutesLatitude, QStringLiteral("05"));
    EXPECT_TRUE(p->est);
    EXPECT_EQ(p->degresLongitude, QStringLiteral("05"));
    EXPECT_EQ(p->minutesLongitude, QStringLiteral("30"));
    EXPECT_EQ(RepriseEstime(QStringLiteral("N45.00"), QStringLiteral("W123.45"))->degresLongitude,
              QStringLiteral("123"));
    EXPECT_FALSE(RepriseEstime(QString(), QStringLiteral("W003.15")));
}

} // namespace
} // namespace pelmora
