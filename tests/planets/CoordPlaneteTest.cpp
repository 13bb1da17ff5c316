// The planet apparent place against Meeus' worked examples, with the VSOP87D
// series read straight from the published files.
#include "SeriesVsop87Fichiers.h"
#include "planets/EphemPlanete.h"

#include "core/JourJulien.h"
#include "core/TempsUniversel.h"
#include "core/LectureVisee.h"
#include "platform/Horloge.h"

#include "planets/LocaleFixe.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

struct CasJourJulien {
    const char* source;
    DateHeureTu instant;
    double jj;
};

// Meeus, Astronomical Algorithms, 2nd ed., ex. 7.a and the table p. 62; the
// ten days 5 to 14 October 1582 are taken as Gregorian dates.
const CasJourJulien casJourJulien[] = {
    {"Meeus p. 62, 2000-01-01 12h", {2000, 1, 1, 12, 0, 0}, 2451545.0},
    {"Meeus p. 62, 1987-01-27", {1987, 1, 27, 0, 0, 0}, 2446822.5},
    {"Meeus p. 62, 1988-06-19 12h", {1988, 6, 19, 12, 0, 0}, 2447332.0},
    {"Meeus ex. 7.a, 1957-10-04 19:26:24", {1957, 10, 4, 19, 26, 24}, 2436116.31},
    {"Meeus p. 62, 1900-01-01", {1900, 1, 1, 0, 0, 0}, 2415020.5},
    {"Meeus p. 62, 1600-01-01", {1600, 1, 1, 0, 0, 0}, 2305447.5},
    {"Meeus p. 62, 1600-12-31", {1600, 12, 31, 0, 0, 0}, 2305812.5},
    {"Meeus p. 62, -1000-07-12 12h", {-1000, 7, 12, 12, 0, 0}, 1356001.0},
    {"Meeus p. 62, -4712-01-01 12h", {-4712, 1, 1, 12, 0, 0}, 0.0},
    {"Julian calendar: 1582-10-04", {1582, 10, 4, 0, 0, 0}, 2299159.5},
    {"Gregorian calendar: 1582-10-15", {1582, 10, 15, 0, 0, 0}, 2299160.5},
    {"1582-10-05 taken as Gregorian", {1582, 10, 5, 0, 0, 0}, 2299150.5},
    {"Meeus ex. 33.a, 1992-12-20", {1992, 12, 20, 0, 0, 0}, 2448976.5},
};

TEST(JourJulien, CalendriersEtReforme)
{
    for (const CasJourJulien& c : casJourJulien) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(JourJulien(c.instant), c.jj, 1e-6);
    }
}

TEST(SourceVsop87, ValeursDeControlePubliees)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    // vsop87.chk, VSOP87D VENUS JD2451545.0 and EARTH JD2415020.0.
    const SourceHelio source = test::SourceVsop87Fichiers();
    const double radEnDeg = 180 / 3.14159265358979323846;
    const auto venus = source(QStringLiteral("VENUS"), 2451545.0);
    ASSERT_TRUE(venus);
    EXPECT_NEAR(venus->longitudeDeg, 3.1870221833 * radEnDeg, 1e-8);
    EXPECT_NEAR(venus->latitudeDeg, 0.0569782849 * radEnDeg, 1e-8);
    EXPECT_NEAR(venus->rayonUA, 0.7202129253, 1e-10);
    // VSOP87D VENUS JD2415020.0: l 5.9749622238, b -0.0591260014, r 0.7274719359.
    const auto venus1900 = source(QStringLiteral("VENUS"), 2415020.0);
    ASSERT_TRUE(venus1900);
    EXPECT_NEAR(venus1900->longitudeDeg, 5.9749622238 * radEnDeg, 1e-8);
    EXPECT_NEAR(venus1900->latitudeDeg, -0.0591260014 * radEnDeg, 1e-8);
    EXPECT_NEAR(venus1900->rayonUA, 0.7274719359, 1e-10);
}

