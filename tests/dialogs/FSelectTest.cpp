// The file chooser's window: its language section, the round trip of a
// request through the modal window, cancel, replace and delete with their
// questions, an unreadable drive; and screenshots in both languages.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "dialogs/ChoixFichierFSelect.h"
#include "dialogs/FSelect.h"
#include "lang/FichierLangue.h"
#include "lang/TableMessages.h"
#include "windowkit/ChargeLangue.h"
#include "platform/Messages.h"

namespace pelmora {
namespace {

const QString DossierDonnees = QStringLiteral(PELMORA_SOURCE_DIR "/data");

// A folder with two sight files and a text file, the chooser's first folder;
// its volumes are that folder and a drive that is not ready.
struct Banc {
    Banc()
    {
        racine = QDir::cleanPath(dossier.path());
        for (const char* f : {"Essai.LoP", "Route.LoP", "texte.txt"}) {
            QFile fichier(racine + QLatin1Char('/') + QString::fromLatin1(f));
            EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        }
        QDir(racine).mkdir(QStringLiteral("Bord"));
        for (const char* langue : {"/FR.txt", "/EN.txt"})
            QFile::copy(DossierDonnees + QString::fromLatin1(langue), racine + QString::fromLatin1(langue));
    }
    QList<Volume> volumes() const
    {
        return {{racine + QLatin1Char('/'), QStringLiteral("BORD"), true},
                {QStringLiteral("/nulle/part/"), QStringLiteral("CLE"), false}};
    }
    // A chooser of the program folder's language, over this folder.
    std::unique_ptr<FSelect> fenetre(const char* langFile = "\\FR.txt")
    {
        auto f = std::make_unique<FSelect>(boites, messages, racine, nullptr, [this] { return volumes(); });
        f->Form_Load(QString::fromLatin1(langFile));
        return f;
    }
    template <class T> static T* c(const FSelect& f, const char* nom)
    {
        return f.findChild<T*>(QString::fromLatin1(nom));
    }
    // Chooses entry Nom of the file list as a click does.
    static void clique(const FSelect& f, const QString& nom)
    {
        auto* liste = c<QListWidget>(f, "File1");
        const QList<QListWidgetItem*> lignes = liste->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(lignes.size(), 1);
        liste->setCurrentItem(lignes.first());
    }

