// The chart in a window: the mouse tools' texts reach the window's controls
// of the same names, and a sheet sets the axis captions.
#include "chart/widgets/CarteFeuille.h"

#include "OutilsTest.h"

#include <QLabel>
#include <QListWidget>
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
        for (const char* nom : {"LabLon", "LabLat", "Label56", "Label15", "Label17"})
            (new QLabel(&fenetre))->setObjectName(QString::fromLatin1(nom));
        image = static_cast<ImageCarte*>(carte.creeImage1(&fenetre));
        image->setGeometry(50, 50, 1000, 600);
        LabC = new QLabel(image);
        LabC->setObjectName(QStringLiteral("LabC"));
        LabC->hide();
        Frame1 = new QWidget(image);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        Frame1->hide();
        List1 = new QListWidget(Frame1);
        List1->setObjectName(QStringLiteral("List1"));
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

        DroiteCourante droite{10.0f, 60.0f, 90.0f, 2.5f};
        droite.degresLatitude = QStringLiteral("10");
        droite.minutesLatitude = QStringLiteral("00");
        droite.nord = false;
        droite.degresLongitude = QStringLiteral("60");
        droite.minutesLongitude = QStringLiteral("00");
        droite.est = true;
        droite.type = TypeAstre::Etoile;
        droite.latEstimeeDeg = -10.0f;
        droite.lonEstimeeDeg = -60.0f;
        carte.TraceDroites(droite, 200.0);
    }
    QLabel* label(const char* nom) const { return fenetre.findChild<QLabel*>(QString::fromLatin1(nom)); }

    QWidget fenetre;
    CarteFeuille carte;
    ImageCarte* image = nullptr;
    QLabel* LabC = nullptr;
    QWidget* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
};

TEST_F(CarteDansFenetre, LesOutilsRemplissentLesControlesDeLaFenetre)
{
    EXPECT_EQ(label("LabLon")->text(), QStringLiteral("L O N G I T U D E   E S T"));
    EXPECT_TRUE(label("LabLat")->text().endsWith(QStringLiteral("D")));
    EXPECT_EQ(carte.carte()->cadre().latCentreDeg, -10.0f);

    OutilsCarte& outils = carte.carte()->outils();
    outils.PU_Coord_Click();
    outils.PU_Distance_Click();
    carte.appliqueOutils();
    EXPECT_TRUE(Frame1->isVisible());
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);

    QTest::mouseMove(image, QPoint(500, 300));
    EXPECT_TRUE(LabC->isVisible());
    EXPECT_EQ(LabC->text(), QStringLiteral("S10.00   E60.00"));
    // Left of the middle the readout stands to the right of the cursor.
    QTest::mouseMove(image, QPoint(400, 200));
    EXPECT_EQ(LabC->x(), 433);   // (400 x 15 + 15000 / 30) / 15
    EXPECT_EQ(LabC->y(), 195);   // (200 x 15 - 80) / 15

    // 60 miles due south at 3 pixels a mile.
    QTest::mousePress(image, Qt::RightButton, {}, QPoint(500, 300));
    QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(500, 300));
    QTest::mouseMove(image, QPoint(500, 480));
    QTest::mousePress(image, Qt::RightButton, {}, QPoint(500, 480));
    QTest::mouseRelease(image, Qt::RightButton, {}, QPoint(500, 480));
    EXPECT_EQ(label("Label56")->text(), QStringLiteral("60"));
    EXPECT_EQ(label("Label17")->text(), QStringLiteral("180"));
    EXPECT_EQ(label("Label15")->text(), QStringLiteral("60"));
    ASSERT_EQ(List1->count(), 1);
    EXPECT_EQ(List1->item(0)->text(), QString::fromUtf8(" 060  :  060  :  180 °"));
    EXPECT_EQ(LabC->text(), QStringLiteral("S11.00   E60.00"));

    outils.Command19_Click();
    carte.appliqueOutils();
    EXPECT_EQ(List1->count(), 0);
    outils.PU_Distance_Click();
    carte.appliqueOutils();
    EXPECT_FALSE(Frame1->isVisible());
    EXPECT_NE(image->cursor().shape(), Qt::CrossCursor);
}

} // namespace
} // namespace pelmora
