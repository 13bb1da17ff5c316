// The window with the program's own services: the reductions, the star
// catalogue and the Moon limb suggestion from the computation libraries.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

#include "FenetreTest.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "stars/Etoiles.h"
#include "reduction/PositionsDirectes.h"
#include "reduction/TextesReduction.h"
#include "core/LectureVisee.h"
#include "mainwin/ServicesProgramme.h"

namespace pelmora::test {
namespace {

struct Programme : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<Fenetre>(QSize(1280, 1024), ServicesProgramme());
        d = &f->demarre();
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }
    void tape(const char* nom, const char* texte, int index = -1)
    {
        QLineEdit* c = f->c<QLineEdit>(nom, index);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, QString::fromUtf8(texte));
        QTest::keyClick(c, Qt::Key_Tab);
    }
    void clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    bool gras(int i) { return f->c<QRadioButton>("Option6", i)->font().bold(); }

    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
};

// A Sun, a planet and a star sight typed into the fields and computed with "Calcul"
// give what the reduction gives when called directly with the same sight.
TEST_F(Programme, CalculEgaleLaReductionAppeleeDirectement)
{
    CatalogueEtoiles catalogue;
    EXPECT_EQ(f->c<QComboBox>("Combo6")->count(), NombreEtoilesNommees);
    EXPECT_EQ(f->c<QComboBox>("Combo6")->itemText(0), QStringLiteral("Acamar"));
    EXPECT_EQ(f->c<QComboBox>("Combo6")->itemText(NombreEtoilesNommees - 1), QStringLiteral("Zuben Elschemali"));
    for (const int type : {0, 2, 3}) {
        SCOPED_TRACE(type);
        tape("TDate", "21", 0);
        tape("TDate", "6", 1);
        tape("TDate", "2026", 2);
        tape("Text3", "16");
        tape("Text4", "30");
        tape("Text5", "0");
        tape("Text8", "47");
        tape("Text9", "30");
        clique(f->c<QRadioButton>("OptN", 0));
        tape("Text6", "3");
        tape("Text7", "15");
        tape("Text10", "2.5");
        tape("Text11", "-1");
        tape("Text13", "42");
        tape("Text12", "17");
        tape("Text25", "3");
        clique(f->c<QRadioButton>("Option7", type));
        if (type == 3) {
            clique(f->c<QCheckBox>("Check3"));
            f->c<QComboBox>("Combo6")->setCurrentIndex(0);   // the first catalogue entry
        }
        if (type == 2)
            f->c<QComboBox>("Combo7")->setCurrentIndex(1);   // Mars
        clique(f->c<QPushButton>("Command2"));

        // The fields as the checks leave them.
        ChampsVisee v;
        v.jour = QStringLiteral("21");
        v.mois = QStringLiteral("06");
        v.annee = QStringLiteral("2026");
        v.heure = QStringLiteral("16");
        v.minute = QStringLiteral("30");
        v.seconde = QStringLiteral("00");
        v.degresLatitude = QStringLiteral("47");
        v.minutesLatitude = QStringLiteral("30");
        v.degresLongitude = QStringLiteral("03");
        v.minutesLongitude = QStringLiteral("15");
        v.degresSextant = QStringLiteral("42");
        v.minutesSextant = QStringLiteral("17");
        v.fractionSextant = QStringLiteral("30");
        v.hauteurOeil = QStringLiteral("2,5");
        v.collimation = QStringLiteral("-1,0");
        v.bord = type == 0 ? Bord::Inferieur : Bord::Centre;
        v.type = static_cast<TypeAstre>(type);
        v.etoile = type == 3 ? catalogue.fiche(1).nom : QString();
        v.indexPlanete = type == 2 ? 1 : -1;
        const Visee lue = LitVisee(v);
        EXPECT_EQ(lue.latEstimeeDeg, 47.5f);
        EXPECT_EQ(lue.lonEstimeeDeg, 3.25f);
        const ResultatReduction direct = type == 0   ? Calcul_DroiteSOL(lue)
                                         : type == 2 ? Calcul_DroitePLA(lue)
                                                     : Calcul_DroiteSTAR(lue, catalogue);
        ASSERT_TRUE(direct.droite.existe);
        EXPECT_EQ(d->Zn(), direct.droite.ZnDeg);
        EXPECT_EQ(d->Intercept(), direct.droite.InterceptMilles);
        EXPECT_EQ(d->Hc(), static_cast<float>(direct.hauteurCalculeeDeg));
        const DetailsReduction details = DetailsReductionAstre(lue.type, direct, d->tableMessages());
        EXPECT_EQ(f->c<QLabel>("Affichage_Azimuth")->text(), details.azimut);
        EXPECT_EQ(f->c<QLabel>("Affichage_Intercept")->text(), details.intercept);
        for (int k = 0; k < NombreLignesDetail; ++k)
            EXPECT_EQ(f->c<QLabel>("Label70", k)->text(), details.lignes[k]) << k;
        // Only a body below the horizon is worth a word.
        ASSERT_EQ(f->messages.affichages.size(), direct.sousHorizon ? 1 : 0);
        if (direct.sousHorizon)
            EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QStringLiteral("Hauteur calculée -")));
        f->messages.affichages.clear();
    }
}

