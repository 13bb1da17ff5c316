// The Sun sight reduction against published almanac places.
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionReference.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"
#include "reduction/ReductionCommune.h"
#include "core/Nombres.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

namespace {

struct LocaleC {
    LocaleC() { QLocale::setDefault(QLocale::c()); }
    ~LocaleC() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(ReductionSoleil, PlacesPubliees)
{
    LocaleC locale;
    const TableMessages msg = messagesEssai();
    // The almanac's GHA and declination at 2025-07-20 12:47:00 UT: GHA
    // 10°08.8', Dec N 20°32.9' (Nautical Almanac 2025, daily page of July 20,
    // interpolated to 12h 47m). Hc and Zn for the first place are the
    // published ones; for the others they come from the same GHA and Dec by
    // the navigational triangle.
    const double gha = degMin(10, 8.8), dec = degMin(20, 32.9);
    const struct {
        double latDeg, lonOuestDeg;
        double hcDeg, znDeg; // NAN: from the triangle
        const char* source;
    } cas[] = {
        {degMin(43, 14.20), degMin(77, 32.01), degMin(30, 10.9), 89.4, "published Hc 30°10.9', Zn 089.4°"},
        {-degMin(35, 0), degMin(20, 0), NAN, NAN, "35°S 20°W: Sun to the north, LHA 350°"},
        {degMin(10, 0), -degMin(30, 0), NAN, NAN, "10°N 30°E: afternoon, Sun to the west"},
        {-degMin(33, 52), -degMin(151, 12), NAN, NAN, "33°52'S 151°12'E: night, Hc negative"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const HauteurAzimutAttendus t = triangle(gha, dec, c.latDeg, c.lonOuestDeg);
        const double hcAttendu = std::isnan(c.hcDeg) ? t.hcDeg : c.hcDeg;
        const double znAttendu = std::isnan(c.znDeg) ? t.znDeg : c.znDeg;
        const Visee v = viseeEssai(2025, 7, 20, 12, 47, 0, c.latDeg, c.lonOuestDeg);
        const ResultatReduction r = Calcul_DroiteSOL(v);
        ASSERT_TRUE(r.droite.existe);
        const float hc = static_cast<float>(r.hauteurCalculeeDeg);
        EXPECT_NEAR(hc, hcAttendu, 0.6 / 60);
        EXPECT_NEAR(ecartAzimut(r.droite.ZnDeg, znAttendu), 0, 0.1);
        EXPECT_NEAR(r.angleHoraireGreenwichDeg, gha, 0.6 / 60);
        EXPECT_NEAR(r.declinaisonDeg, dec, 0.6 / 60);
        const double lha = std::fmod(gha - c.lonOuestDeg + 720, 360);
        EXPECT_NEAR(r.angleHoraireLocalDeg, lha, 0.6 / 60);
        // Sextant 30°00', lower limb, no dip or index error.
        const auto corr = corrigeHauteur<float>(30.f, 0.f, 0.f, Horizon::Normal, Bord::Inferieur,
                                                ParallaxeHorizontaleSoleilMinArc, float(DemiDiametreSoleilDeg));
        EXPECT_NEAR(r.droite.InterceptMilles, 60 * (corr.hauteurObserveeDeg - hc), 0.01);
        // The line's body and place, as the chart and the stored lines take them.
        EXPECT_EQ(r.droite.type, TypeAstre::Soleil);
        EXPECT_EQ(r.droite.latEstimeeDeg, v.latEstimeeDeg);
        EXPECT_EQ(r.droite.lonEstimeeDeg, v.lonEstimeeDeg);
        EXPECT_EQ(r.droite.instant.annee, 2025);
        EXPECT_EQ(r.droite.instant.minute, 47);
        // The detail lines say the same numbers.
        const DetailsReduction d = DetailsSoleil(r, msg);
        EXPECT_EQ(d.lignes[4], msg.MSG(19) + (hc < 0 ? " - " : " + ")
                      + QString::number(std::floor(std::fabs(hc))) + "° "
                      + QString::number(std::floor((std::fabs(hc) - std::floor(std::fabs(hc))) * 60)) + "'");
        EXPECT_EQ(d.lignes[6], msg.MSG(29) + TexteNombre(r.angleHoraireGreenwichDeg, 7) + QStringLiteral("° "));
        EXPECT_NEAR(litDMS(d.lignes[7].mid(msg.MSG(18).size())), dec, 0.6 / 60);
    }
}

TEST(ReductionSoleil, PlaceDeMeeus)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    // Meeus, Astronomical Algorithms, 2nd ed. (1998), example 25.a: the Sun
    // on 1992 October 13 at 0h: apparent α = 13h13m31.4s, δ = −7°47'06"
    // (south declination). GHA = Greenwich sidereal time (eq. 12.4) − α;
    // Hc and Zn by the navigational triangle, for places in each quarter.
    const double ad = (13 + 13 / 60.0 + 31.4 / 3600) * 15, dec = -(7 + 47 / 60.0 + 6 / 3600.0);
    const double gha = std::fmod(tempsSideralGreenwichDeg(jourJulien(1992, 10, 13)) - ad + 360, 360);
    const struct {
        double latDeg, lonOuestDeg;
    } lieux[] = {{-degMin(33, 52), -degMin(151, 12)}, {-degMin(12, 30), -degMin(130, 50)},
                 {degMin(35, 41), -degMin(139, 42)}, {-degMin(41, 17), -degMin(174, 47)}};
    for (const auto& l : lieux) {
        SCOPED_TRACE(testing::Message() << l.latDeg << " " << l.lonOuestDeg);
        const HauteurAzimutAttendus t = triangle(gha, dec, l.latDeg, l.lonOuestDeg);
        const ResultatReduction r = Calcul_DroiteSOL(viseeEssai(1992, 10, 13, 0, 0, 0, l.latDeg, l.lonOuestDeg));
        ASSERT_TRUE(r.droite.existe);
        EXPECT_NEAR(r.hauteurCalculeeDeg, t.hcDeg, 0.6 / 60);
        EXPECT_NEAR(ecartAzimut(r.droite.ZnDeg, t.znDeg), 0, 0.1);
        EXPECT_NEAR(r.angleHoraireGreenwichDeg, gha, 0.6 / 60);
        EXPECT_NEAR(r.declinaisonDeg, dec, 0.6 / 60);
        // A south declination: every field of the text carries the sign.
        EXPECT_TRUE(DetailsSoleil(r, msg).lignes[7].startsWith(QStringLiteral("Dec -07°-4")));
    }
}

TEST(ReductionSoleil, LignesDeDetailEtChamps)
{
    LocaleC locale;
    const TableMessages msg = messagesEssai();
    ChampsVisee c = champsEssai(2025, 7, 20, 12, 47, 0, degMin(43, 14.20), degMin(77, 32.01));
    c.degresSextant = QStringLiteral("10");
    c.minutesSextant = QStringLiteral("00");
    c.fractionSextant = QString();
    c.hauteurOeil = QStringLiteral("9");
    c.collimation = QStringLiteral("0,0");
    c.bord = Bord::Superieur;
    const Visee v = litEssai(c);
    const ResultatReduction r = Calcul_DroiteSOL(v);
    ASSERT_TRUE(r.droite.existe);
    // Ho = 10° − 5.78' − 5.33' + 0.14' − 16.00' = 9° 33.03'
    EXPECT_NEAR(r.depressionDeg * 60, 5.78, 0.005);
    EXPECT_NEAR(r.refractionDeg * 60, 5.33, 0.005);
    EXPECT_NEAR(r.parallaxeDeg * 60, 0.14, 0.005);
    EXPECT_NEAR(r.hauteurObserveeDeg, 9 + 33.03 / 60, 0.01 / 60);
    EXPECT_EQ(r.hauteurOeilM, 9.0);
    EXPECT_EQ(r.collimationMinArc, 0.0);
    EXPECT_TRUE(r.sextantLu);
    EXPECT_FALSE(r.refus.has_value());
    EXPECT_EQ(v.texteFraction, QStringLiteral("00"));
    EXPECT_FALSE(v.fractionEnRouge);
    const DetailsReduction d = DetailsSoleil(r, msg);
    EXPECT_EQ(d.lignes[0], QStringLiteral("Dip 05.78 '"));
    EXPECT_EQ(d.lignes[1], QStringLiteral("Refr 05.33 '"));
    EXPECT_EQ(d.lignes[2], QStringLiteral("Par 00.14 '"));
    EXPECT_EQ(d.lignes[3], QStringLiteral("Ho 9° 33'"));
    EXPECT_TRUE(d.lignes[7].startsWith(QStringLiteral("Dec 20°3")));
    // The fields in their own picture, whatever the locale.
    EXPECT_EQ(d.texteHauteurOeil, QStringLiteral("9,0"));
    EXPECT_EQ(d.texteCollimation, QStringLiteral("0,0"));
    EXPECT_EQ(d.infoBulleHauteur, QStringLiteral("He =  30° 10'"));
    const float intercept = r.droite.InterceptMilles;
    EXPECT_NEAR(intercept, 60 * (9 + 33.03 / 60 - r.hauteurCalculeeDeg), 0.02);
    // The boxes: the values to two decimals at most.
    EXPECT_NEAR(d.intercept.toDouble(), intercept, 0.005 + 1e-9);
    EXPECT_NEAR(d.azimut.toDouble(), r.droite.ZnDeg, 0.005 + 1e-9);
    EXPECT_LE(d.azimut.section(QLatin1Char('.'), 1).size(), 2);

    // Eye height and index error typed with a comma read the same in any
    // locale, and come back in the fields' form.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    c.hauteurOeil = QStringLiteral("2.5");
    c.collimation = QStringLiteral("-1,5");
    const ResultatReduction f = Calcul_DroiteSOL(litEssai(c));
    ASSERT_TRUE(f.droite.existe);
    EXPECT_EQ(f.hauteurOeilM, 2.5);
    EXPECT_EQ(f.collimationMinArc, -1.5);
    const DetailsReduction df = DetailsSoleil(f, msg);
    EXPECT_EQ(df.texteHauteurOeil, QStringLiteral("2,5"));
    EXPECT_EQ(df.texteCollimation, QStringLiteral("-1,5"));
    EXPECT_EQ(df.lignes[0], QStringLiteral("Dip 03,05 '"));
}

TEST(ReductionSoleil, PasDeDroite)
{
    LocaleC locale;
    const TableMessages msg = messagesEssai();
    const ChampsVisee base = champsEssai(2025, 7, 20, 12, 47, 0, 43, 77);
    const struct {
        const char *degres, *minutes, *fraction, *oeil, *collimation;
        ChampVisee champ;
        const char* cas;
    } cas[] = {
        {"", "", "", "2", "0", ChampVisee::DegresSextant, "empty reading"},
        {"00", "00", "00", "2", "0", ChampVisee::DegresSextant, "reading 0"},
        {"30", "00", "00", "2 m", "0", ChampVisee::HauteurOeil, "unreadable height of eye"},
        {"30", "00", "00", "2", "un", ChampVisee::Collimation, "unreadable index correction"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ChampsVisee champs = base;
        champs.degresSextant = QString::fromUtf8(c.degres);
        champs.minutesSextant = QString::fromUtf8(c.minutes);
        champs.fractionSextant = QString::fromUtf8(c.fraction);
        champs.hauteurOeil = QString::fromUtf8(c.oeil);
        champs.collimation = QString::fromUtf8(c.collimation);
        const Visee v = litEssai(champs);
        const ResultatReduction r = Calcul_DroiteSOL(v);
        EXPECT_FALSE(r.droite.existe);   // no detail line, box or field text to show
        ASSERT_TRUE(r.refus.has_value());
        EXPECT_EQ(r.refus->champ, c.champ);
        EXPECT_FALSE(texteRefus(*r.refus, msg).isEmpty());
    }

    // A year that no 16-bit whole number holds (in a sight built by hand:
    // the reader refuses any year beyond 5000) gives no line and says why;
    // the largest one that fits still reduces.
    ChampsVisee champs = base;
    champs.degresSextant = QStringLiteral("30");
    for (const double annee : {40000.0, 1e20, -40000.0}) {
        SCOPED_TRACE(annee);
        Visee v = litEssai(champs);
        v.lue.annee = annee;
        const ResultatReduction r = Calcul_DroiteSOL(v);
        EXPECT_FALSE(r.droite.existe);
        ASSERT_TRUE(r.refus.has_value());
        EXPECT_EQ(r.refus->champ, ChampVisee::Annee);
        EXPECT_FALSE(texteRefus(*r.refus, msg).isEmpty());
    }
    Visee limite = litEssai(champs);
    limite.lue.annee = 32767;
    EXPECT_TRUE(Calcul_DroiteSOL(limite).droite.existe);
}

// A Sun far below the horizon: near its lower culmination at Greenwich on
// the December solstice, h = phi + delta - 90 deg (spherical astronomy at
// lower transit), with delta = -23 deg 26.1' (The Astronomical Almanac 2025,
// Sun, 21 December 0h UT) and phi = 51 deg 30' N: h = -61 deg 56'. The line is
// given all the same, flagged; a Sun just under the horizon is not.
TEST(ReductionSoleil, AstreSousLHorizon)
{
    LocaleC locale;
    const ResultatReduction nuit = Calcul_DroiteSOL(viseeEssai(2025, 12, 21, 0, 0, 0, 51.5, 0));
    ASSERT_TRUE(nuit.droite.existe);
    EXPECT_NEAR(nuit.hauteurCalculeeDeg, 51.5 + degMin(-23, 26.1) - 90, 0.05);
    EXPECT_TRUE(nuit.sousHorizon);
    EXPECT_EQ(texteAstreSousHorizon(nuit.hauteurCalculeeDeg, messagesEssai()).left(27),
              QStringLiteral("Hauteur calculée -61° 55' :"));

    // The threshold, -1 deg, on the Hc the intercept is formed with.
    for (const auto& [hc, sous] : {std::pair{-0.99, false}, {-1.0, false}, {-1.01, true}, {30.0, false}}) {
        ResultatReduction r;
        termineReduction(r, viseeEssai(2025, 12, 21, 0, 0, 0, 51.5, 0), TypeAstre::Soleil, -1, 180.0f, hc, 0.0f);
        EXPECT_EQ(r.sousHorizon, sous) << hc;
    }
}

TEST(ReductionSoleil, PassageAuMeridien)
{
    // One reduction a second over a minute around the meridian passage: the
    // azimuth runs smoothly through 180° (observer north of the Sun) or
    // through 0° (observer south of it), with no stale or wild value.
    const TableMessages msg = messagesEssai();
    const struct {
        double latDeg, lonOuestDeg;
        double znPassage;
        double sens; // the azimuth grows through 180° and falls through 0°
    } lieux[] = {{degMin(43, 14.2), degMin(77, 32.01), 180, 1}, {-35, -20, 0, -1}};
    for (const auto& lieu : lieux) {
        SCOPED_TRACE(lieu.latDeg);
        auto zn = [&](int secondesDuJour) {
            const Visee v = viseeEssai(2025, 7, 20, secondesDuJour / 3600, secondesDuJour / 60 % 60,
                                       secondesDuJour % 60, lieu.latDeg, lieu.lonOuestDeg);
            const ResultatReduction r = Calcul_DroiteSOL(v);
            EXPECT_TRUE(r.droite.existe);
            return double(r.droite.ZnDeg);
        };
        exigePassageRegulier(zn, lieu.znPassage, lieu.sens, -1e-4);
    }
}
