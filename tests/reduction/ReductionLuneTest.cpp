// The Moon sight reduction against a published lunar place.
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionReference.h"
#include "reduction/TextesReduction.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace pelmora::essai;

TEST(ReductionLune, PlacePubliee)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    for (const LieuEssai& l : LieuxEssai) {
        SCOPED_TRACE(l.lieu);
        const HauteurAzimutAttendus attendu = lunePourLieu(l.latDeg, l.lonOuestDeg);
        const Visee v = viseeEssai(1992, 4, 12, 0, 0, 0, l.latDeg, l.lonOuestDeg);
        const ResultatReduction r = Calcul_DroiteLUN(v);
        ASSERT_TRUE(r.droite.existe);
        EXPECT_EQ(r.droite.type, TypeAstre::Lune);
        EXPECT_NEAR(r.hauteurCalculeeDeg, attendu.hcDeg, 0.5 / 60);
        EXPECT_NEAR(ecartAzimut(r.droite.ZnDeg, attendu.znDeg), 0, 0.1);
        // Diameter: 2 × 0.2725 π (Meeus ch. 55), 32.44', a little more seen
        // from the surface when the Moon is high.
        EXPECT_NEAR(2 * r.demiDiametreMinArc, 2 * 0.2725 * PiLuneDeg * 60, 0.3);
        const DetailsReduction d = DetailsLune(r, msg);
        EXPECT_NEAR(d.lignes[7].mid(msg.MSG(31).size()).chopped(2).toDouble(), 2 * r.demiDiametreMinArc, 0.005);
        EXPECT_EQ(d.lignes[4], QStringLiteral("Lune"));
        EXPECT_TRUE(d.lignes[5].startsWith(QStringLiteral("D = ")));
        EXPECT_TRUE(d.lignes[6].startsWith(QStringLiteral("AD ")));
    }
}

TEST(ReductionLune, BordEtHorizon)
{
    QLocale::setDefault(QLocale::c());
    const TableMessages msg = messagesEssai();
    ChampsVisee v = champsEssai(1992, 4, 12, 0, 0, 0, degMin(43, 14.2), degMin(77, 32.0));
    v.hauteurOeil = QStringLiteral("0");
    v.collimation = QStringLiteral("1,5");
    const auto ho = [&](Bord bord, Horizon horizon, const char* degres) {
        ChampsVisee w = v;
        w.bord = bord;
        w.horizon = horizon;
        w.degresSextant = QString::fromLatin1(degres);
        const ResultatReduction r = Calcul_DroiteLUN(litEssai(w));
        EXPECT_TRUE(r.droite.existe);
        const DetailsReduction d = DetailsLune(r, msg);
        EXPECT_FALSE(d.texteHauteurOeil.has_value()); // the height of eye stays as typed
        EXPECT_EQ(d.texteCollimation, QStringLiteral("1,5"));   // the field's picture, in the C locale too
        const float hc = static_cast<float>(r.hauteurCalculeeDeg);
        return std::pair{double(r.droite.InterceptMilles) / 60 + hc, r.demiDiametreMinArc / 60};
    };
    const auto [centre, sd] = ho(Bord::Centre, Horizon::Normal, "30");
    EXPECT_NEAR(centre, 30 - refractionDeg(30.0) + 1.5 / 60, 1e-5);
    EXPECT_NEAR(ho(Bord::Inferieur, Horizon::Normal, "30").first, centre + sd, 1e-4);
    EXPECT_NEAR(ho(Bord::Superieur, Horizon::Normal, "30").first, centre - sd, 1e-4);
    // Artificial horizon: half the reading with its index error, refraction
    // at that altitude, the full semi-diameter of the limb in contact.
    const double ha = (60 + 1.5 / 60) / 2;
    EXPECT_NEAR(ho(Bord::Inferieur, Horizon::Artificiel, "60").first, ha - refractionDeg(ha) + sd, 1e-4);
    EXPECT_NEAR(ho(Bord::Centre, Horizon::Artificiel, "60").first, ha - refractionDeg(ha), 1e-4);
}

TEST(ReductionLune, PassageAuMeridien)
{
    // One reduction a second over a minute around the Moon's upper transit
    // at 43°14'N 77°32'W, 1992 April 12: the azimuth grows smoothly through
    // 180°, never a stale or wild value.
    const TableMessages msg = messagesEssai();
    const double lat = degMin(43, 14.2), lon = degMin(77, 32.0);
    auto zn = [&](int t) {
        const Visee v = viseeEssai(1992, 4, 12, t / 3600, t / 60 % 60, t % 60, lat, lon);
        const ResultatReduction r = Calcul_DroiteLUN(v);
        EXPECT_TRUE(r.droite.existe);
        return double(r.droite.ZnDeg);
    };
    exigePassageRegulier(zn, 180, 1, 0);
}
