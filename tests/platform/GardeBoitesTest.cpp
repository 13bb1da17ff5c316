// The guard every widget test program runs under (support/GardeBoites.h): a
// box the test did not expect, shown through Qt or through the program's
// own MessagesQt, fails the test naming it and is closed, so that its
// exec() returns; a modal window left open is failed and closed as well; a
// box the test expects and answers is its own.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/widgets/MessagesQt.h"
#include "support/GardeBoites.h"

using namespace pelmora;
using namespace std::chrono_literals;

namespace {

// Whether a window is still up when the call that showed it is back.
bool fenetreModaleOuverte()
{
    const QWidget* modale = QApplication::activeModalWidget();
    return modale && modale->isVisible();
}

} // namespace

// Each way a box comes up, with nobody to answer it: the test fails once,
// the failure names the box, and the call that showed it returns, answered
// as Escape answers it (No to a question), or at all when the box has no
// button for Escape.
TEST(GardeBoites, BoiteInattendueEchoueEtSeFerme)
{
    MessagesQt programme;
    const struct {
        const char* nom;
        std::function<void()> montre;
        const char* nommee;   // what the failure must say
    } cas[] = {
        {"QMessageBox::exec",
         [] {
             QMessageBox boite(QMessageBox::Question, QStringLiteral("Print"),
                               QStringLiteral("/tmp/feuille.pdf already exists.\nDo you want to overwrite it?"),
                               QMessageBox::Yes | QMessageBox::No);
             EXPECT_EQ(boite.exec(), QMessageBox::No);
         },
         "QMessageBox \"Print\": /tmp/feuille.pdf already exists.\nDo you want to overwrite it?"},
        {"a box without a button for Escape",
         [] {
             QMessageBox boite(QMessageBox::Question, QStringLiteral("Pelmora"), QStringLiteral("Which one?"),
                               QMessageBox::NoButton);
             boite.addButton(QStringLiteral("Here"), QMessageBox::ActionRole);
             boite.addButton(QStringLiteral("There"), QMessageBox::ActionRole);
             boite.exec();
             EXPECT_EQ(boite.clickedButton(), nullptr);
         },
         "QMessageBox \"Pelmora\": Which one?"},
        {"QMessageBox::warning",
         [] {
             QMessageBox::warning(nullptr, QStringLiteral("Print"),
                                  QStringLiteral("File /tmp/feuille.pdf is not writable."));
         },
         "QMessageBox \"Print\": File /tmp/feuille.pdf is not writable."},
        {"MessagesQt::MsgBox",
         [&programme] {
             EXPECT_EQ(programme.MsgBox(QString::fromUtf8("L'impression a échoué."), BoutonsMessage::OuiNon,
                                        QStringLiteral("Attention"), IconeMessage::Exclamation),
                       ReponseMessage::Non);
         },
         "QMessageBox \"Attention\": L'impression a échoué."},
        {"MessagesQt::Choix",
         [&programme] {
             EXPECT_EQ(programme.Choix(QStringLiteral("Les réglages n'ont pas pu être enregistrés."),
                                       {QStringLiteral("Réessayer"), QStringLiteral("Quitter")}, {},
                                       IconeMessage::Question),
                       1);   // the last, the box's button for Escape
         },
         "QMessageBox \"Pelmora\": Les réglages n'ont pas pu être enregistrés."},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        bool revenu = false;
        EXPECT_NONFATAL_FAILURE(
            {
                k.montre();
                revenu = true;
            },
            std::string("A box the test did not expect, closed: ") + k.nommee);
        EXPECT_TRUE(revenu);
        EXPECT_FALSE(fenetreModaleOuverte());
    }
}

// A box the test expects is left to it: answered, nothing fails, and the
// answer is the one pressed. Once the test no longer expects boxes, the
// next one fails again.
TEST(GardeBoites, BoiteAttendueLaisseeAuTest)
{
    const auto repondOui = [] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        boite->button(QMessageBox::Yes)->click();
    };
    {
        const test::BoitesAttendues attendues;
        QMessageBox boite(QMessageBox::Question, QStringLiteral("Print"), QStringLiteral("Overwrite it?"),
                          QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(0, &boite, repondOui);
        EXPECT_EQ(boite.exec(), QMessageBox::Yes);
    }
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Print"), QStringLiteral("Overwrite it?"),
                      QMessageBox::Yes | QMessageBox::No);
    EXPECT_NONFATAL_FAILURE(boite.exec(), "A box the test did not expect, closed: QMessageBox \"Print\": Overwrite it?");
}

// A modal window nobody closes (a dialog, a box the test expected but never
// answered) fails the test, named, and is closed: its exec() returns,
// rejected. One closed in time is left alone, and so is a later showing of
// the same window. The backstop is shortened here from its 20 s.
TEST(GardeBoites, FenetreModaleLaisseeOuverteEchoueEtSeFerme)
{
    const test::DelaiSecours court(100ms);
    QDialog dialogue;
    dialogue.setObjectName(QStringLiteral("FSelect"));
    dialogue.setWindowTitle(QStringLiteral("Sauvegarder le FICHIER"));
    int resultat = -1;
    EXPECT_NONFATAL_FAILURE(resultat = dialogue.exec(), "A modal window still open 0.1 s after it was shown, closed: "
                                                        "QDialog FSelect \"Sauvegarder le FICHIER\"");
    EXPECT_EQ(resultat, QDialog::Rejected);
    EXPECT_FALSE(dialogue.isVisible());

    {
        const test::BoitesAttendues attendues;
        QMessageBox boite(QMessageBox::Question, QStringLiteral("Print"), QStringLiteral("Overwrite it?"),
                          QMessageBox::Yes | QMessageBox::No);
        EXPECT_NONFATAL_FAILURE(boite.exec(), "still open 0.1 s after it was shown, closed: QMessageBox \"Print\": "
                                              "Overwrite it?");
    }

    // Accepted at once, then shown again, under a longer backstop, past the
    // first showing's: nothing fails, each showing has its own.
    QTimer::singleShot(0, &dialogue, [&dialogue] { dialogue.accept(); });
    EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
    const test::DelaiSecours long_(10s);
    QTimer::singleShot(300ms, &dialogue, [&dialogue] { dialogue.accept(); });
    EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
}