// A Sun sight typed with the wrong half of the day (00:00 UT in place of
// 12:00, at 51 deg 30' N on the December solstice: the Sun near its lower
// culmination, about 62 deg below the horizon): the line is reduced and shown,
// and the navigator is told to check the time, date and position.
TEST_F(Programme, AstreSousLHorizonSignale)
{
    for (const auto& [nom, texte, index] :
         {std::tuple{"TDate", "21", 0}, {"TDate", "12", 1}, {"TDate", "2025", 2}, {"Text3", "0", -1}, {"Text4", "0", -1},
          {"Text5", "0", -1}, {"Text8", "51", -1}, {"Text9", "30", -1}, {"Text6", "0", -1}, {"Text7", "0", -1},
          {"Text10", "2.5", -1}, {"Text11", "0", -1}, {"Text13", "15", -1}, {"Text12", "0", -1}})
        tape(nom, texte, index);
    clique(f->c<QRadioButton>("OptN", 0));
    clique(f->c<QPushButton>("Command2"));
    EXPECT_FALSE(f->c<QLabel>("Affichage_Intercept")->text().isEmpty());
    EXPECT_LT(d->Hc(), -61.5f);
    ASSERT_EQ(f->messages.affichages.size(), 1);
    EXPECT_EQ(f->messages.affichages[0].icone, IconeMessage::Exclamation);
    EXPECT_TRUE(f->messages.affichages[0].texte.startsWith(QStringLiteral("Hauteur calculée -61° 5")))
        << f->messages.affichages[0].texte.toStdString();
    EXPECT_TRUE(f->messages.affichages[0].texte.contains(QStringLiteral("vérifiez l'heure, la date et la position")));
    // At noon the Sun is up (about 15 deg): nothing to say.
    tape("Text3", "12");
    clique(f->c<QPushButton>("Command2"));
    EXPECT_GT(d->Hc(), 14.0f);
    EXPECT_EQ(f->messages.affichages.size(), 1);
}

