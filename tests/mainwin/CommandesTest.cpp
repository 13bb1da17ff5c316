// The toolbar buttons, popup items and keys that open the other windows:
// F1 and the help button open the help in the interface language, from any
// field; the print sheet and the places editor open from their buttons,
// "CLS" hides the print rows, the editor holds the clock and has the places
// drawn again; a button whose window the main window was not given (a test's
// window built without it) is shown disabled, never silent.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "platform/Aide.h"
#include "storedlines/LignesImpression.h"

namespace pelmora::test {
namespace {

TEST(Commandes, F1EtBoutonAideDansLaLangueDeLInterface)
{
    ServicesDonnees services;
    auto aide = std::make_shared<AideScriptee>();
    services.aide = aide;
    Fenetre f(QSize(1280, 1024), services);
    Donnees& d = f.demarre();
    auto* Command5 = f.c<QPushButton>("Command5");
    ASSERT_TRUE(Command5->isEnabled());

    // The focus in a text field, or in a list: F1 still reaches the window.
    QLineEdit* Text13 = f.c<QLineEdit>("Text13");
    const QString avant = Text13->text();
    Text13->setFocus();
    QTest::keyClick(Text13, Qt::Key_F1);
    QTest::keyClick(f.c<QLineEdit>("Text10"), Qt::Key_F1);
    Command5->click();
    EXPECT_EQ(aide->demandes, QStringList(3, QStringLiteral("\\FR.txt")));
    EXPECT_EQ(Text13->text(), avant);   // the key typed nothing

    d.Image10_Click(1);
    QTest::keyClick(Text13, Qt::Key_F1);
    Command5->click();
    EXPECT_EQ(aide->demandes.mid(3), QStringList(2, QStringLiteral("\\EN.txt")));
    EXPECT_TRUE(f.messages.affichages.isEmpty());
}

// Without a help, its button is disabled and F1 does nothing.
TEST(Commandes, SansAide)
{
    Fenetre f;
    f.demarre();
    EXPECT_FALSE(f.c<QPushButton>("Command5")->isEnabled());
    QTest::keyClick(f.c<QLineEdit>("Text13"), Qt::Key_F1);
    EXPECT_TRUE(f.messages.affichages.isEmpty());
}

// Without their windows, the buttons that open them stay where they are,
// visible and disabled; "A propos" is enabled only when the about box is
// there. (The program gives the window all of them: AssemblageTest.)
TEST(Commandes, SansLeurFenetreLesBoutonsSontGrises)
{
    Fenetre f;
    f.demarre();
    for (const char* nom : {"Command3", "Command4", "Command11", "Command13", "Command18"}) {
        SCOPED_TRACE(nom);
        QPushButton* bouton = f.c<QPushButton>(nom);
        ASSERT_NE(bouton, nullptr);
        EXPECT_FALSE(bouton->isHidden());
        EXPECT_FALSE(bouton->isEnabled());
    }
    QAction* apropos = f.donnees->findChild<QAction*>(QStringLiteral("PU_Apropos"));
    ASSERT_NE(apropos, nullptr);
    EXPECT_FALSE(apropos->isEnabled());

    ServicesDonnees services;
    int ouvertures = 0;
    services.apropos = [&ouvertures] { ++ouvertures; };
    Fenetre avec(QSize(1280, 1024), services);
    avec.demarre();
    QAction* actif = avec.donnees->findChild<QAction*>(QStringLiteral("PU_Apropos"));
    EXPECT_TRUE(actif->isEnabled());
    actif->trigger();
    EXPECT_EQ(ouvertures, 1);
}

// The print sheet opens with the print button's picture; the places editor
// from "Config"; "CLS" hides the four print rows.
TEST(Commandes, FeuilleDImpressionEtEditeurDeLieux)
{
    ServicesDonnees services;
    QList<QIcon> feuilles;
    int editeurs = 0;
    services.Impression = [&feuilles](const QIcon& icone) { feuilles.append(icone); };
    services.Utilisateur = [&editeurs] { ++editeurs; };
    auto lignes = std::make_shared<LignesImpressionEnregistrees>();
    services.lignesImpression = lignes;
    Fenetre f(QSize(1280, 1024), services);
    f.demarre();
    QPushButton* Command11 = f.c<QPushButton>("Command11");
    QPushButton* Command18 = f.c<QPushButton>("Command18");
    ASSERT_TRUE(Command11->isEnabled());
    ASSERT_TRUE(Command18->isEnabled());
    Command11->click();
    ASSERT_EQ(feuilles.size(), 1);
    EXPECT_EQ(feuilles[0].cacheKey(), Command11->icon().cacheKey());
    Command18->click();
    EXPECT_EQ(editeurs, 1);

    lignes->afficheRangee(0, 1, {});
    lignes->afficheRangee(3, 4, {});
    f.c<QPushButton>("Command6")->click();
    EXPECT_EQ(lignes->journal.last(), QStringLiteral("cache toutes"));
    for (const auto& rangee : lignes->rangees)
        EXPECT_FALSE(rangee.visible);
    EXPECT_TRUE(f.messages.affichages.isEmpty());
}

// A chart that counts its map drawings.
class CarteComptee final : public CarteDonnees {
public:
    void OuvreCartes() override { ++cartes; }
    int cartes = 0;
};

// While the places editor is open the clock stands still; once it has
// written the places file, the places are drawn again when the map is
// "Toujours Visible".
TEST(Commandes, HorlogeEtLieuxPourLEditeur)
{
    ServicesDonnees services;
    auto carte = std::make_shared<CarteComptee>();
    services.carte = carte;
    Fenetre f(QSize(1280, 1024), services);
    Donnees& d = f.demarre();
    QTimer* Timer1 = d.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(Timer1->isActive());
    d.Timer1Actif(false);
    EXPECT_FALSE(Timer1->isActive());
    d.Timer1Actif(true);
    EXPECT_TRUE(Timer1->isActive());

    QCheckBox* Check2 = f.c<QCheckBox>("Check2");
    Check2->setChecked(false);
    const int avant = carte->cartes;
    d.RedessineLieux();
    EXPECT_EQ(carte->cartes, avant);
    Check2->setChecked(true);
    d.RedessineLieux();
    EXPECT_EQ(carte->cartes, avant + 1);
}

} // namespace
} // namespace pelmora::test