TEST(CoordPlanete, VenusExempleMeeus33a)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    // Meeus ex. 32.a with the full series: L 26.11412°, B -2.62060°,
    // R 0.724602; ex. 33.a, 1992-12-20 0h TD: alpha 21h04m41.454s,
    // delta -18°53'16.84"; geometric distance 0.910845 AU.
    const SourceHelio source = test::SourceVsop87Fichiers();
    const double jj = 2448976.5;
    const auto venus = source(QStringLiteral("VENUS"), jj);
    ASSERT_TRUE(venus);
    EXPECT_NEAR(venus->longitudeDeg, 26.11412, 0.00001);
    EXPECT_NEAR(venus->latitudeDeg, -2.62060, 0.00001);
    EXPECT_NEAR(venus->rayonUA, 0.724602, 0.000001);

    const auto place = CoordPlanete(QStringLiteral("Venus"), jj, source);
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->ascensionDroiteDeg, (21 + 4.0 / 60 + 41.454 / 3600) * 15, 2.0 / 3600);
    EXPECT_NEAR(place->declinaisonDeg, -(18 + 53.0 / 60 + 16.84 / 3600), 2.0 / 3600);
    EXPECT_NEAR(place->distanceUA, 0.910845, 0.000002);
    EXPECT_NEAR(place->distanceKm, place->distanceUA * 149597870, 1e-3);
    // Meeus ex. 41.a: phase angle 72.96° for Venus on this date.
    EXPECT_NEAR(place->anglePhaseDeg, 72.96, 0.05);
    // Apparent diameter 2 x 8.41" / Delta (Meeus ch. 55): 18.46".
    EXPECT_NEAR(place->diametreDeg * 3600, 2 * 8.41 / 0.910845, 0.01);
}

TEST(CoordPlanete, SeriesDuProgramme)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    // The program's own series (longitude kept in single precision) give
    // Meeus ex. 33.a within 2", and every planet near the present within 10"
    // of the published files summed in full: the heliocentric longitude sum
    // is held in single precision, a few arcseconds once T * L1 grows (about
    // 5" for Mars near opposition in 2025, 7" for Venus in 1900).
    const double jj = 2448976.5;
    const auto venus = CoordPlanete(QStringLiteral("Venus"), jj);
    ASSERT_TRUE(venus);
    EXPECT_NEAR(venus->ascensionDroiteDeg, (21 + 4.0 / 60 + 41.454 / 3600) * 15, 2.0 / 3600);
    EXPECT_NEAR(venus->declinaisonDeg, -(18 + 53.0 / 60 + 16.84 / 3600), 2.0 / 3600);
    const SourceHelio fichiers = test::SourceVsop87Fichiers();
    for (const char* nom : {"Venus", "Mars", "Jupiter", "Saturne"}) {
        for (double date : {2448976.5, 2451545.0, 2460676.5}) {
            const auto a = CoordPlanete(QString::fromLatin1(nom), date);
            const auto b = CoordPlanete(QString::fromLatin1(nom), date, fichiers);
            ASSERT_TRUE(a && b) << nom;
            EXPECT_NEAR(a->ascensionDroiteDeg, b->ascensionDroiteDeg, 10.0 / 3600) << nom << " " << date;
            EXPECT_NEAR(a->declinaisonDeg, b->declinaisonDeg, 10.0 / 3600) << nom << " " << date;
            EXPECT_NEAR(a->distanceUA, b->distanceUA, 2e-5) << nom << " " << date;
        }
    }
}

TEST(CoordPlanete, NomsDePlanetes)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    const SourceHelio source = test::SourceVsop87Fichiers();
    const double jj = 2448976.5;
    const auto reference = CoordPlanete(QStringLiteral("Venus"), jj, source);
    ASSERT_TRUE(reference);
    for (const char* nom : {"VENUS", "venus", "  Venus ", "vEnUs"}) {
        const auto p = CoordPlanete(QString::fromLatin1(nom), jj, source);
        ASSERT_TRUE(p) << nom;
        EXPECT_EQ(p->ascensionDroiteDeg, reference->ascensionDroiteDeg) << nom;
        EXPECT_EQ(p->magnitude, reference->magnitude) << nom;
    }
    for (const char* nom : {"Soleil", "Mercure", "Earth", "", "Venus2"})
        EXPECT_FALSE(CoordPlanete(QString::fromLatin1(nom), jj, source)) << nom;
    // Each planet: right ascension in [0, 360), a plausible distance.
    struct {
        const char* nom;
        double minUA, maxUA;
    } const planetes[] = {{"Mars", 0.37, 2.7}, {"Jupiter", 3.9, 6.5}, {"Saturne", 7.9, 11.1}};
    for (const auto& p : planetes) {
        const auto place = CoordPlanete(QString::fromLatin1(p.nom), jj, source);
        ASSERT_TRUE(place) << p.nom;
        EXPECT_GE(place->ascensionDroiteDeg, 0.0);
        EXPECT_LT(place->ascensionDroiteDeg, 360.0);
        EXPECT_GT(place->distanceUA, p.minUA) << p.nom;
        EXPECT_LT(place->distanceUA, p.maxUA) << p.nom;
    }
}

