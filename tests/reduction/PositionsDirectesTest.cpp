// Live positions for a frozen clock, the position panel's caption, and the
// main window's title.
#include "reduction/PositionsDirectes.h"
#include "reduction/ReductionReference.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

namespace {

HorlogeFigee horlogeA(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    return HorlogeFigee(QDateTime(QDate(annee, mois, jour), QTime(heure, minute, seconde), Qt::UTC));
}

} // namespace

TEST(PositionsDirectes, SoleilMaintenant)
{
    QLocale::setDefault(QLocale::c());
    TableMessages msg;
    msg.fixe(20, QStringLiteral("Soleil : "));
    // Nautical Almanac 2025, July 20 at 12h 47m UT: GHA 10°08.8', Dec
    // N 20°32.9'; from 43°14.20'N 77°32.01'W, Hc 30°10.9', Zn 089.4°.
    const HorlogeFigee horloge = horlogeA(2025, 7, 20, 12, 47, 0);
    const PositionDirecte p = PosSoleil(horloge, float(degMin(43, 14.20)), float(degMin(77, 32.01)));
    EXPECT_NEAR(p.HcDeg, degMin(30, 10.9), 0.6 / 60);
    EXPECT_NEAR(p.ZnDeg, 89.4, 0.1);
    EXPECT_NEAR(p.LatSoleil, degMin(20, 32.9), 0.6 / 60);
    EXPECT_NEAR(p.LonSoleil, degMin(10, 8.8), 0.6 / 60);
    EXPECT_EQ(p.type, TypeAstre::Soleil);
    EXPECT_EQ(LegendePosition(p, msg), QStringLiteral("Soleil : N 20.33    W 10.09"));

    // At 01h UT on 2025 December 22 the Sun's GHA is about 195° (an hour
    // past the antimeridian, equation of time +2 min) and its declination
    // S 23°26': a GHA above 180 becomes an East longitude, E 164° to 165°.
    const PositionDirecte d = PosSoleil(horlogeA(2025, 12, 22, 1, 0, 0), 0.f, 0.f);
    EXPECT_LT(d.LatSoleil, -23.4);
    EXPECT_LT(d.LonSoleil, 0);
    EXPECT_GT(d.LonSoleil, -180);
    const QString legende = LegendePosition(d, msg);
    EXPECT_TRUE(legende.startsWith(QStringLiteral("Soleil : S 23.2")));
    EXPECT_TRUE(legende.contains(QStringLiteral("    E 16"))) << legende.toStdString();
}

TEST(PositionsDirectes, LuneEtoileSansEtoile)
{
    QLocale::setDefault(QLocale::c());
    TableMessages msg;
    msg.fixe(30, QStringLiteral("Lune"));
    // The Moon of Meeus's example 47.a (1992 April 12, 0h), from two places.
    const HorlogeFigee horloge = horlogeA(1992, 4, 12, 0, 0, 0);
    for (const auto& [lat, lon] : {std::pair{degMin(43, 14.2), degMin(77, 32.0)}, std::pair{-33.87, -151.2}}) {
        const PositionDirecte p = PosLune(horloge, float(lat), float(lon));
        const HauteurAzimutAttendus attendu = lunePourLieu(lat, lon);
        EXPECT_NEAR(p.HcDeg, attendu.hcDeg, 0.5 / 60);
        EXPECT_NEAR(ecartAzimut(p.ZnDeg, attendu.znDeg), 0, 0.1);
        EXPECT_EQ(LegendePosition(p, msg), QStringLiteral("Lune"));
        EXPECT_EQ(p.type, TypeAstre::Lune);
    }

    // Vega at its mean place of the day, as the sight reduction takes it:
    // J2000.0 18h36m56.3s, +38°47'01" with its proper motion +200.94 mas/yr
    // in right ascension (on the sky), +286.23 mas/yr in declination
    // (Hipparcos, ESA SP-1200, 1997), carried to 2020 January 13 by the
    // rigorous precession (20 years: about 0.2° in right ascension); at
    // 07:12:34 UT with the IAU 1982 sidereal time (Meeus eq. 12.4), for two
    // places.
    const CatalogueEtoiles catalogue;
    const HorlogeFigee nuit = horlogeA(2020, 1, 13, 7, 12, 34);
    const double ad2000 = (18 + 36 / 60.0 + 56.3 / 3600) * 15, dec2000 = 38 + 47 / 60.0 + 1 / 3600.0;
    const PlaceEquatoriale duJour = precessionRigoureuse(
        ad2000, dec2000, 200.94 / 1000 / 15 / std::cos(dec2000 * DegRad), 286.23 / 1000, jourJulien(2020, 1, 13));
    const double gha = tempsSideralGreenwichDeg(jourJulien(2020, 1, 13, 7, 12, 34)) - duJour.adDeg;
    const double dec = duJour.decDeg;
    for (const auto& [lat, lon] : {std::pair{degMin(56, 12.52), degMin(3, 0.26)}, std::pair{-12.5, -45.25}}) {
        const std::optional<PositionDirecte> p = PosEtoile(nuit, float(lat), float(lon), catalogue, QStringLiteral("Vega"));
        ASSERT_TRUE(p.has_value());
        const HauteurAzimutAttendus attendu = triangle(gha, dec, lat, lon);
        EXPECT_NEAR(p->HcDeg, attendu.hcDeg, 0.005);
        EXPECT_NEAR(ecartAzimut(p->ZnDeg, attendu.znDeg), 0, 0.005);
        EXPECT_EQ(LegendePosition(*p, msg), QStringLiteral("Vega"));
    }
    EXPECT_FALSE(PosEtoile(nuit, 50, 0, catalogue, QString()).has_value());
    EXPECT_FALSE(PosEtoile(nuit, 50, 0, catalogue, QStringLiteral("Nulle part")).has_value());
}

