// A whole running fix through the main window, with the program's own Sun
// reduction and plotting sheet: a morning Sun line stored in slot 1, the run
// to noon by dead reckoning, the point picked up and the noon Sun line
// computed from it, the point shown again by the panel's "Calcul", and the
// morning line transported to it. A
// screenshot goes to $PELMORA_CAPTURES when it is set.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/ServicesProgramme.h"

namespace pelmora::test {
namespace {

struct PointCourant : ::testing::Test {
    void SetUp() override
    {
        ServicesDonnees services = ServicesProgramme();
        carte = std::make_shared<CarteFeuille>();
        services.carte = carte;
        f = std::make_unique<Fenetre>(QSize(1280, 1024), services);
        d = &f->demarre();
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        f->c<QRadioButton>("Option4", 0)->setChecked(true);   // seconds of arc
    }
    QLineEdit* champ(const char* nom, int index = -1) { return f->c<QLineEdit>(nom, index); }
    void texte(const char* nom, const QString& t, int index = -1) { champ(nom, index)->setText(t); }
    // The sextant reading Hs, degrees, into its three fields.
    void sextant(double hsDeg)
    {
        const long secondes = std::lround(hsDeg * 3600);
        texte("Text13", QString::number(secondes / 3600));
        texte("Text12", QStringLiteral("%1").arg(secondes / 60 % 60, 2, 10, QLatin1Char('0')));
        texte("Text25", QStringLiteral("%1").arg(secondes % 60, 2, 10, QLatin1Char('0')));
    }
    // "Calcul" with a reading that gives about the intercept wanted: a first
    // reading, then corrected by the intercept it gave, until it is within
    // a tenth of a mile.
    void calculAvecIntercept(double hsDeg, double interceptVoulu)
    {
        for (int essai = 0; essai < 5; ++essai) {
            sextant(hsDeg);
            f->c<QPushButton>("Command2")->click();
            if (std::fabs(d->Intercept() - interceptVoulu) < 0.05)
                return;
            hsDeg += (interceptVoulu - d->Intercept()) / 60;
        }
    }
    int pixels(QRgb couleur) const
    {
        const QImage& im = carte->image()->surface().image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) == couleur ? 1 : 0;
        return n;
    }

    std::shared_ptr<CarteFeuille> carte;
    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
};

TEST_F(PointCourant, DroiteDuMatinTransporteeALaMeridienne)
{
    // Morning: 13 December 2026, 09:30:00 UT, estimated 47°30' N 4°00' W,
    // height of eye 2.5 m; the Sun about 11° high in the south-east.
    texte("TDate", QStringLiteral("13"), 0);
    texte("TDate", QStringLiteral("12"), 1);
    texte("TDate", QStringLiteral("2026"), 2);
    texte("Text3", QStringLiteral("09"));
    texte("Text4", QStringLiteral("30"));
    texte("Text5", QStringLiteral("00"));
    texte("Text8", QStringLiteral("47"));
    texte("Text9", QStringLiteral("30"));
    f->c<QRadioButton>("OptN", 0)->setChecked(true);
    texte("Text6", QStringLiteral("04"));
    texte("Text7", QStringLiteral("00"));
    f->c<QRadioButton>("OptE", 1)->setChecked(true);
    texte("Text10", QStringLiteral("2,5"));
    texte("Text11", QStringLiteral("0"));
    calculAvecIntercept(11.0, 3.0);
    const float ZnMatin = d->Zn();
    EXPECT_GT(ZnMatin, 120.0f);
    EXPECT_LT(ZnMatin, 160.0f);
    EXPECT_NEAR(d->Intercept(), 3.0, 0.1);

    // Stored in slot 1.
    f->c<QPushButton>("Command23")->click();
    f->c<QRadioButton>("Option1", 0)->setChecked(true);
    f->c<QPushButton>("Droite", 0)->click();
    EXPECT_EQ(f->c<QLabel>("LHeure", 0)->text(), QStringLiteral("09:30:00"));

    // The run: 09:30 to 12:00 on 270 at 6 knots, 15 miles.
    f->c<QPushButton>("Command22")->click();
    EXPECT_EQ(f->c<QComboBox>("Combo1")->currentText(), QStringLiteral("09"));
    f->c<QComboBox>("Combo3")->setEditText(QStringLiteral("12"));
    f->c<QComboBox>("Combo4")->setEditText(QStringLiteral("00"));
    texte("Text1", QStringLiteral("270"));
    champ("Text2")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(champ("Text2"), QStringLiteral("6"));
    EXPECT_EQ(champ("Text15")->text(), QStringLiteral("15"));
    // 15 miles west at 47°30' N: 15 / cos 47.5° = 22.2' of longitude.
    EXPECT_EQ(f->c<QLabel>("LabLatEst")->text(), QStringLiteral("N47.30"));
    EXPECT_EQ(f->c<QLabel>("LabLonEst")->text(), QStringLiteral("W004.22"));

    // Noon: the dead-reckoning position into the sight, the Sun near the meridian.
    QTest::mouseClick(f->c<QLabel>("LabLatEst"), Qt::LeftButton);
    EXPECT_EQ(champ("Text7")->text(), QStringLiteral("22"));
    texte("Text3", QStringLiteral("12"));
    texte("Text4", QStringLiteral("00"));
    calculAvecIntercept(19.0, -2.0);
    const float ZnMidi = d->Zn();
    EXPECT_GT(ZnMidi, 170.0f);
    EXPECT_LT(ZnMidi, 200.0f);

    // The pick-up took the point off its boxes and the transport to it away;
    // the panel's "Calcul", a run of no length now (12:00 to 12:00), shows
    // the point kept and gives the transport back.
    EXPECT_EQ(f->c<QLabel>("LabLatEst")->text(), QString());
    EXPECT_FALSE(f->c<QRadioButton>("Option1", 4)->isEnabled());
    f->c<QPushButton>("Command15")->click();
    EXPECT_EQ(f->c<QLabel>("LabLatEst")->text(), QStringLiteral("N47.30"));
    EXPECT_EQ(f->c<QLabel>("LabLonEst")->text(), QStringLiteral("W004.22"));

    // The morning line carried to the dead-reckoning point.
    const int vertsAvant = pixels(qRgb(0, 128, 0));
    QTest::mouseClick(f->c<QRadioButton>("Option1", 4), Qt::LeftButton);
    ASSERT_TRUE(f->c<QRadioButton>("Option1", 4)->isChecked());
    f->c<QPushButton>("Droite", 0)->click();
    EXPECT_TRUE(f->messages.affichages.isEmpty());
    EXPECT_GT(pixels(qRgb(0, 128, 0)), vertsAvant + 300);

    // A zoom in: the noon line and the transported morning line come back.
    f->c<QScrollBar>("HScroll1")->setValue(800);
    EXPECT_GT(pixels(qRgb(0, 128, 0)), 300);   // the morning line, transported
    EXPECT_GT(pixels(qRgb(255, 0, 0)), 300);   // the noon line and the run
    EXPECT_FLOAT_EQ(d->LatCentre(), 47.5f);

    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    if (!dossier.isEmpty())
        d->grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/fenetre-point-courant.png"));
}

} // namespace
} // namespace pelmora::test
