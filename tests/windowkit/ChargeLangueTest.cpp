// Applying a language file to a window's controls.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "lang/FichierLangue.h"
#include "lang/TableMessages.h"
#include "windowkit/ChargeLangue.h"
#include "platform/Messages.h"

namespace pelmora {
namespace {

struct FenetreEssai {
    explicit FenetreEssai(const char* nom)
    {
        w.setObjectName(QString::fromUtf8(nom));
        label1->setObjectName(QStringLiteral("Label1"));
        label1->setText(QStringLiteral("Jour :"));
        text4->setObjectName(QStringLiteral("Text4"));
        text4->setText(QStringLiteral("12"));
        cadre->setObjectName(QStringLiteral("Frame5"));
        action->setObjectName(QStringLiteral("PU_Quitter"));
        text4Autre->setObjectName(QStringLiteral("Text4"));
        text4Autre->setText(QStringLiteral("12"));
        article->setObjectName(QStringLiteral("PU_Carte"));
        for (int i = 0; i < 3; ++i) {
            option[i] = new QRadioButton(&w);
            option[i]->setObjectName(QStringLiteral("Option1"));
            option[i]->setProperty("Index", i);
            option[i]->setToolTip(QStringLiteral("design"));
        }
    }
    QWidget w;
    QLabel* label1 = new QLabel(&w);
    QLineEdit* text4 = new QLineEdit(&w);
    QGroupBox* cadre = new QGroupBox(&w);
    QAction* action = new QAction(&w);
    QRadioButton* option[3];
    // A window of the program that this one owns (as the main window owns
    // the sky view), with a control of the same name, and a popup menu with
    // an item.
    QWidget* autre = new QWidget(&w, Qt::Window);
    QLineEdit* text4Autre = new QLineEdit(autre);
    QMenu* menu = new QMenu(&w);
    QAction* article = menu->addAction(QStringLiteral("design"));
};

QString Ecrit(const QTemporaryDir& dossier, const QString& texte)
{
    QFile f(dossier.path() + QStringLiteral("/FR.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(EncodeWindows1252(texte));
    return QStringLiteral("\\FR.txt");
}

TEST(ChargeLangue, AppliqueLaSectionAuxControles)
{
    QTemporaryDir dossier;
    FenetreEssai f("Données");
    TableMessages msg;
    MessagesScriptes boites;
    const QString nom = Ecrit(dossier, QString::fromUtf8("Form=Données\r\n"
                                                         "Option1\\Tous\\\\bulle\\\r\n"
                                                         "Option1\\Un\\\\\\1\r\n"
                                                         "Option1\\Transporter\r\n"   // no field 5 after "1": reaches nothing
                                                         "Text4\\légende\\nouveau\\\\\r\n"
                                                         "Frame5\\Latitude\\\\\\\r\n"
                                                         "PU_Quitter\\Quitter\\\\\\\r\n"
                                                         "PU_Carte\\Afficher la carte\\\\\\\r\n"
                                                         "Label1\\Jour du mois :\\\\\\\r\n"
                                                         "Label1\\ignoré\\\\\\4\r\n"
                                                         "MSG\\Quitter ?\\6\r\n"
                                                         "Form=Ciel\r\n"
                                                         "Text4\\\\du ciel\\\\\r\n"));
    EXPECT_TRUE(ChargeLangue(nom, &f.w, msg, boites, dossier.path()));
    EXPECT_EQ(f.option[0]->text(), QStringLiteral("Tous"));
    EXPECT_EQ(f.option[0]->toolTip(), QStringLiteral("bulle"));
    EXPECT_EQ(f.option[1]->text(), QStringLiteral("Un"));
    EXPECT_EQ(f.option[1]->toolTip(), QString());
    EXPECT_EQ(f.option[2]->text(), QStringLiteral("Tous"));
    EXPECT_EQ(f.text4->text(), QStringLiteral("nouveau"));   // a field takes the text, not the caption
    EXPECT_EQ(f.text4Autre->text(), QStringLiteral("12"));   // the other window keeps its own
    EXPECT_EQ(f.article->text(), QStringLiteral("Afficher la carte"));   // the popup menu is the window's
    EXPECT_EQ(f.cadre->title(), QStringLiteral("Latitude"));
    EXPECT_EQ(f.action->text(), QStringLiteral("Quitter"));
    EXPECT_EQ(f.label1->text(), QStringLiteral("Jour du mois :"));   // a label outside an array takes no indexed line
    EXPECT_EQ(f.label1->property("Tag").toString(), QStringLiteral("Jour du mois :"));
    EXPECT_EQ(msg.MSG(6), QStringLiteral("Quitter ?"));
    EXPECT_TRUE(boites.affichages.isEmpty());
}

// A missing file: for the main window a box in the table's language names
// the file; nothing changes.
TEST(ChargeLangue, FichierAbsent)
{
    QTemporaryDir dossier;
    const QString chemin = QDir::toNativeSeparators(dossier.path() + QStringLiteral("/XX.txt"));
    struct Cas {
        const char* fenetre;
        Langue langue;
        const char* attendu;   // nullptr: no box
    };
    const Cas cas[] = {
        {"Données", Langue::Francais, "Fichier absent."},
        {"Données", Langue::Anglais, "File not found."},
        {"Ciel", Langue::Francais, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu ? c.attendu : c.fenetre);
        TableMessages msg;
        msg.fixeLangue(c.langue);
        msg.fixe(6, QStringLiteral("avant"));
        FenetreEssai f(c.fenetre);
        MessagesScriptes boites;
        EXPECT_FALSE(ChargeLangue(QStringLiteral("\\XX.txt"), &f.w, msg, boites, dossier.path()));
        ASSERT_EQ(boites.affichages.size(), c.attendu ? 1 : 0);
        if (c.attendu) {
            EXPECT_EQ(boites.affichages[0].texte, QString::fromUtf8(c.attendu) + QLatin1Char('\n') + chemin);
        }
        EXPECT_EQ(f.label1->text(), QStringLiteral("Jour :"));
        EXPECT_FALSE(f.label1->property("Tag").isValid());
        EXPECT_EQ(msg.MSG(6), QStringLiteral("avant"));
    }
}

// A file the reader could read only in part: the main window applies what
// was read and says what was left out, once; another window says nothing.
TEST(ChargeLangue, FichierLuEnPartie)
{
    QTemporaryDir dossier;
    const QString nom = Ecrit(dossier, QString::fromUtf8("Form=Données\r\n"
                                                         "Label1\\Jour du mois :\\\\\\\r\n") +
                                           QStringLiteral("Text4\\\\") + QString(LongueurMaxLigneLangue, QLatin1Char('9')) +
                                           QStringLiteral("\r\nMSG\\Quitter ?\\6\r\n"));
    const QString chemin = QDir::toNativeSeparators(dossier.path() + QStringLiteral("/FR.txt"));
    for (const char* fenetre : {"Données", "Ciel"}) {
        SCOPED_TRACE(fenetre);
        FenetreEssai f(fenetre);
        TableMessages msg;
        MessagesScriptes boites;
        EXPECT_TRUE(ChargeLangue(nom, &f.w, msg, boites, dossier.path()));
        EXPECT_EQ(f.text4->text(), QStringLiteral("12"));   // the long line is not applied
        if (QString::fromUtf8(fenetre) == QString::fromUtf8("Données")) {
            EXPECT_EQ(f.label1->text(), QStringLiteral("Jour du mois :"));
            EXPECT_EQ(msg.MSG(6), QStringLiteral("Quitter ?"));
            ASSERT_EQ(boites.affichages.size(), 1);
            EXPECT_EQ(boites.affichages[0].texte,
                      QString::fromUtf8("Fichier de langue lu en partie : ") + chemin +
                          QString::fromUtf8("\nLignes trop longues ignorées : 1"));
            EXPECT_EQ(boites.affichages[0].icone, IconeMessage::Exclamation);
        } else {
            EXPECT_TRUE(boites.affichages.isEmpty());
        }
    }
}

} // namespace
} // namespace pelmora

namespace pelmora {
namespace {

// The template of a window's section: one line per named control, with what
// it has; read back under a section line, it gives the same texts, except a
// caption holding "\" or a line break.
TEST(ChargeLangue, ModeleDeSection)
{
    QTemporaryDir dossier;
    FenetreEssai f("Ciel");
    f.option[2]->setText(QStringLiteral("trois"));
    f.cadre->setTitle(QString::fromUtf8("Réglages"));
    ASSERT_TRUE(GenereFichierLangue(&f.w, dossier.path()));
    QFile fichier(dossier.path() + QStringLiteral("/langCiel.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    EXPECT_EQ(DecodeWindows1252(contenu), QString::fromUtf8("\r\nLabel1\\Jour :\\\\\\"
                                                            "\r\nText4\\\\12\\\\"
                                                            "\r\nFrame5\\Réglages\\\\\\"
                                                            "\r\nPU_Quitter\\\\\\\\"
                                                            "\r\nPU_Carte\\design\\\\\\"   // the popup menu's, not the other window's Text4
                                                            "\r\nOption1\\\\\\design\\0"
                                                            "\r\nOption1\\\\\\design\\1"
                                                            "\r\nOption1\\trois\\\\design\\2"
                                                            "\r\n"));

    FenetreEssai autre("Ciel");
    TableMessages msg;
    MessagesScriptes boites;
    QFile langue(dossier.path() + QStringLiteral("/XX.txt"));
    ASSERT_TRUE(langue.open(QIODevice::WriteOnly));
    langue.write("Form=Ciel" + contenu);
    langue.close();
    ASSERT_TRUE(ChargeLangue(QStringLiteral("\\XX.txt"), &autre.w, msg, boites, dossier.path()));
    EXPECT_EQ(autre.option[2]->text(), QStringLiteral("trois"));
    EXPECT_EQ(autre.cadre->title(), QString::fromUtf8("Réglages"));
    EXPECT_EQ(autre.text4->text(), QStringLiteral("12"));

    f.label1->setText(QStringLiteral("a\\b"));
    ASSERT_TRUE(GenereFichierLangue(&f.w, dossier.path()));
    QFile relu(dossier.path() + QStringLiteral("/langCiel.txt"));
    ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
    EXPECT_TRUE(relu.readAll().contains("Label1\\a\\b\\\\\\\r\n"));   // five fields become six
}

} // namespace
} // namespace pelmora
