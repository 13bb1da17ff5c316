// The program as app/main.cpp puts it together (Assemblage), on a frozen
// clock, an in-memory settings store, scripted boxes, desktop and printer:
// every button of the toolbar once, left to right, each doing its work
// through the real windows wired to it.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "chart/widgets/CarteFeuille.h"
#include "dialogs/AideProgramme.h"
#include "dialogs/ChoixFichierFSelect.h"
#include "dialogs/Impression.h"
#include "dialogs/ImpressionProgramme.h"
#include "mainwin/Assemblage.h"
#include "mainwin/Donnees.h"
#include "platform/Bureau.h"
#include "platform/Horloge.h"
#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "windowkit/ChargeLangue.h"

namespace pelmora {
namespace {

struct Plateforme {
    HorlogeFigee horloge{QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC)};
    ReglagesMemoire reglages;
    MessagesScriptes messages;
    BureauScripte bureau;
    ImprimanteScriptee imprimante;
};

// The program put together on platform P, the estimated position stored
// as 47° Minutes N, 3° Minutes W, the height of eye 2,5 m, no index
// correction.
std::unique_ptr<Assemblage> programmeSur(Plateforme& p, const char* minutes)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (const auto& [cle, valeur] : {std::pair{"T8", "47"}, {"T9", minutes}, {"Hem", "Nord"}, {"T6", "03"},
                                      {"T7", minutes}, {"Lon", "Ouest"}, {"T10", "2,5"}, {"T11", "0"}})
        p.reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    return std::make_unique<Assemblage>(PlateformeProgramme{p.horloge, p.reglages, p.messages, p.bureau, p.imprimante,
                                                            DossierProgramme(), VersionProgramme{1, 2, 3},
                                                            QSize(1280, 1024)});
}

