// The sky view opened from the main window (the program's computations, a
// frozen clock): its controls and their start state, its texts in both
// languages, the star list, the choice of a body for the main window, and
// screenshots of the maps.
#include "mainwin/FenetreTest.h"
#include "mainwin/ServicesProgramme.h"
#include "core/Nombres.h"
#include "sky/SourceCielProgramme.h"
#include "sky/widgets/Ciel.h"
#include "windowkit/Cadrans.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

class CielFenetre : public ::testing::Test {
protected:
    // 21:00 UTC on 13 December 2026, from 47°30' N 3°15' W: night, Orion up.
    void demarre(const QDateTime& tu = QDateTime(QDate(2026, 12, 13), QTime(21, 0, 0), Qt::UTC))
    {
        fenetre.horloge.regle(tu);
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T8"), QStringLiteral("47"));
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T9"), QStringLiteral("30"));
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("3"));
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T7"), QStringLiteral("15"));
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Hem"), QStringLiteral("Nord"));
        fenetre.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Lon"), QStringLiteral("Ouest"));
        fenetre.demarre();
        fenetre.donnees->show();
    }
    Ciel* ouvre()
    {
        fenetre.c<QPushButton>("Command13")->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ciel = dynamic_cast<Ciel*>(w); ciel && w->isVisible())
                return ciel;
        return nullptr;
    }
    template <class T> static T* dans(QWidget* w, const char* nom, int index = -1)
    {
        for (T* c : w->findChildren<T*>(QString::fromLatin1(nom))) {
            const QVariant i = c->property("Index");
            if (index < 0 ? !i.isValid() : i.isValid() && i.toInt() == index)
                return c;
        }
        return nullptr;
    }
    // A click on the centre of a box of the map.
    static void clique(Ciel* ciel, const BoiteTwips& boite)
    {
        const PointTwips c = boite.centre();
        QTest::mouseClick(dans<QWidget>(ciel, "Picture1"), Qt::LeftButton, {},
                          QPoint(qRound(c.xTwips / 15), qRound(c.yTwips / 15)));
    }
    // The pointer moved over a widget, no button held.
    static void bouge(QWidget* w, QPoint point)
    {
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(point), QPointF(w->mapToGlobal(point)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &mouvement);
    }
    static QString capture(Ciel* ciel, const char* nom)
    {
        const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/captures");
        QDir().mkpath(dossier);
        const QString chemin = dossier + QLatin1Char('/') + QString::fromLatin1(nom) + QStringLiteral(".png");
        QApplication::processEvents();
        EXPECT_TRUE(ciel->grab().save(chemin));
        return chemin;
    }
    // A navigation star whose label is on the map, above or below the horizon.
    static int etoileVerte(const CarteCiel& carte, bool levee)
    {
        for (const EtoileNavigation& n : EtoilesNavigation) {
            const EtoileCiel& e = carte.Shet(n.index);
            const PointTwips c = e.legende.boite.centre();
            if ((e.hauteurDeg > 1) == levee && std::fabs(e.hauteurDeg) > 1 && c.xTwips > 0 &&
                c.yTwips < carte.cadre().hauteurTwips && carte.cibleEn(c.xTwips, c.yTwips).index == n.index)
                return n.index;
        }
        return 0;
    }

    test::Fenetre fenetre{QSize(1280, 1024), ServicesProgramme()};
};

