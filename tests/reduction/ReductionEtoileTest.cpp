// The star sight reduction against published almanac places.
#include "reduction/Calcul_DroiteSTAR.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionReference.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

namespace {

const CatalogueEtoiles& catalogue()
{
    static const CatalogueEtoiles c;
    return c;
}

} // namespace

TEST(ReductionEtoile, PlacesPubliees)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    // Vega at 2020-01-13 07:12:34 UT: GHA 300°59.3', Dec N 38°48.1'
    // (Nautical Almanac 2020, January 13: GHA Aries and Vega's SHA and Dec,
    // interpolated to 07h 12m 34s). Hc and Zn for the first place are the
    // published ones; for the others they come from the same GHA and Dec by
    // the navigational triangle. Our star places are mean places (no
    // nutation or aberration): 0.6' in Hc, 0.1° in Zn.
    const double gha = degMin(300, 59.3), dec = degMin(38, 48.1);
    const struct {
        double latDeg, lonOuestDeg;
        double hcDeg, znDeg;
        const char* source;
    } cas[] = {
        {degMin(56, 12.52), degMin(3, 0.26), degMin(46, 23.9), 86.3, "published Hc 46°23.9', Zn 086.3°"},
        {-degMin(12, 30), -degMin(45, 15), NAN, NAN, "12°30'S 45°15'E"},
        {-degMin(41, 17), -degMin(174, 47), NAN, NAN, "41°17'S 174°47'E: below the horizon"},
        {degMin(21, 18), degMin(157, 52), NAN, NAN, "21°18'N 157°52'W"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.source);
        const HauteurAzimutAttendus t = triangle(gha, dec, c.latDeg, c.lonOuestDeg);
        const double hcAttendu = std::isnan(c.hcDeg) ? t.hcDeg : c.hcDeg;
        const double znAttendu = std::isnan(c.znDeg) ? t.znDeg : c.znDeg;
        ChampsVisee v = champsEssai(2020, 1, 13, 7, 12, 34, c.latDeg, c.lonOuestDeg);
        v.type = TypeAstre::Etoile;
        v.etoile = QStringLiteral("Vega");
        const ResultatReduction r = Calcul_DroiteSTAR(litEssai(v), catalogue());
        ASSERT_TRUE(r.droite.existe);
        EXPECT_EQ(r.droite.type, TypeAstre::Etoile);
        EXPECT_EQ(r.droite.indexAstre, 147);   // Vega's catalogue entry
        const float hc = static_cast<float>(r.hauteurCalculeeDeg);
        EXPECT_NEAR(hc, hcAttendu, 0.6 / 60);
        EXPECT_NEAR(ecartAzimut(r.droite.ZnDeg, znAttendu), 0, 0.1);
        EXPECT_NEAR(r.declinaisonDeg, dec, 0.6 / 60);
        EXPECT_NEAR(litDMS(DetailsEtoile(r, msg).lignes[7].mid(msg.MSG(18).size())), dec, 0.6 / 60);
        const auto corr = corrigeHauteur<double>(30, 0, 0, Horizon::Normal, Bord::Centre, 0, 0);
        EXPECT_NEAR(r.droite.InterceptMilles, 60 * (corr.hauteurObserveeDeg - hc), 0.01);
    }
}

TEST(ReductionEtoile, LignesDeDetail)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    ChampsVisee v = champsEssai(2020, 1, 13, 7, 12, 34, degMin(56, 12.52), degMin(3, 0.26));
    v.etoile = QStringLiteral("Vega");
    v.degresSextant = QStringLiteral("30");
    v.hauteurOeil = QStringLiteral("9");
    v.horizon = Horizon::Artificiel;
    v.degresSextant = QStringLiteral("60");
    const ResultatReduction r = Calcul_DroiteSTAR(litEssai(v), catalogue());
    ASSERT_TRUE(r.droite.existe);
    // Vega's right ascension of date, 18h37m: Nautical Almanac 2020, SHA 80°34.8'.
    EXPECT_NEAR(r.ascensionDroiteDeg, (18 + 37.5 / 60) * 15, 0.5 / 60 * 15);
    EXPECT_NEAR(r.refractionDeg * 60, 1.68, 0.005);
    EXPECT_NEAR(r.hauteurObserveeDeg, 30 - r.refractionDeg, 1e-12);   // no dip with the artificial horizon
    const DetailsReduction d = DetailsEtoile(r, msg);
    EXPECT_EQ(d.lignes[0], QStringLiteral("Dip 05.78 '"));
    EXPECT_EQ(d.lignes[1], QStringLiteral("Refr 01.68 '")); // at 30°, half the reading
    EXPECT_EQ(d.lignes[2], QStringLiteral("Par 0.0'"));
    EXPECT_EQ(d.lignes[3], QStringLiteral("Ho 29° 58'"));
    EXPECT_EQ(d.lignes[5], QStringLiteral("Astre"));
    EXPECT_TRUE(d.lignes[6].startsWith(QStringLiteral("AD 18h37m"))) << d.lignes[6].toStdString();
    EXPECT_TRUE(d.lignes[4].startsWith(QStringLiteral("Hc  + 46° 2")));
    // The height of eye and index correction fields are left as typed.
    EXPECT_FALSE(d.texteHauteurOeil.has_value());
    EXPECT_FALSE(d.texteCollimation.has_value());
}

TEST(ReductionEtoile, PasDeDroiteSansEtoileNiDate)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    const struct {
        const char* etoile;
        int jour, mois, annee, heure;
        const char* message; // start of the message, empty for none
        const char* cas;
    } cas[] = {
        {"", 13, 1, 2020, 7, "sélectionnez un astre dans la liste", "no star chosen"},
        {"Vega", 31, 4, 2020, 7, "La date 31/4/2020 n'existe pas", "April 31st"},
        {"Vega", 0, 1, 2020, 7, "Jour : « 0 » n'est pas accepté", "day 0"},
        {"Vega", 29, 2, 2021, 7, "La date 29/2/2021 n'existe pas", "February 29th of a common year"},
        {"Vega", 13, 1, 2020, 24, "Heure : « 24 » n'est pas accepté", "hour 24"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ChampsVisee v = champsEssai(c.annee, c.mois, c.jour, c.heure, 12, 34, 56, 3);
        v.etoile = QString::fromUtf8(c.etoile);
        const ResultatReduction r = Calcul_DroiteSTAR(litEssai(v), catalogue());
        EXPECT_FALSE(r.droite.existe);
        ASSERT_TRUE(r.refus.has_value());
        const QString message = texteRefus(*r.refus, msg);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
    // A leap day is a date.
    ChampsVisee v = champsEssai(2020, 2, 29, 7, 12, 34, 56, 3);
    v.etoile = QStringLiteral("Vega");
    EXPECT_TRUE(Calcul_DroiteSTAR(litEssai(v), catalogue()).droite.existe);
    // A sight built by hand without an instant.
    Visee sansInstant = litEssai(v);
    sansInstant.instant.reset();
    const ResultatReduction r = Calcul_DroiteSTAR(sansInstant, catalogue());
    ASSERT_TRUE(r.refus.has_value());
    EXPECT_TRUE(texteRefus(*r.refus, msg).startsWith(QStringLiteral("Date ou heure")));
}
