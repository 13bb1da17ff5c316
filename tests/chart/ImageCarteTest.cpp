// The chart picture driven with mouse events: the cursor readout, re-centring
// on a clicked point and a three-leg route with its courses, distances and
// total, as a navigator would use them on a sheet at Zoom 200.
#include "chart/Carte.h"
#include "chart/TraceDroites.h"
#include "chart/widgets/ImageCarte.h"

#include "OutilsTest.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// A window's worth of chart: the picture and the chart handlers, wired as
// the main window wires them.
class ImageCarteSouris : public test::LocaleFrancaise {
protected:
    void SetUp() override
    {
        test::LocaleFrancaise::SetUp();
        image.resize(1000, 600);   // 15000 x 9000 twips
        image.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
        carte = std::make_unique<Carte>(image.surface());
        carte->initialise();
        carte->surDessin = [this] { image.update(); };
        QObject::connect(&image, &ImageCarte::MouseDown, [this](int b, double x, double y) {
            derniereAction = carte->Image1_MouseDown(b, x, y);
        });
        QObject::connect(&image, &ImageCarte::MouseMove, [this](int b, double x, double y) {
            carte->Image1_MouseMove(b, x, y, 1500);
        });
        QObject::connect(&image, &ImageCarte::MouseUp, [this](int b, double x, double y) {
            carte->Image1_MouseUp(b, x, y);
        });
        carte->HScroll1_Change(DefilementZoomDepart);
        DroiteHauteur soleil;
        soleil.existe = true;
        soleil.ZnDeg = 135.0f;
        soleil.InterceptMilles = 4.2f;
        soleil.latEstimeeDeg = 45.5f;
        soleil.lonEstimeeDeg = 10.5f;
        soleil.type = TypeAstre::Soleil;
        carte->dessine(QString(), [this, soleil] {
            TraceDroites(carte->etat(), carte->surface(), soleil, {"45", "30", true, "10", "30", false});
        });
    }

    ImageCarte image;
    std::unique_ptr<Carte> carte;
    ActionSouris derniereAction;
};

TEST_F(ImageCarteSouris, LectureDuCurseur)
{
    OutilsCarte& outils = carte->outils();
    outils.PU_Coord_Click();
    // The centre is the estimated position.
    QTest::mouseMove(&image, QPoint(500, 300));
    EXPECT_EQ(outils.affichage.lecture, QStringLiteral("N45.30   W10.30"));
    // 60 pixels = 900 twips = 20 miles east: 20 / cos 45.5° = 28.5' of
    // longitude (mid-latitude sailing, DLo = p sec L), so 10°01.5' W.
    QTest::mouseMove(&image, QPoint(440, 240));
    EXPECT_EQ(outils.affichage.lecture, QStringLiteral("N45.50   W10.59"));
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.xTwips, 440 * 15 + 15000.0 / 30);
    QTest::mouseMove(&image, QPoint(560, 300));
    EXPECT_EQ(outils.affichage.lecture, QStringLiteral("N45.30   W10.01"));
    EXPECT_DOUBLE_EQ(outils.affichage.placeLecture.xTwips, 560 * 15 - 1500 - 15000.0 / 30);
}

TEST_F(ImageCarteSouris, RecentrageSurLePointClique)
{
    // 20 miles north and 20 miles west of the estimated position.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(440, 240));
    EXPECT_EQ(derniereAction.genre, ActionSouris::Genre::OuvrirMenu);
    EXPECT_TRUE(carte->outils().etatMenu(carte->cadre()).centreActif);
    ASSERT_TRUE(carte->PU_Centre_Click());
    EXPECT_NEAR(carte->cadre().latCentreDeg, 45.5 + 20.0 / 60, 1e-4);
    EXPECT_NEAR(carte->cadre().lonCentreDeg, 10.5 + 20.0 / 60 / std::cos(45.5 * M_PI / 180), 1e-4);
    // The sheet is gone: the picture is white again.
    const QImage& pixels = image.surface().image();
    EXPECT_EQ(pixels.pixel(500, 300), qRgb(255, 255, 255));
}

TEST_F(ImageCarteSouris, RouteEnTroisTroncons)
{
    OutilsCarte& outils = carte->outils();
    outils.PU_Distance_Click();
    image.curseurCroix(outils.affichage.curseurCroix);
    EXPECT_EQ(image.cursor().shape(), Qt::CrossCursor);
    // 45 twips = 3 pixels per mile: 90 pixels are 30 miles.
    const QPoint depart(200, 400);
    QTest::mouseMove(&image, depart);
    QTest::mousePress(&image, Qt::RightButton, {}, depart);
    QTest::mouseRelease(&image, Qt::RightButton, {}, depart);
    EXPECT_TRUE(outils.affichage.troncons.isEmpty());

    struct Troncon {
        const char* source;
        QPoint arrivee;
        const char* ligne;
    } troncons[] = {
        {"30 E, 30 N: 045°, 42.4 miles", QPoint(290, 310), " 042  :  042  :  045 °"},
        {"30 S: 180°, 30 miles", QPoint(290, 400), " 030  :  072  :  180 °"},
        {"60 W, 30 N: 296.6°, 67.1 miles", QPoint(110, 310), " 067  :  139  :  297 °"},
    };
    for (const auto& t : troncons) {
        SCOPED_TRACE(t.source);
        QTest::mouseMove(&image, t.arrivee);
        QTest::mousePress(&image, Qt::RightButton, {}, t.arrivee);
        QTest::mouseRelease(&image, Qt::RightButton, {}, t.arrivee);
        ASSERT_FALSE(outils.affichage.troncons.isEmpty());
        EXPECT_EQ(outils.affichage.troncons.back(), QString::fromUtf8(t.ligne));
    }
    EXPECT_EQ(outils.affichage.troncons.size(), 3);
    EXPECT_EQ(outils.affichage.totalRoute, QStringLiteral("139"));
    EXPECT_EQ(outils.affichage.distanceTroncon, QStringLiteral("67"));
    EXPECT_EQ(outils.affichage.capTroncon, QStringLiteral("297"));
    // A further left click and release adds nothing to the total.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(600, 100));
    EXPECT_EQ(outils.affichage.totalRoute, QStringLiteral("139"));
    // The legs are drawn in magenta on the picture, halfway along the first.
    const QImage& pixels = image.surface().image();
    bool magenta = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            magenta = magenta || pixels.pixel(245 + dx, 355 + dy) == qRgb(255, 0, 255);
    EXPECT_TRUE(magenta);
}

} // namespace
} // namespace pelmora