TEST(TextePlacePlanete, CinqChamps)
{
    PlacePlanete place;
    place.ascensionDroiteDeg = (21 + 4.0 / 60 + 41.454 / 3600) * 15;
    place.declinaisonDeg = -(18 + 53.0 / 60 + 16.84 / 3600);
    place.distanceKm = 136271015.25;
    place.diametreDeg = 18.46 / 3600;
    place.magnitude = -4.25;
    for (const QLocale& l : {test::localeAnglaise(), test::localeFrancaise()}) {
        test::LocaleFixe locale(l);
        QString attendu = QString::fromUtf8("   21h 04m 41.5s |  -18° 53' 16.8\" | 136271015.25 |  00' 18.5\" | -4.25");
        if (l.language() == QLocale::French)
            attendu.replace(QLatin1Char('.'), QLatin1Char(','));
        // The diameter keeps the last 10 characters of its angle text.
        const QString texte = TextePlacePlanete(place);
        EXPECT_EQ(texte.toStdString(), attendu.toStdString());
        EXPECT_EQ(texte.split(QLatin1Char('|')).size(), 5);
    }
}

TEST(EphemPlanete, MaintenantLitLHorlogeUneFois)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    // Just before midnight UTC: the date and the time come from one reading,
    // so the Julian day is that of 23:59:59, never the next day's date with
    // the old time of day.
    HorlogeFigee horloge(QDateTime(QDate(1992, 12, 19), QTime(23, 59, 59), Qt::UTC));
    const DateHeureTu instant = dateHeureHorloge(horloge);
    EXPECT_NEAR(JourJulien(instant), 2448976.5 - 1.0 / 86400, 1e-9);

    const SourceHelio source = test::SourceVsop87Fichiers();
    const Visee visee;   // not read for the current instant
    const auto maintenant = EphemPlanete(QStringLiteral("Venus"), true, horloge, visee, source);
    const auto direct = CoordPlanete(QStringLiteral("Venus"), JourJulienHorloge(instant), source);
    ASSERT_TRUE(maintenant && direct);
    EXPECT_EQ(maintenant->ascensionDroiteDeg, direct->ascensionDroiteDeg);
}

TEST(EphemPlanete, MaintenantFractionDuJourEnSimplePrecision)
{
    // The current instant takes its time of day from the UTC clock's fraction
    // of a day, a single-precision number of whole seconds: JD = J - 0.5 + f.
    struct {
        QTime heure;
        double jourMinuit;   // Julian day of the date at 0h
    } const cas[] = {
        {QTime(12, 0, 0), 2448975.5},
        {QTime(23, 59, 59), 2448975.5},
        {QTime(19, 26, 24, 999), 2448975.5},   // milliseconds not used
        {QTime(0, 0, 1), 2448975.5},
    };
    for (const auto& c : cas) {
        HorlogeFigee horloge(QDateTime(QDate(1992, 12, 19), c.heure, Qt::UTC));
        const double jj = JourJulienHorloge(dateHeureHorloge(horloge));
        SCOPED_TRACE(c.heure.toString().toStdString());
        EXPECT_EQ(jj, c.jourMinuit + HeureTUFraction(horloge));
        // The sight's instant keeps the fraction in double precision.
        const double jjVisee = JourJulien(dateHeureHorloge(horloge));
        EXPECT_NEAR(jj, jjVisee, 6e-8);
    }
    HorlogeFigee midi(QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0), Qt::UTC));
    EXPECT_EQ(JourJulienHorloge(dateHeureHorloge(midi)), 2451545.0);
}

TEST(EphemPlanete, InstantDeLaVisee)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    const SourceHelio source = test::SourceVsop87Fichiers();
    const HorlogeFigee horloge;
    ChampsVisee champs;
    champs.jour = QStringLiteral("20");
    champs.mois = QStringLiteral("12");
    champs.annee = QStringLiteral("1992");
    champs.heure = QStringLiteral("00");
    champs.minute = QStringLiteral("00");
    champs.seconde = QStringLiteral("00");
    const auto place = EphemPlanete(QStringLiteral("VENUS"), false, horloge, LitVisee(champs), source);
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->declinaisonDeg, -(18 + 53.0 / 60 + 16.84 / 3600), 2.0 / 3600);
    // Fields that form no date or time give no place (and no failure), nor
    // does a year outside -4712 to 9999.
    for (const auto& [champ, texte] : {std::pair{&ChampsVisee::mois, "13"}, std::pair{&ChampsVisee::jour, "31"},
                                       std::pair{&ChampsVisee::heure, "24"}, std::pair{&ChampsVisee::seconde, "60"},
                                       std::pair{&ChampsVisee::annee, "10000"}, std::pair{&ChampsVisee::annee, "-4713"}}) {
        ChampsVisee mauvais = champs;
        if (champ == &ChampsVisee::jour)
            mauvais.mois = QStringLiteral("11");
        mauvais.*champ = QString::fromLatin1(texte);
        EXPECT_FALSE(EphemPlanete(QStringLiteral("VENUS"), false, horloge, LitVisee(mauvais), source)) << texte;
    }
}

} // namespace
} // namespace pelmora
