// The chart behind the window's seam: a new sheet hands the window its axis
// captions, and the mouse tools hand it their state as plain data (the
// window shows it in its own controls; no control is looked up by name).
#include "chart/widgets/CarteFeuille.h"

#include "OutilsTest.h"

#include <QFont>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

class CarteDansFenetre : public test::LocaleFrancaise {
protected:
    void SetUp() override
    {
        test::LocaleFrancaise::SetUp();
        fenetre.resize(1100, 700);
        image = static_cast<ImageCarte*>(carte.creeImage1(&fenetre));
        image->setGeometry(50, 50, 1000, 600);
        LiensCarte liens;
        liens.outils = [this](const AffichageOutils& a) {
            outils = a;
            ++affichages;
        };
        liens.captions = [this](const CaptionsAxes& c) { captions = c; };
        liens.largeurLectureTwips = [] { return 1500.0; };
        carte.relie(std::move(liens));
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

        // 10° S, 60° E.
        DroiteHauteur droite;
        droite.existe = true;
        droite.ZnDeg = 90.0f;
        droite.InterceptMilles = 2.5f;
        droite.latEstimeeDeg = -10.0f;
        droite.lonEstimeeDeg = -60.0f;
        droite.type = TypeAstre::Etoile;
        const ChampsPositionEstimee graduation{QStringLiteral("10"), QStringLiteral("00"), false,
                                               QStringLiteral("60"), QStringLiteral("00"), true};
        carte.traceFeuille(droite, graduation, 200);
    }

    QWidget fenetre;
    CarteFeuille carte;
    ImageCarte* image = nullptr;
    AffichageOutils outils;
    int affichages = 0;
    CaptionsAxes captions;
};

TEST_F(CarteDansFenetre, LesOutilsDonnentLeurEtatALaFenetre)
{
    EXPECT_EQ(captions.longitude, QStringLiteral("L O N G I T U D E   E S T"));
    EXPECT_TRUE(captions.latitude.endsWith(QStringLiteral("D")));
    EXPECT_EQ(carte.carte()->cadre().latCentreDeg, -10.0f);
    EXPECT_EQ(carte.carte()->cadre().zoomMilles, 200);

    carte.PU_Coord_Click();
    carte.PU_Distance_Click();
    EXPECT_TRUE(outils.panneauDistanceVisible);
    EXPECT_TRUE(outils.lectureVisible);
    EXPECT_TRUE(carte.etatMenu().distance && carte.etatMenu().coordonnees);
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);

    QTest::mouseMove(image, QPoint(500, 300));
    EXPECT_EQ(outils.lecture, QStringLiteral("S10.00   E60.00"));
    // Left of the middle the readout stands to the right of the cursor, a
    // thirtieth of the chart's width away; right of it, to its left, by the
    // readout's width as the window shows it.
    QTest::mouseMove(image, QPoint(400, 200));
    EXPECT_DOUBLE_EQ(outils.placeLecture.xTwips, 400 * 15 + 15000.0 / 30);   // pixel 433
    EXPECT_DOUBLE_EQ(outils.placeLecture.yTwips, 200 * 15 - 80);             // pixel 195
    QTest::mouseMove(image, QPoint(700, 200));
    EXPECT_DOUBLE_EQ(outils.placeLecture.xTwips, 700 * 15 - 1500 - 15000.0 / 30);

    // 60 miles due south at 3 pixels a mile.
    QTest::mouseMove(image, QPoint(500, 300));
    QTest::mousePress(image, Qt::RightButton, {}, QPoint(500, 300));
    QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(500, 300));
    QTest::mouseMove(image, QPoint(500, 480));
    QTest::mousePress(image, Qt::RightButton, {}, QPoint(500, 480));
    QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(500, 480));
    EXPECT_EQ(outils.distanceTroncon, QStringLiteral("60"));
    EXPECT_EQ(outils.capTroncon, QStringLiteral("180"));
    EXPECT_EQ(outils.totalRoute, QStringLiteral("60"));
    ASSERT_EQ(outils.troncons.size(), 1);
    EXPECT_EQ(outils.troncons[0], QString::fromUtf8(" 060  :  060  :  180 °"));
    EXPECT_EQ(outils.lecture, QStringLiteral("S11.00   E60.00"));

    carte.Command19_Click();
    EXPECT_TRUE(outils.troncons.isEmpty());
    carte.PU_Distance_Click();
    EXPECT_FALSE(outils.panneauDistanceVisible);
    EXPECT_NE(image->cursor().shape(), Qt::CrossCursor);

    // A panel picked up with the hint: the hint stands at its design place.
    const int avant = affichages;
    carte.PrendModule(static_cast<int>(PanneauFlottant::Donnees), true);
    EXPECT_GT(affichages, avant);
    EXPECT_TRUE(outils.indiceVisible);
    EXPECT_DOUBLE_EQ(outils.placeIndice.xTwips, 8300);
    carte.PrendModule(0, false);
    EXPECT_FALSE(outils.indiceVisible);
}

// The font of the chart's texts, as a loaded sight sets it: the family
// asked for (or the platform's nearest sans serif), its size and weight, for
// every text printed from then on; a sheet drawn again keeps it.
TEST_F(CarteDansFenetre, PoliceDesTextesQuiSuivent)
{
    EXPECT_FALSE(image->surface().policeEnVigueur().bold());
    const double largeurAvant = image->surface().largeurTexteTwips(QStringLiteral("Milles Nautiques "));
    carte.policeTextes(QStringLiteral("MS Sans Serif"), 9, true);
    const QFont police = image->surface().policeEnVigueur();
    EXPECT_EQ(police.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(police.styleHint(), QFont::SansSerif);
    EXPECT_EQ(police.pointSizeF(), 9.0);
    EXPECT_TRUE(police.bold());
    EXPECT_NE(image->surface().largeurTexteTwips(QStringLiteral("Milles Nautiques ")), largeurAvant);
    DroiteHauteur droite;
    droite.existe = true;
    droite.ZnDeg = 45.0f;
    droite.InterceptMilles = 1.0f;
    carte.traceFeuille(droite, {}, 200);
    EXPECT_TRUE(image->surface().policeEnVigueur().bold());
    EXPECT_EQ(image->surface().policeEnVigueur().pointSizeF(), 9.0);
}

} // namespace
} // namespace pelmora