TEST_F(CielFenetre, OuvertureEtEtatDeDepart)
{
    demarre();
    Ciel* ciel = ouvre();
    ASSERT_NE(ciel, nullptr);
    EXPECT_EQ(ciel->objectName(), QStringLiteral("Ciel"));
    for (const char* nom : {"List1", "Picture1", "HScroll1", "Frame8", "Command1", "Check2", "Frame2", "Label2",
                            "Bayer1", "Bayer2", "PicHE", "Label36", "PicAZ", "Label35", "Command4"})
        EXPECT_NE(dans<QWidget>(ciel, nom), nullptr) << nom;
    EXPECT_EQ(dans<QScrollBar>(ciel, "HScroll1")->value(), 0);
    EXPECT_TRUE(dans<QRadioButton>(ciel, "Option1", 1)->isChecked());
    EXPECT_TRUE(dans<QCheckBox>(ciel, "Check2")->isChecked());
    auto* timer = ciel->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_EQ(dans<QPushButton>(ciel, "Command1")->text(), QStringLiteral("Rafraichir"));
    EXPECT_EQ(dans<QRadioButton>(ciel, "Option1", 0)->text(), QStringLiteral("Equatoriale"));
    // The night sky: the star list holds the stars drawn, in catalogue order.
    EXPECT_EQ(ciel->carte().couleurCiel(), CouleurCielNuit);
    auto* liste = dans<QListWidget>(ciel, "List1");
    EXPECT_EQ(liste->count(), ciel->carte().List1().size());
    EXPECT_GT(liste->count(), 30);
    // The map fills its picture, sized from the window.
    EXPECT_EQ(ciel->imageCarte().size(), dans<QWidget>(ciel, "Picture1")->size());

    // Unticking the box stops the refresh; ticking starts it again.
    auto* boite = dans<QCheckBox>(ciel, "Check2");
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, boite->height() / 2));
    EXPECT_FALSE(timer->isActive());
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, boite->height() / 2));
    EXPECT_TRUE(timer->isActive());
    // Any key typed on the box sets the timer from the box at its release
    // (the release of a key pressed elsewhere, the Tab that brought the
    // focus, is no gesture of the box's).
    boite->setChecked(false);   // changed from code: no handler runs
    EXPECT_TRUE(timer->isActive());
    QTest::keyRelease(boite, Qt::Key_Tab);
    EXPECT_TRUE(timer->isActive());
    QTest::keyClick(boite, Qt::Key_A);
    EXPECT_FALSE(timer->isActive());

    // "Fermer" unloads the window; the next opening starts afresh.
    dans<QScrollBar>(ciel, "HScroll1")->setValue(120);
    dans<QPushButton>(ciel, "Command4")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ciel* nouveau = ouvre();
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(dans<QScrollBar>(nouveau, "HScroll1")->value(), 0);
}

TEST_F(CielFenetre, ListeEtCadransEtRafraichissement)
{
    demarre();
    Ciel* ciel = ouvre();
    auto* liste = dans<QListWidget>(ciel, "List1");
    const int i = static_cast<int>(ciel->carte().List1().indexOf(QStringLiteral("Sirius")));
    ASSERT_GE(i, 0);
    liste->setCurrentRow(i);
    EXPECT_EQ(dans<QLabel>(ciel, "Label2")->text(), QStringLiteral("Sirius"));
    EXPECT_EQ(dans<QLabel>(ciel, "Bayer1")->text(), QStringLiteral("α"));
    EXPECT_EQ(dans<QLabel>(ciel, "Bayer2")->text(), QStringLiteral("CMa"));
    EXPECT_TRUE(dans<QLabel>(ciel, "Label35")->text().contains(QStringLiteral(" °")));
    EXPECT_FALSE(dans<QWidget>(ciel, "PicAZ")->isHidden());
    // The sky view's altitude marks are arcs (the main window's are circles).
    EXPECT_EQ(dans<SurfaceCadran>(ciel, "PicHE")->marques(), MarquesHauteur::Arcs);

    // An hour later Sirius has moved; "Rafraichir" keeps it chosen by name.
    fenetre.horloge.avance(3600 * 1000);
    const PointTwips avant = ciel->carte().Shet(136).centre;
    dans<QPushButton>(ciel, "Command1")->click();
    EXPECT_NE(ciel->carte().Shet(136).centre.xTwips, avant.xTwips);
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("Sirius"));
    EXPECT_EQ(ciel->carte().Shet(136).couleur, CouleurSurlignage);

    // The equatorial map hides the dials.
    dans<QRadioButton>(ciel, "Option1", 0)->click();
    EXPECT_FALSE(ciel->carte().cadre().horizontale);
    liste->setCurrentRow(0);
    EXPECT_TRUE(dans<QWidget>(ciel, "PicAZ")->isHidden());
    EXPECT_TRUE(dans<QWidget>(ciel, "Label36")->isHidden());
}

