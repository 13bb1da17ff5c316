// The toolbar buttons, popup items and keys that open the other windows:
// F1 and the help button open the help in the interface language, from any
// field; the buttons whose windows are not in the program yet are shown
// disabled, never silent.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "platform/Aide.h"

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

// The buttons of the windows still to come stay where they are, visible and
// disabled; "A propos" is enabled only when the about box is there.
TEST(Commandes, FenetresAVenirVisiblesEtGrisees)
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

} // namespace
} // namespace pelmora::test