template <class T> T* controle(Donnees& d, const char* nom, int index = -1)
{
    T* c = d.controle<T>(QString::fromLatin1(nom), index);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Clicks a toolbar button, which must be there, shown and enabled.
void clique(Donnees& d, const char* nom)
{
    auto* bouton = controle<QPushButton>(d, nom);
    ASSERT_TRUE(bouton->isVisible()) << nom;
    ASSERT_TRUE(bouton->isEnabled()) << nom;
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// Answers the file chooser, opened modally by a toolbar button: types the
// name, then "OK".
void repondChoix(FSelect& chooser, const QString& nom)
{
    QTimer::singleShot(0, &chooser, [&chooser, nom] {
        EXPECT_TRUE(chooser.isVisible());
        auto* champ = chooser.findChild<QLineEdit*>(QStringLiteral("FName"));
        ASSERT_NE(champ, nullptr);
        champ->setText(nom);
        QTest::keyClick(champ, Qt::Key_Return);
        if (chooser.isVisible()) {
            ADD_FAILURE() << "the chooser stayed open";
            chooser.reject();
        }
    });
}

TEST(Assemblage, ChaqueBoutonDeLaBarreDOutils)
{
    Plateforme p;
    const std::unique_ptr<Assemblage> assemblage = programmeSur(p, "30");
    Assemblage& programme = *assemblage;
    Donnees& d = programme.donnees();
    int fins = 0;
    d.surFin([&fins] { ++fins; });
    d.Form_Load();
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    controle<QLineEdit>(d, "Text13")->setText(QStringLiteral("14"));
    controle<QLineEdit>(d, "Text12")->setText(QStringLiteral("50"));
    clique(d, "Command2");   // "Calcul": a Sun line on the sheet
    ASSERT_FALSE(programme.carte().cadre()->sansCarte());

    // "Sauve" and "Ouvre": the sight to a file through the program's chooser,
    // and back into the fields, which were changed meanwhile.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Essai.LoP"));
    repondChoix(programme.choixFichier().fenetre(), fichier);
    clique(d, "Command3");
    ASSERT_TRUE(QFile::exists(fichier));
    controle<QLineEdit>(d, "Text13")->setText(QStringLiteral("20"));
    repondChoix(programme.choixFichier().fenetre(), fichier);
    clique(d, "Command4");
    EXPECT_EQ(controle<QLineEdit>(d, "Text13")->text(), QStringLiteral("14"));
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Essai"))) << d.windowTitle().toStdString();

    // "Imprime": the print sheet, the loaded line on its second row.
    clique(d, "Command11");
    ASSERT_TRUE(programme.impression().creee());
    Impression& feuille = programme.impression().fenetre();
    EXPECT_TRUE(feuille.isVisible());
    const QList<QWidget*> rangees = feuille.findChildren<QWidget*>(QStringLiteral("Frame4"));
    ASSERT_EQ(rangees.size(), 4);
    for (const QWidget* rangee : rangees)
        EXPECT_EQ(rangee->isVisible(), rangee->property("Index").toInt() == 1) << rangee->property("Index").toInt();
    programme.impression().fenetre().hide();

    // The flags: English, then French again.
    for (int drapeau : {1, 0}) {
        auto* image = controle<QLabel>(d, "Image10", drapeau);
        ASSERT_TRUE(image->isVisible()) << drapeau;
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_EQ(d.LangFile(), drapeau == 1 ? QStringLiteral("\\EN.txt") : QStringLiteral("\\FR.txt"));
    }
    EXPECT_EQ(controle<QPushButton>(d, "Command2")->text(), QStringLiteral("Calcul"));

    // The zoom bar, one step.
    auto* zoom = controle<QScrollBar>(d, "HScroll1");
    zoom->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(zoom->value(), 2100);
    EXPECT_EQ(programme.carte().cadre()->zoomMilles, 210);

    // The grid off, then on again.
    clique(d, "Command12");
    EXPECT_TRUE(controle<QPushButton>(d, "Command12")->isHidden());
    clique(d, "Command14");
    EXPECT_TRUE(controle<QPushButton>(d, "Command14")->isHidden());

    // "CLS": no sheet any more.
    clique(d, "Command6");
    EXPECT_TRUE(programme.carte().cadre()->sansCarte());

    // The module panels, each shown by its button; with the stored lines'
    // panel, "Mémoire" asks before erasing the four lines (the answer: no).
    const std::pair<const char*, const char*> panneaux[] = {
        {"Command23", "Frame10"}, {"Command20", "Frame7"}, {"Command7", "Frame8"},
        {"Command21", "FOptionCarte"}, {"Command22", "Frame4"}, {"Command9", "Frame2"},
    };
    for (const auto& [bouton, panneau] : panneaux) {
        SCOPED_TRACE(bouton);
        QWidget* cadre = controle<QWidget>(d, panneau);
        const bool avant = cadre->isVisible();
        clique(d, bouton);
        EXPECT_NE(cadre->isVisible(), avant);
        if (!cadre->isVisible())
            clique(d, bouton);
        EXPECT_TRUE(cadre->isVisible());
        if (QString::fromLatin1(bouton) == QStringLiteral("Command23")) {
            p.messages.repondra(ReponseMessage::Non);
            clique(d, "Command8");
            ASSERT_FALSE(p.messages.affichages.isEmpty());
            EXPECT_EQ(p.messages.affichages.last().titre, QStringLiteral("Attention"));
            p.messages.affichages.clear();
        }
    }

    // "Astres": the sky view.
    clique(d, "Command13");
    auto* ciel = d.findChild<QWidget*>(QStringLiteral("Ciel"));
    ASSERT_NE(ciel, nullptr);
    EXPECT_TRUE(ciel->isVisible());
    ciel->close();

    // "Aide": the help, in French.
    clique(d, "Command5");
    ASSERT_NE(programme.aide().fenetre(), nullptr);
    EXPECT_TRUE(programme.aide().fenetre()->isVisible());
    programme.aide().fenetre()->close();

    // "Quitter": asked, then the settings kept and the program ended.
    p.messages.repondra(ReponseMessage::Oui);
    clique(d, "Sortie");
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(p.reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T8")), QStringLiteral("47"));
    ASSERT_EQ(p.messages.affichages.size(), 1);   // the question to quit, nothing else
    EXPECT_TRUE(p.imprimante.pages.isEmpty());
    EXPECT_TRUE(p.bureau.demandes.isEmpty());
}

// The dead-reckoning point through the program's own wiring, with the real
// Sun reduction: a sight at 10:00 UT from 47°00' N 3°00' W, the run to 13:00
// on 000° at 6 knots, 18' north. The noon position typed, then a zoom step:
// the redraw reduces the fields again, and the point stays (it became
// N47.36, a run from the noon position).
TEST(Assemblage, UnRedessinNeDeplacePasLePointDEstime)
{
    Plateforme p;
    const std::unique_ptr<Assemblage> assemblage = programmeSur(p, "00");
    Assemblage& programme = *assemblage;
    Donnees& d = programme.donnees();
    d.Form_Load();
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (const auto& [nom, texte] : {std::pair{"Text3", "10"}, {"Text4", "00"}, {"Text5", "00"}, {"Text13", "14"},
                                     {"Text12", "50"}})
        controle<QLineEdit>(d, nom)->setText(QString::fromLatin1(texte));
    clique(d, "Command2");
    clique(d, "Command22");   // the dead-reckoning panel
    controle<QComboBox>(d, "Combo3")->setEditText(QStringLiteral("13"));
    controle<QComboBox>(d, "Combo4")->setEditText(QStringLiteral("00"));
    controle<QLineEdit>(d, "Text1")->setText(QStringLiteral("0"));
    auto* vitesse = controle<QLineEdit>(d, "Text2");
    vitesse->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(vitesse, QStringLiteral("6"));
    auto point = [&d] {
        return controle<QLabel>(d, "LabLatEst")->text() + QLatin1Char(' ') + controle<QLabel>(d, "LabLonEst")->text()
            + QLatin1Char(' ') + controle<QLineEdit>(d, "Text15")->text();
    };
    ASSERT_EQ(point(), QStringLiteral("N47.18 W003.00 18"));

    auto* minutes = controle<QLineEdit>(d, "Text9");
    minutes->setFocus(Qt::TabFocusReason);
    minutes->selectAll();
    QTest::keyClicks(minutes, QStringLiteral("18"));
    controle<QLineEdit>(d, "Text10")->setFocus(Qt::TabFocusReason);
    controle<QScrollBar>(d, "HScroll1")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_NEAR(programme.carte().cadre()->latCentreDeg, 47.3, 1e-4);   // the sheet around the noon position
    EXPECT_EQ(point(), QStringLiteral("N47.18 W003.00 18"));
    EXPECT_TRUE(p.messages.affichages.isEmpty());
}

} // namespace
} // namespace pelmora