TEST_F(CielFenetre, ChoixDuSoleilDeLaLuneDUnePlanete)
{
    demarre(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC));
    Ciel* ciel = ouvre();
    ASSERT_EQ(ciel->carte().couleurCiel(), CouleurCielJour);
    clique(ciel, ciel->carte().SOL().boite);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 0)->isChecked());
    EXPECT_FALSE(fenetre.c<QLabel>("ImAstre", 0)->isHidden());
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option6", 1)->isChecked());   // lower limb for the Sun

    ciel->clicCarte(ciel->carte().Lune().boite.centre().xTwips, ciel->carte().Lune().boite.centre().yTwips);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 1)->isChecked());
    EXPECT_FALSE(fenetre.c<QLabel>("ImAstre", 1)->isHidden());

    const BoiteTwips jupiter = ciel->carte().Shapla(2).legende.boite;
    ciel->clicCarte(jupiter.centre().xTwips, jupiter.centre().yTwips);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 2)->isChecked());
    EXPECT_EQ(fenetre.c<QComboBox>("Combo7")->currentText(), QStringLiteral("Jupiter"));
    EXPECT_FALSE(fenetre.c<QComboBox>("Combo7")->isHidden());
    EXPECT_TRUE(fenetre.donnees->isVisible());
}

TEST_F(CielFenetre, ChoixDUneEtoileVerte)
{
    demarre();
    Ciel* ciel = ouvre();
    // A navigation star above the horizon now and at the sight's instant
    // (the sight fields hold the same instant): chosen among the visible stars.
    const int levee = etoileVerte(ciel->carte(), true);
    ASSERT_GT(levee, 0);
    const QString nom = ciel->carte().Shet(levee).nom;
    const int bips = fenetre.messages.bips;
    clique(ciel, ciel->carte().Shet(levee).legende.boite);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 3)->isChecked());
    EXPECT_TRUE(fenetre.c<QCheckBox>("Check3")->isChecked());
    EXPECT_EQ(fenetre.c<QComboBox>("Combo8")->currentText(), nom);
    EXPECT_EQ(fenetre.c<QComboBox>("Combo6")->currentIndex(), levee - 1);
    EXPECT_EQ(fenetre.messages.bips, bips + 1);

    // A navigation star below the horizon, clicked on the equatorial map
    // (its label reads three blanks): chosen from the whole catalogue, never
    // leaving the previous star chosen.
    dans<QRadioButton>(ciel, "Option1", 0)->click();
    const int couchee = etoileVerte(ciel->carte(), false);
    ASSERT_GT(couchee, 0);
    clique(ciel, ciel->carte().Shet(couchee).legende.boite);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 3)->isChecked());
    EXPECT_FALSE(fenetre.c<QCheckBox>("Check3")->isChecked());
    EXPECT_FALSE(fenetre.c<QComboBox>("Combo6")->isHidden());
    EXPECT_TRUE(fenetre.c<QComboBox>("Combo8")->isHidden());
    EXPECT_EQ(fenetre.c<QComboBox>("Combo6")->currentIndex(), couchee - 1);
    EXPECT_EQ(fenetre.c<QComboBox>("Combo6")->currentText(), ciel->carte().Shet(couchee).nom);
    EXPECT_TRUE(fenetre.messages.affichages.isEmpty());

    // A white star's label chooses nothing.
    fenetre.c<QRadioButton>("Option7", 0)->setChecked(true);
    const int adara = 4;
    ciel->clicCarte(ciel->carte().Shet(adara).legende.boite.centre().xTwips,
                    ciel->carte().Shet(adara).legende.boite.centre().yTwips);
    EXPECT_TRUE(fenetre.c<QRadioButton>("Option7", 0)->isChecked());
}

