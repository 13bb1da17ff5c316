// Screenshots of the main window in each language, for a person to look at:
// written to $PELMORA_CAPTURES when it is set. A Sun sight is computed and
// every panel shown, so that each caption and value is on the picture.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/ChoixFichier.h"
#include "platform/widgets/MessagesQt.h"
#include "support/GardeBoites.h"

namespace pelmora::test {

TEST(Capture, FenetreDansChaqueLangue)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    struct Cas {
        int langue;
        QSize ecran;
        const char* nom;
    };
    for (const Cas& c : {Cas{0, QSize(1280, 1024), "donnees-fr"}, Cas{1, QSize(1280, 1024), "donnees-en"},
                         Cas{0, QSize(1024, 699), "donnees-fr-compacte"}}) {
        SCOPED_TRACE(c.nom);
        ServicesDonnees services = ServicesProgramme();
        services.carte = std::make_shared<CarteFeuille>();
        Fenetre f(c.ecran, services);
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Langue"), QString::number(c.langue));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T8"), QStringLiteral("47"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Hem"), QStringLiteral("Nord"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("3"));
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T10"), QStringLiteral("2,5"));
        Donnees& d = f.demarre();
        f.completeVisee();
        f.c<QLineEdit>("Text13")->setText(QStringLiteral("19"));
        f.c<QLineEdit>("Text12")->setText(QStringLiteral("12"));
        f.c<QPushButton>("Command2")->click();
        f.c<QPushButton>("Command26")->click();
        for (const char* bouton : {"Command7", "Command21", "Command22"})
            f.c<QPushButton>(bouton)->click();
        const QImage image = d.grab().toImage();
        EXPECT_EQ(image.size(), d.size());
        if (!dossier.isEmpty()) {
            const QString nom = QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromLatin1(c.nom);
            image.save(nom + ".png");
            image.copy(0, 0, 1024, 700).save(nom + "-gauche.png");
        }
    }
}

// A star sight saved, then loaded back over another sight with "Ouvre":
// the star box shows the file's star (here among the stars visible at the
// sight's instant, "Visible" ticked) with its Greek letter, and the line is
// on a new sheet.
TEST(Capture, EtoileChargee)
{
    const QByteArray dossierCaptures = qgetenv("PELMORA_CAPTURES");
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ServicesDonnees services = ServicesProgramme();
    services.carte = std::make_shared<CarteFeuille>();
    auto choix = std::make_shared<ChoixFichierScripte>();
    services.choixFichier = choix;
    Fenetre f(QSize(1280, 1024), services);
    for (const auto& [cle, valeur] : {std::pair{"T8", "47"}, {"T9", "30"}, {"Hem", "Nord"}, {"T6", "03"},
                                      {"T7", "15"}, {"T10", "2,5"}, {"T11", "0,0"}})
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    Donnees& d = f.demarre();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Capella from 47°30' N 3°15' W on 13 December 2026 at 22:00:00 UT,
    // high in the east.
    f.c<QLineEdit>("Text3")->setText(QStringLiteral("22"));
    f.c<QLineEdit>("Text4")->setText(QStringLiteral("00"));
    f.c<QLineEdit>("Text5")->setText(QStringLiteral("00"));
    f.c<QRadioButton>("Option7", 3)->setChecked(true);
    d.SelAstre(3);
    f.c<QCheckBox>("Check3")->setChecked(false);
    d.Check3_MouseUp();
    f.c<QComboBox>("Combo6")->setCurrentIndex(47);
    ASSERT_EQ(f.c<QComboBox>("Combo6")->currentText(), QStringLiteral("Capella"));
    f.c<QLineEdit>("Text13")->setText(QStringLiteral("69"));
    f.c<QLineEdit>("Text12")->setText(QStringLiteral("20"));
    choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), QStringLiteral("capella.LoP")});
    f.c<QPushButton>("Command3")->click();

    // Another sight on screen, then the file.
    f.c<QRadioButton>("Option7", 0)->setChecked(true);
    d.SelAstre(0);
    f.c<QLineEdit>("Text3")->setText(QStringLiteral("12"));
    f.c<QLineEdit>("Text13")->setText(QStringLiteral("19"));
    f.c<QPushButton>("Command2")->click();
    f.messages.affichages.clear();
    choix->repondra(FichierChoisi{dossier.path() + QLatin1Char('/'), QStringLiteral("capella.LoP")});
    f.c<QPushButton>("Command4")->click();
    for (const MessagesScriptes::Affichage& a : f.messages.affichages)
        ADD_FAILURE() << a.texte.toStdString();
    EXPECT_TRUE(f.c<QCheckBox>("Check3")->isChecked());
    EXPECT_FALSE(f.c<QComboBox>("Combo8")->isHidden());
    EXPECT_EQ(f.c<QComboBox>("Combo8")->currentText(), QStringLiteral("Capella"));
    EXPECT_EQ(f.c<QLabel>("Bayer1")->text(), QString(QChar(0x03B1)));   // alpha Aurigae
    EXPECT_EQ(f.c<QLabel>("Bayer2")->text(), QStringLiteral("Aur"));
    EXPECT_FALSE(f.c<QLabel>("Affichage_Azimuth")->text().isEmpty());
    if (!dossierCaptures.isEmpty())
        d.grab().toImage().save(QString::fromLocal8Bit(dossierCaptures) + QStringLiteral("/etoile-chargee.png"));
}