TEST(PositionsDirectes, PlaneteEtAstreChoisi)
{
    // Venus of Meeus's example 33.a (1992 December 20, 0h): apparent
    // α = 21h04m41.454s, δ = −18°53'16.84", with the IAU 1982 sidereal time made apparent.
    const HorlogeFigee horloge = horlogeA(1992, 12, 20, 0, 0, 0);
    const double ad = (21 + 4 / 60.0 + 41.454 / 3600) * 15, dec = -(18 + 53 / 60.0 + 16.84 / 3600);
    // The place is apparent (true equinox): its hour angle comes from the
    // apparent sidereal time, the mean one plus Delta psi cos epsilon with
    // Delta psi = +16.749" (Meeus, ex. 33.a) and the true obliquity
    // 23.43967 deg (IAU 1980, as ERFA's eraObl80 and eraNut80 give it).
    const double equationDesEquinoxesDeg = 16.749 / 3600 * std::cos(23.43967 * DegRad);
    const double gha = tempsSideralGreenwichDeg(jourJulien(1992, 12, 20)) + equationDesEquinoxesDeg - ad;
    const double lat = -33.87, lon = -151.2;
    const std::optional<PositionDirecte> venus = PosPlanete(horloge, float(lat), float(lon), 0);
    ASSERT_TRUE(venus.has_value());
    const HauteurAzimutAttendus attendu = triangle(gha, dec, lat, lon);
    EXPECT_NEAR(venus->HcDeg, attendu.hcDeg, 0.2 / 60);
    EXPECT_NEAR(ecartAzimut(venus->ZnDeg, attendu.znDeg), 0, 0.05);
    EXPECT_EQ(LegendePosition(*venus, TableMessages()), QStringLiteral("Venus"));
    EXPECT_EQ(venus->type, TypeAstre::Planete);
    EXPECT_FALSE(PosPlanete(horloge, 0, 0, -1).has_value());

    // A tick runs the routine of the chosen body type.
    const CatalogueEtoiles catalogue;
    TableMessages msg;
    msg.fixe(30, QStringLiteral("Lune"));
    const struct {
        AstreDirect astre;
        const char* legende; // nullptr: nothing to show
    } cas[] = {
        {{TypeAstre::Soleil, {}, -1}, "S "},
        {{TypeAstre::Lune, {}, -1}, "Lune"},
        {{TypeAstre::Planete, {}, 3}, "Saturne"},
        {{TypeAstre::Planete, {}, -1}, nullptr},
        {{TypeAstre::Etoile, QStringLiteral("Sirius"), -1}, "Sirius"},
        {{TypeAstre::Etoile, {}, -1}, nullptr},
    };
    for (const auto& c : cas) {
        const auto p = PositionAstreChoisi(horloge, float(lat), float(lon), c.astre, catalogue);
        ASSERT_EQ(p.has_value(), c.legende != nullptr);
        if (p) {
            EXPECT_EQ(p->type, c.astre.type);
            const QString legende = LegendePosition(*p, msg);
            EXPECT_TRUE(legende.contains(QString::fromUtf8(c.legende))) << legende.toStdString();
        }
    }
}

TEST(PositionsDirectes, TitreDeLaFenetre)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TableMessages msg;
    msg.fixe(7, QStringLiteral(" ~ "));
    msg.fixe(8, QStringLiteral("Visée : "));
    // Sunday 13 December 2026, 14:05:09 local, 13:05:09 UTC.
    const QDateTime local(QDate(2026, 12, 13), QTime(14, 5, 9));
    EXPECT_EQ(TitreFenetre(local, QStringLiteral("13:05:09"), msg, QStringLiteral("essai")),
              QStringLiteral("  dimanche   13   décembre   2026   ~  14:05:09    ~~~   13:05:09   GMT    ~~~   "
                             "Visée : essai"));
    // A tick: the title always, the position only while the panel is shown.
    const HorlogeFigee horloge(QDateTime(QDate(2026, 12, 13), QTime(13, 5, 9), Qt::UTC), 3600);
    const CatalogueEtoiles catalogue;
    const AstreDirect soleil;
    const TicPosition cache = Timer1_Timer(horloge, msg, catalogue, false, soleil, 45, 5, QStringLiteral("essai"));
    EXPECT_FALSE(cache.position.has_value());
    EXPECT_TRUE(cache.titre.startsWith(QStringLiteral("  dimanche   13   décembre   2026   ~  14:05:09 ")));
    EXPECT_TRUE(cache.titre.contains(QStringLiteral("   ~~~   13:05:09   GMT    ~~~   Visée : essai")));
    const TicPosition montre = Timer1_Timer(horloge, msg, catalogue, true, soleil, 45, 5, QStringLiteral("essai"));
    ASSERT_TRUE(montre.position.has_value());
    EXPECT_EQ(montre.titre, cache.titre);
    QLocale::setDefault(QLocale::c());
}