// Near the full Moon of 24 December 2026 (U.S. Naval Observatory, Phases
// of the Moon 2026: full Moon 24 Dec) the Moon stands opposite the Sun: at
// 12 h UT on the Greenwich meridian at the equator the Sun is high and the
// Moon below the horizon, at 0 h UT the reverse.
TEST_F(Programme, BordDeLuneSelonLeSoleilEtLaLune)
{
    tape("TDate", "24", 0);
    tape("TDate", "12", 1);
    tape("TDate", "2026", 2);
    tape("Text8", "0");
    tape("Text6", "0");
    tape("Text4", "0");
    tape("Text5", "0");
    clique(f->c<QRadioButton>("Option7", 1));
    tape("Text3", "12");
    EXPECT_TRUE(gras(0));
    EXPECT_FALSE(gras(1));
    tape("Text3", "0");
    EXPECT_TRUE(gras(1));
    EXPECT_FALSE(gras(0));
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// The Sun panel, shown by its toolbar button, shows the live position of the
// chosen body as the live-position routine gives it; the title bar carries
// the UTC time.
TEST_F(Programme, PanneauDePositionEtTitre)
{
    tape("Text8", "47");
    clique(f->c<QRadioButton>("OptN", 0));
    tape("Text6", "3");
    f->c<QPushButton>("Command7")->click();
    EXPECT_TRUE(f->c<QWidget>("Frame8")->isVisible());
    const PositionDirecte direct = PosSoleil(f->horloge, 47.0f, 3.0f);
    EXPECT_EQ(f->c<QLabel>("Label64")->text(), LegendePosition(direct, d->tableMessages()));
    EXPECT_TRUE(f->c<QLabel>("Label35")->text().startsWith(d->MSG(21)));
    EXPECT_TRUE(d->windowTitle().contains(QStringLiteral("14:05:09   GMT"))) << d->windowTitle().toStdString();
    f->c<QPushButton>("Command7")->click();
    EXPECT_FALSE(f->c<QWidget>("Frame8")->isVisible());
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// Choosing the stars lists the navigation stars above the horizon; picking
// one of them picks it in the catalogue, with its Bayer letter.
TEST_F(Programme, EtoilesVisiblesVersLeCatalogue)
{
    tape("Text8", "47");
    clique(f->c<QRadioButton>("OptN", 0));
    clique(f->c<QRadioButton>("Option7", 3));
    QComboBox* visibles = f->c<QComboBox>("Combo8");
    ASSERT_GT(visibles->count(), 0);
    EXPECT_EQ(f->messages.bips, 1);
    CatalogueEtoiles catalogue;
    for (int i = 0; i < visibles->count(); ++i) {
        SCOPED_TRACE(visibles->itemText(i).toStdString());
        const auto index = catalogue.indexDuNom(visibles->itemText(i));
        ASSERT_TRUE(index.has_value());
        EXPECT_NE(catalogue.etoileNavigation(*index), nullptr);
    }
    visibles->setCurrentIndex(0);
    const int index = *catalogue.indexDuNom(visibles->itemText(0));
    EXPECT_EQ(f->c<QComboBox>("Combo6")->currentIndex(), index - 1);
    EXPECT_EQ(f->c<QLabel>("Bayer2")->text(), catalogue.fiche(index).bayer.mid(1).trimmed());
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// The number a dial's label shows after its message: "Azimut : 123,45 °".
double valeurCadran(const QLabel* label, const QString& message)
{
    QString texte = label->text();
    EXPECT_TRUE(texte.startsWith(message)) << texte.toStdString();
    texte = texte.mid(message.size());
    texte.chop(2);   // " °"
    return texte.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The position panel shows a star where "Calcul" reduces it at the same
// instant (the sight's time is the clock's since the start-up): the same
// place of date, altitude and azimuth to the dials' hundredth of a degree.
// Dubhe low in the north-east, Vega high in the south-west.
TEST_F(Programme, PanneauDePositionEtoileCommeLeCalcul)
{
    for (const auto& [nom, texte, index] :
         {std::tuple{"Text8", "47", -1}, {"Text9", "30", -1}, {"Text6", "3", -1}, {"Text7", "30", -1},
          {"Text10", "2.5", -1}, {"Text11", "0", -1}, {"Text13", "40", -1}, {"Text12", "0", -1}})
        tape(nom, texte, index);
    clique(f->c<QRadioButton>("OptN", 0));
    f->c<QPushButton>("Command7")->click();
    ASSERT_TRUE(f->c<QWidget>("Frame8")->isVisible());
    clique(f->c<QRadioButton>("Option7", 3));
    clique(f->c<QCheckBox>("Check3"));   // the whole catalogue
    QComboBox* Combo6 = f->c<QComboBox>("Combo6");
    ASSERT_TRUE(Combo6->isVisible());
    CatalogueEtoiles catalogue;
    for (const char* nom : {"Dubhe", "Vega"}) {
        SCOPED_TRACE(nom);
        Combo6->setCurrentIndex(*catalogue.indexDuNom(QString::fromLatin1(nom)) - 1);
        EXPECT_EQ(f->c<QLabel>("Label64")->text(), QString::fromLatin1(nom));
        const double znPanneau = valeurCadran(f->c<QLabel>("Label35"), d->MSG(21));
        const double hcPanneau = valeurCadran(f->c<QLabel>("Label36"), d->MSG(22));
        clique(f->c<QPushButton>("Command2"));
        EXPECT_NEAR(znPanneau, d->Zn(), 0.01);
        EXPECT_NEAR(hcPanneau, d->Hc(), 0.01);
        EXPECT_GT(d->Hc(), 5.0f);
    }
    EXPECT_TRUE(f->messages.affichages.isEmpty());
}

// An altitude just below the horizon keeps its 0 before the decimal comma:
// "Hauteur : -0,31 °", never "-,31". At the North Pole the Sun's altitude is
// its declination: on 2026 March 19 at 20:00 UT, the day before the
// equinox, -0.307° by the Astronomical Almanac's low-precision formulas for
// the Sun (section C, good to 0.01°), worked by hand.
TEST_F(Programme, PanneauDePositionZeroAvantLaVirgule)
{
    f->horloge.regle(QDateTime(QDate(2026, 3, 19), QTime(20, 0, 0), Qt::UTC));
    for (const auto& [nom, texte] : {std::pair{"Text8", "90"}, {"Text9", "0"}, {"Text6", "0"}, {"Text7", "0"}})
        tape(nom, texte);
    clique(f->c<QRadioButton>("OptN", 0));
    f->c<QPushButton>("Command7")->click();
    ASSERT_TRUE(f->c<QWidget>("Frame8")->isVisible());
    const QString hauteur = f->c<QLabel>("Label36")->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Hauteur : -0,\\d\\d °$")).match(hauteur).hasMatch())
        << hauteur.toStdString();
    EXPECT_NEAR(valeurCadran(f->c<QLabel>("Label36"), d->MSG(22)), -0.307, 0.02);
}

} // namespace
} // namespace pelmora::test