// The boxes themselves, as Qt shows them over the window: the refusal of a
// sight with a blank latitude, and the exit question with Qt's own buttons
// in French. Each is answered by a click on its button.
TEST(Capture, BoitesDeRefusEtDeSortie)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    HorlogeFigee horloge(QDateTime(QDate(2025, 7, 20), QTime(12, 47, 0), Qt::UTC));
    ReglagesMemoire reglages;
    for (const auto& [cle, valeur] : {std::pair{"T6", "77"}, {"T7", "32"}, {"Lon", "Ouest"}, {"T9", "14"},
                                      {"Hem", "Nord"}, {"T10", "2,5"}, {"T11", "0,0"}})
        reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    MessagesQt messages;
    ServicesDonnees services = ServicesProgramme();
    services.carte = std::make_shared<CarteFeuille>();
    Donnees d(horloge, reglages, messages, services, QSize(1280, 1024), QString::fromUtf8(PELMORA_SOURCE_DIR "/data"));
    messages.setParent(&d);
    int fins = 0;
    d.surFin([&] { ++fins; });
    d.Form_Load();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

    // Answers the box Qt shows, once it is up: its text and buttons, and a
    // picture of it. The box is expected until then.
    struct Boite {
        QString texte;
        QStringList boutons;
        Qt::TextFormat format = Qt::AutoText;
    };
    const auto repond = [&](const char* nom, QMessageBox::StandardButton reponse) {
        auto vue = std::make_shared<Boite>();
        QTimer::singleShot(50, [&d, vue, nom, reponse, dossier, attendue = std::make_shared<BoitesAttendues>()] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            vue->texte = boite->text();
            vue->format = boite->textFormat();
            for (QAbstractButton* b : boite->buttons())
                vue->boutons << b->text();
            if (!dossier.isEmpty()) {
                // The box alone, and over the window as the navigator sees it.
                const QPixmap vueBoite = boite->grab();
                const QString chemin = QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QString::fromLatin1(nom);
                vueBoite.save(chemin + QStringLiteral(".png"));
                QImage image = d.grab().toImage();
                QPainter peintre(&image);
                peintre.drawPixmap((image.width() - vueBoite.width()) / 2, (image.height() - vueBoite.height()) / 3,
                                   vueBoite);
                peintre.end();
                image.save(chemin + QStringLiteral("-fenetre.png"));
            }
            QTest::mouseClick(boite->button(reponse), Qt::LeftButton);
        });
        return vue;
    };

    d.controle<QLineEdit>(QStringLiteral("Text13"))->setText(QStringLiteral("64"));
    d.controle<QLineEdit>(QStringLiteral("Text12"))->setText(QStringLiteral("00"));
    auto refus = repond("boite-refus-latitude", QMessageBox::Ok);
    d.controle<QPushButton>(QStringLiteral("Command2"))->click();   // Text8 empty: the latitude is blank
    EXPECT_EQ(refus->texte, QStringLiteral("Latitude (degrés) : le champ est vide. Tapez une valeur de 0 à 90."));
    EXPECT_EQ(refus->format, Qt::PlainText);
    EXPECT_EQ(refus->boutons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(d.focusWidget(), d.controle<QLineEdit>(QStringLiteral("Text8")));
    EXPECT_TRUE(d.controle<QLabel>(QStringLiteral("Affichage_Azimuth"))->text().isEmpty());

    auto sortie = repond("boite-sortie-fr", QMessageBox::No);
    d.Sortie_Click();
    EXPECT_EQ(sortie->texte, QStringLiteral("Voulez-vous quitter le logiciel ?"));
    EXPECT_EQ(sortie->boutons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}));
    EXPECT_EQ(fins, 0);
    EXPECT_TRUE(d.AnnuleSortie());
}

} // namespace pelmora::test