// Over the map itself, through the pointer: the readouts follow it; a
// green star the main window cannot take is refused with message 90.
TEST_F(CielFenetre, PointeurEtEtoileRefusee)
{
    demarre();
    Ciel* ciel = ouvre();
    auto* carte = dans<QWidget>(ciel, "Picture1");
    const BoiteTwips rigel = ciel->carte().Shet(121).legende.boite;
    bouge(carte, QPoint(qRound(rigel.centre().xTwips / 15), qRound(rigel.centre().yTwips / 15)));
    EXPECT_EQ(dans<QLabel>(ciel, "Label2")->text(), QStringLiteral("Rigel"));
    EXPECT_EQ(dans<QLabel>(ciel, "Bayer1")->text(), QStringLiteral("β"));
    EXPECT_EQ(dans<QLabel>(ciel, "Bayer2")->text(), QStringLiteral("Ori"));
    const AzimutHauteur attendu = pointVersAzimutHauteur(ciel->carte().cadre(), ciel->carte().Shet(121).centre.xTwips,
                                                         ciel->carte().Shet(121).centre.yTwips);
    EXPECT_TRUE(dans<QLabel>(ciel, "Label35")->text().contains(FormatNombre(attendu.azimutDeg, QStringLiteral("##0.00"))));
    QPoint nu(5, 5);   // a point of the bare map
    while (ciel->carte().cibleEn(nu.x() * 15.0, nu.y() * 15.0).genre != CibleCiel::Genre::Carte)
        nu += QPoint(7, 3);
    bouge(carte, nu);
    EXPECT_EQ(dans<QLabel>(ciel, "Label2")->text(), QString());

    // A main window whose star list holds only the stars with a name up to
    // Rigel's entry minus one cannot take Rigel.
    class SansRigel final : public FenetreVisee {
    public:
        LieuEstime positionEstimee() const override { return {47.5f, 3.25f}; }
        void choisitTypeAstre(int) override {}
        void SelAstre(int) override {}
        QStringList planetes() const override { return {}; }
        void choisitPlanete(int) override {}
        QStringList etoilesVisibles() const override { return {}; }
        void choisitEtoileVisible(int) override {}
        void cocheVisible(bool) override {}
        void Check3_MouseUp() override {}
        bool ChoisitEtoileCatalogue(int index) override { return index < 121; }
        void montre() override {}
    } visee;
    Ciel seul(fenetre.horloge, visee, std::make_shared<SourceCielProgramme>(std::make_shared<const CatalogueEtoiles>()),
              fenetre.donnees->tableMessages(), fenetre.messages, fenetre.donnees->LangFile(),
              QString::fromUtf8(PELMORA_SOURCE_DIR "/data"), {});
    seul.Form_Load();
    const PointTwips c = seul.carte().Shet(121).legende.boite.centre();
    seul.clicCarte(c.xTwips, c.yTwips);
    ASSERT_EQ(fenetre.messages.affichages.size(), 1);
    EXPECT_EQ(fenetre.messages.affichages.front().texte,
              QStringLiteral("L'étoile « Rigel » ne peut pas être choisie pour la visée : la liste des étoiles de la "
                             "fenêtre principale ne la contient pas."));
}

// Screenshots of the maps at frozen instants, in both languages, written to
// the build's bin/captures folder for a person to look at.
TEST_F(CielFenetre, Captures)
{
    demarre(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC));
    Ciel* ciel = ouvre();
    ciel->resize(1400, 860);
    QApplication::processEvents();
    capture(ciel, "ciel_horizontale_jour_fr");

    fenetre.horloge.regle(QDateTime(QDate(2026, 12, 13), QTime(21, 0, 0), Qt::UTC));
    dans<QPushButton>(ciel, "Command1")->click();
    capture(ciel, "ciel_horizontale_nuit_fr");
    // Orion lit up under the pointer.
    const BoiteTwips rigel = ciel->carte().Shet(121).legende.boite;
    bouge(dans<QWidget>(ciel, "Picture1"), QPoint(qRound(rigel.centre().xTwips / 15), qRound(rigel.centre().yTwips / 15)));
    EXPECT_EQ(ciel->carte().Shet(43).couleur, CouleurSurlignage);   // Betelgeuse
    capture(ciel, "ciel_orion_fr");
    dans<QRadioButton>(ciel, "Option1", 0)->click();
    capture(ciel, "ciel_equatoriale_fr");
    dans<QPushButton>(ciel, "Command4")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fenetre.donnees->Image10_Click(1);
    ciel = ouvre();
    ciel->resize(1400, 860);
    QApplication::processEvents();
    EXPECT_EQ(dans<QPushButton>(ciel, "Command1")->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(dans<QRadioButton>(ciel, "Option1", 1)->text(), QStringLiteral("Horizontal"));
    capture(ciel, "ciel_horizontale_nuit_en");
    dans<QScrollBar>(ciel, "HScroll1")->setValue(100);
    ciel->Picture1_MouseMove(ciel->carte().Shet(121).legende.boite.centre().xTwips,
                             ciel->carte().Shet(121).legende.boite.centre().yTwips);
    capture(ciel, "ciel_orion_en");
    dans<QRadioButton>(ciel, "Option1", 0)->click();
    capture(ciel, "ciel_equatoriale_en");
    fenetre.horloge.regle(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC));
    dans<QRadioButton>(ciel, "Option1", 1)->click();
    capture(ciel, "ciel_horizontale_jour_en");
}

} // namespace
} // namespace pelmora