    QTemporaryDir dossier;
    QString racine;
    MessagesScriptes boites;
    TableMessages messages;
};

// After an action that should have closed the modal chooser: a chooser still
// open is a failure, closed so that the test goes on.
void FermeSiOuvert(FSelect& f)
{
    if (!f.isVisible())
        return;
    ADD_FAILURE() << "the chooser stayed open";
    f.reject();
}

// The window's section of each language file names only controls of the
// window, and is applied when the window is created.
TEST(FSelect, SectionDesFichiersDeLangue)
{
    Banc b;
    for (const char* nom : {"/FR.txt", "/EN.txt"}) {
        SCOPED_TRACE(nom);
        auto f = b.fenetre();
        QFile fichier(DossierDonnees + QString::fromLatin1(nom));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        TableMessages msg;
        int lignes = 0;
        LitSectionsLangue(fichier.readAll(), QStringLiteral("FSelect"), msg, [&](const LigneControle& ligne) {
            if (ligne.nom.startsWith(QLatin1String("Form=")))
                return;
            ++lignes;
            EXPECT_NE(f->findChild<QWidget*>(ligne.nom), nullptr) << ligne.nom.toStdString();
            EXPECT_EQ(f->findChild<QLineEdit*>(ligne.nom), nullptr) << ligne.nom.toStdString();
        });
        EXPECT_GE(lignes, 6);
    }
    auto anglais = b.fenetre("\\EN.txt");
    EXPECT_EQ(Banc::c<QLabel>(*anglais, "Label1")->text(), QStringLiteral("&File"));
    EXPECT_EQ(Banc::c<QPushButton>(*anglais, "Quitter")->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(Banc::c<QPushButton>(*anglais, "Command1")->text(), QStringLiteral("&Delete"));
    auto francais = b.fenetre("\\FR.txt");
    EXPECT_EQ(Banc::c<QPushButton>(*francais, "Command1")->text(), QStringLiteral("&Supprimer"));
}

// A request through the modal window: the default name typed over, Enter,
// the chosen path back; the next use opens where the last one was left, and
// "&Annuler" (or the close box) gives nothing.
TEST(FSelect, AllerRetourModal)
{
    Banc b;
    MessagesScriptes boites;
    ChoixFichierFSelect choix(boites, b.racine, [&b] { return b.volumes(); });
    FSelect& f = choix.fenetre();

    QTimer::singleShot(0, &f, [&] {
        auto* nom = Banc::c<QLineEdit>(f, "FName");
        EXPECT_EQ(nom->text(), QStringLiteral("13DEC26 140509.LoP"));   // the caller's default name
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Sauvegarder le FICHIER"));
        nom->setText(QStringLiteral("Bord/Passage.LoP"));
        QTest::keyClick(nom, Qt::Key_Return);
        FermeSiOuvert(f);
    });
    const auto sauve = choix.choisit(DemandeFichier::sauverVisee(QStringLiteral("13DEC26 140509.LoP")));
    ASSERT_TRUE(sauve);
    EXPECT_EQ(sauve->chemin(), b.racine + QStringLiteral("/Bord/Passage.LoP"));
    EXPECT_EQ(sauve->nomCourant(), QStringLiteral("Passage"));
    EXPECT_FALSE(f.isVisible());

    QTimer::singleShot(0, &f, [&] {
        EXPECT_EQ(f.modele().dossier(), b.racine + QStringLiteral("/Bord"));
        EXPECT_EQ(Banc::c<QLineEdit>(f, "FName")->text(), QStringLiteral("*LoP"));
        Banc::c<QPushButton>(f, "Quitter")->click();
        FermeSiOuvert(f);
    });
    EXPECT_FALSE(choix.choisit(DemandeFichier::chargerVisee()));

    QTimer::singleShot(0, &f, [&] { f.close(); });
    EXPECT_FALSE(choix.choisit(DemandeFichier::chargerVisee()));
    EXPECT_TRUE(boites.affichages.isEmpty());
}

// A double click on a file chooses it; the list shows only the pattern's
// files.
TEST(FSelect, DoubleClicSurUnFichier)
{
    Banc b;
    auto f = b.fenetre();
    f->prepare(DemandeFichier::chargerVisee());
    f->show();
    auto* liste = Banc::c<QListWidget>(*f, "File1");
    ASSERT_EQ(liste->count(), 2);
    Banc::clique(*f, QStringLiteral("Route.LoP"));
    EXPECT_EQ(Banc::c<QLineEdit>(*f, "FName")->text(), QStringLiteral("Route.LoP"));
    emit liste->itemDoubleClicked(liste->currentItem());
    ASSERT_TRUE(f->resultat());
    EXPECT_EQ(f->resultat()->chemin(), b.racine + QStringLiteral("/Route.LoP"));
    EXPECT_FALSE(f->isVisible());
}

// Saving over an existing file asks first; "No" leaves the chooser open on
// the name, "Yes" chooses it.
TEST(FSelect, RemplacerApresConfirmation)
{
    Banc b;
    auto f = b.fenetre();
    f->prepare(DemandeFichier::sauverVisee(QStringLiteral("Essai.LoP")));
    f->show();
    b.boites.repondra(ReponseMessage::Non);
    f->OK_Click();
    EXPECT_FALSE(f->resultat());
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_EQ(b.boites.affichages[0].boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(b.boites.affichages[0].texte.contains(QStringLiteral("Essai.LoP")));
    EXPECT_EQ(Banc::c<QLineEdit>(*f, "FName")->text(), QStringLiteral("Essai.LoP"));
    b.boites.repondra(ReponseMessage::Oui);
    f->OK_Click();
    ASSERT_TRUE(f->resultat());
    EXPECT_EQ(f->resultat()->nom, QStringLiteral("Essai.LoP"));
    // A new name asks nothing.
    f->prepare(DemandeFichier::sauverVisee(QStringLiteral("Neuf")));
    f->show();
    f->OK_Click();
    ASSERT_TRUE(f->resultat());
    EXPECT_EQ(f->resultat()->nom, QStringLiteral("Neuf.LoP"));
    EXPECT_EQ(b.boites.affichages.size(), 2);
}

// "&Supprimer" asks before deleting the file chosen in the list; "No"
// deletes nothing; after a deletion the chooser still chooses.
TEST(FSelect, SupprimerAvecConfirmation)
{
    Banc b;
    auto f = b.fenetre();
    f->prepare(DemandeFichier::chargerVisee());
    f->show();
    auto* supprimer = Banc::c<QPushButton>(*f, "Command1");

    supprimer->click();   // nothing chosen in the list
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_EQ(b.boites.affichages[0].boutons, BoutonsMessage::Ok);

    Banc::clique(*f, QStringLiteral("Essai.LoP"));
    b.boites.repondra(ReponseMessage::Non);
    supprimer->click();
    EXPECT_TRUE(QFileInfo::exists(b.racine + QStringLiteral("/Essai.LoP")));
    ASSERT_EQ(b.boites.affichages.size(), 2);
    EXPECT_EQ(b.boites.affichages[1].boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(b.boites.affichages[1].texte.contains(QStringLiteral("Essai.LoP")));

    b.boites.repondra(ReponseMessage::Oui);
    supprimer->click();
    EXPECT_FALSE(QFileInfo::exists(b.racine + QStringLiteral("/Essai.LoP")));
    EXPECT_EQ(Banc::c<QListWidget>(*f, "File1")->count(), 1);
    EXPECT_EQ(Banc::c<QLineEdit>(*f, "FName")->text(), QStringLiteral("*LoP"));
    EXPECT_TRUE(f->isVisible());

    // Still usable: Enter on the other file chooses it.
    Banc::clique(*f, QStringLiteral("Route.LoP"));
    QTest::keyClick(Banc::c<QLineEdit>(*f, "FName"), Qt::Key_Return);
    ASSERT_TRUE(f->resultat());
    EXPECT_EQ(f->resultat()->nom, QStringLiteral("Route.LoP"));
}

// A drive that cannot be read is reported; the drive list shows again the
// drive the chooser stayed on, and the folder is unchanged.
TEST(FSelect, LecteurIllisible)
{
    Banc b;
    auto f = b.fenetre("\\EN.txt");
    QFile fichier(DossierDonnees + QStringLiteral("/EN.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    LitSectionsLangue(fichier.readAll(), QString::fromUtf8("Données"), b.messages, [](const LigneControle&) {});
    f->prepare(DemandeFichier::chargerVisee());
    f->show();
    auto* lecteurs = Banc::c<QComboBox>(*f, "Drive1");
    ASSERT_EQ(lecteurs->count(), 2);
    EXPECT_EQ(lecteurs->currentIndex(), 0);
    lecteurs->setCurrentIndex(1);
    emit lecteurs->activated(1);
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_EQ(b.boites.affichages[0].texte, QStringLiteral("Drive \"CLE\" cannot be read."));
    EXPECT_EQ(lecteurs->currentIndex(), 0);
    EXPECT_EQ(f->modele().dossier(), b.racine);
    // A folder typed that does not exist: reported, the chooser stays.
    Banc::c<QLineEdit>(*f, "FName")->setText(QStringLiteral("Absent/x.LoP"));
    f->OK_Click();
    ASSERT_EQ(b.boites.affichages.size(), 2);
    EXPECT_TRUE(b.boites.affichages[1].texte.startsWith(QStringLiteral("Folder \"Absent\" cannot be read")));
    EXPECT_EQ(f->modele().dossier(), b.racine);
    EXPECT_TRUE(f->isVisible());
}

// Screenshots of the chooser in each language, for a person to look at:
// written to $PELMORA_CAPTURES when it is set.
TEST(FSelect, Captures)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    for (const char* langue : {"\\FR.txt", "\\EN.txt"}) {
        Banc b;
        auto f = b.fenetre(langue);
        f->prepare(DemandeFichier::sauverVisee(QStringLiteral("13DEC26 140509.LoP")));
        f->show();
        const QImage image = f->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!dossier.isEmpty())
            image.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/fselect-") +
                       QString::fromLatin1(langue + 1, 2).toLower() + QStringLiteral(".png"));
    }
}

} // namespace
} // namespace pelmora
