// The planet sight reduction against a published planet place.
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionReference.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

TEST(ReductionPlanete, PlacePubliee)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    // Meeus, Astronomical Algorithms, 2nd ed. (1998), example 33.a: Venus on
    // 1992 December 20 at 0h: apparent α = 21h04m41.454s, δ = −18°53'16.84",
    // distance Δ = 0.910845 AU. The instant is given as UT, which the
    // program takes as TD, so the place is that of the example. The
    // equatorial horizontal parallax is 8.794" / Δ = 9.65" (Explanatory
    // Supplement to the Astronomical Almanac, 1992, 3.3).
    const double ad = (21 + 4 / 60.0 + 41.454 / 3600) * 15, dec = -(18 + 53 / 60.0 + 16.84 / 3600);
    // The place is apparent (true equinox): its hour angle comes from the
    // apparent sidereal time, the mean one plus Delta psi cos epsilon with
    // Delta psi = +16.749" (Meeus, ex. 33.a) and the true obliquity
    // 23.43967 deg (IAU 1980, as ERFA's eraObl80 and eraNut80 give it).
    const double equationDesEquinoxesDeg = 16.749 / 3600 * std::cos(23.43967 * DegRad);
    const double gha = tempsSideralGreenwichDeg(jourJulien(1992, 12, 20)) + equationDesEquinoxesDeg - ad;
    for (const LieuEssai& l : LieuxEssai) {
        SCOPED_TRACE(l.lieu);
        const HauteurAzimutAttendus attendu = triangle(gha, dec, l.latDeg, l.lonOuestDeg);
        ChampsVisee c = champsEssai(1992, 12, 20, 0, 0, 0, l.latDeg, l.lonOuestDeg);
        c.indexPlanete = 0;
        const ResultatReduction r = Calcul_DroitePLA(litEssai(c));
        ASSERT_TRUE(r.droite.existe);
        EXPECT_EQ(r.droite.type, TypeAstre::Planete);
        EXPECT_EQ(r.droite.indexAstre, 0);
        const float hc = static_cast<float>(r.hauteurCalculeeDeg);
        EXPECT_NEAR(hc, attendu.hcDeg, 0.2 / 60);
        EXPECT_NEAR(ecartAzimut(r.droite.ZnDeg, attendu.znDeg), 0, 0.05);
        EXPECT_NEAR(r.declinaisonDeg, dec, 1.0 / 3600);
        EXPECT_NEAR(r.ascensionDroiteDeg, ad, 0.5 / 3600 * 15);
        EXPECT_NEAR(r.parallaxeHorizontaleSecArc, 9.65, 0.005);
        const DetailsReduction d = DetailsPlanete(r, msg);
        EXPECT_NEAR(litDMS(d.lignes[7].mid(msg.MSG(18).size())), dec, 1.0 / 3600);
        EXPECT_EQ(d.lignes[6], QStringLiteral("AD 21h04m41s"));
        EXPECT_EQ(d.lignes[2], QStringLiteral("Par 9.65 ''"));
        EXPECT_EQ(d.lignes[5], QStringLiteral("Astre"));
        // Ho takes the parallax in altitude HP cos h after the refraction:
        // 9.655" cos 30 deg = 0.139' here.
        const auto corr = corrigeHauteur<double>(30, 0, 0, Horizon::Normal, Bord::Centre, 8.794 / 0.910845 / 60, 0);
        EXPECT_NEAR(corr.parallaxeDeg * 60, 0.1394, 0.0001);
        EXPECT_NEAR(r.parallaxeDeg, corr.parallaxeDeg, 0.0001 / 60);
        EXPECT_NEAR(r.droite.InterceptMilles, 60 * (corr.hauteurObserveeDeg - hc), 0.01);
    }
}

TEST(ReductionPlanete, PasDeDroite)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    const struct {
        int indexPlanete, jour, mois;
        const char* degres;
        const char* message;
        const char* cas;
    } cas[] = {
        {-1, 20, 12, "30", "sélectionnez un astre dans la liste", "no planet chosen"},
        {1, 31, 11, "30", "La date 31/11/1992 n'existe pas", "November 31st"},
        {2, 20, 13, "30", "Mois : « 13 » n'est pas accepté", "month 13"},
        {3, 20, 12, "", "Hauteur lue (degrés) : le champ est vide", "empty reading"},
        {3, 20, 12, "00", "La hauteur lue au sextant est nulle", "reading 0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ChampsVisee v = champsEssai(1992, c.mois, c.jour, 0, 0, 0, 45, 5);
        v.indexPlanete = c.indexPlanete;
        v.degresSextant = QString::fromUtf8(c.degres);
        v.minutesSextant = QStringLiteral("00");
        const ResultatReduction r = Calcul_DroitePLA(litEssai(v));
        EXPECT_FALSE(r.droite.existe);
        ASSERT_TRUE(r.refus.has_value());
        const QString message = texteRefus(*r.refus, msg);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
}
