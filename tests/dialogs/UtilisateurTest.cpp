// The places editor: its language sections, the Part's example typed and
// saved on closing, a place shown and changed, deletion asked first and
// written at once, Escape closing, refusals, a damaged file kept whole, a
// file it must not write, a write that fails, the main window's clock held;
// and screenshots in both languages.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "chart/CadreCarte.h"
#include "chart/OuvreCartes.h"
#include "chart/SurfaceEnregistreuse.h"
#include "dialogs/Utilisateur.h"
#include "dialogs/UtilisateurProgramme.h"
#include "OutilsDialogues.h"
#include "platform/FichierUtilisateur.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "support/DisqueEtTubes.h"
#include "support/FichiersEssai.h"

namespace pelmora {
namespace {

using test::DossierDonnees;
using test::ResultatEnfant;
using test::SousLimiteDeTaille;
using test::TableDeLangue;

// A program folder with the language files and, perhaps, a places file; the
// main window's side of the editor recorded.
struct Banc {
    Banc()
    {
        racine = QDir::cleanPath(dossier.path());
        chemin = racine + QStringLiteral("/Utilisateur.txt");
        for (const char* langue : {"/FR.txt", "/EN.txt"})
            QFile::copy(DossierDonnees + QString::fromLatin1(langue), racine + QString::fromLatin1(langue));
    }
    void ecrit(const QByteArray& contenu) const { test::EcritFichier(chemin, contenu); }
    QByteArray lit() const { return test::LitFichier(chemin); }
    // A new editor, loaded in the language LangFile.
    QPointer<Utilisateur> ouvre(const char* langFile = "\\FR.txt", QString fichier = {})
    {
        LiensUtilisateur liens;
        liens.Timer1Actif = [this](bool actif) { horloge.push_back(actif); };
        liens.montreDonnees = [this] { ++retours; };
        liens.lieuxEcrits = [this] { ++ecritures; };
        auto* u = new Utilisateur(boites, messages, fichier.isEmpty() ? chemin : fichier, racine, liens);
        u->Form_Load(QString::fromLatin1(langFile));
        u->show();
        return u;
    }
    template <class T> static T* c(const Utilisateur* u, const char* nom, int index = -1)
    {
        return test::Controle<T>(u, nom, index);
    }
    static void tape(Utilisateur* u, const char* nom, const QString& texte)
    {
        QLineEdit* champ = c<QLineEdit>(u, nom);
        champ->selectAll();
        champ->insert(texte);   // as typed; keyClicks knows no accented letter
    }
    // Fills the fields as a user types them.
    static void saisit(Utilisateur* u, const QString& nom, const char* degLat, const char* minLat, bool nord,
                       const char* degLon, const char* minLon, bool est, const char* rayon)
    {
        tape(u, "Text4", nom);
        tape(u, "Text8", QString::fromLatin1(degLat));
        tape(u, "Text9", QString::fromLatin1(minLat));
        QTest::mouseClick(c<QRadioButton>(u, "OptN", nord ? 0 : 1), Qt::LeftButton);
        tape(u, "Text6", QString::fromLatin1(degLon));
        tape(u, "Text7", QString::fromLatin1(minLon));
        QTest::mouseClick(c<QRadioButton>(u, "OptE", est ? 0 : 1), Qt::LeftButton);
        tape(u, "Text3", QString::fromLatin1(rayon));
    }
    static void choisit(Utilisateur* u, int ligne)
    {
        QListWidget* liste = c<QListWidget>(u, "List1");
        QListWidgetItem* item = liste->item(ligne);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
    }
    static void ferme(QPointer<Utilisateur>& u)
    {
        u->close();
        laisseSupprimer();
    }
    // The windows closed meanwhile are deleted, as the event loop would.
    static void laisseSupprimer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QStringList affichages() const
    {
        QStringList textes;
        for (const auto& a : boites.affichages)
            textes.append(a.texte);
        return textes;
    }

    QTemporaryDir dossier;
    QString racine;
    QString chemin;
    MessagesScriptes boites;
    TableMessages messages = TableDeLangue("FR.txt");
    std::vector<bool> horloge;
    int retours = 0;
    int ecritures = 0;
};

TEST(Utilisateur, SectionsDesFichiersDeLangue)
{
    for (const char* nom : {"/FR.txt", "/EN.txt"}) {
        SCOPED_TRACE(nom);
        Banc b;
        QPointer<Utilisateur> u = b.ouvre();
        const int lignes = test::VerifieSectionLangue(u, nom);
        EXPECT_GE(lignes, 15);
        Banc::ferme(u);
    }
    Banc b;
    b.messages = TableDeLangue("EN.txt");
    QPointer<Utilisateur> u = b.ouvre("\\EN.txt");
    EXPECT_EQ(u->windowTitle(), QStringLiteral("User-defined places"));   // message 25
    EXPECT_EQ(Banc::c<QPushButton>(u, "Command1")->text(), QStringLiteral("New"));
    EXPECT_EQ(Banc::c<QRadioButton>(u, "OptE", 1)->text(), QStringLiteral("West"));
    EXPECT_EQ(Banc::c<QLabel>(u, "Label1", 1)->text(), QStringLiteral("Between  2  and  4"));
    EXPECT_EQ(Banc::c<QGroupBox>(u, "Frame6")->title(), QStringLiteral("Longitude:"));
    Banc::ferme(u);
}

// The Part's example typed in: nothing is written until the editor closes;
// then one line, the clock running again and the main window shown.
TEST(Utilisateur, ExempleEnregistreALaFermeture)
{
    Banc b;
    QPointer<Utilisateur> u = b.ouvre();
    EXPECT_EQ(b.horloge, std::vector<bool>({false}));
    EXPECT_EQ(u->windowTitle(), QString::fromUtf8("Lieux définis par l'utilisateur"));
    Banc::saisit(u, QStringLiteral("Pointe Nord"), "45", "30", true, "5", "15", true, "3");
    Banc::c<QPushButton>(u, "Command1")->click();
    EXPECT_EQ(Banc::c<QListWidget>(u, "List1")->count(), 1);
    EXPECT_EQ(u->ligneChoisie(), 0);   // the new place is the one selected
    EXPECT_EQ(b.lit(), "<absent>");
    EXPECT_TRUE(u->Modif());
    Banc::ferme(u);
    EXPECT_TRUE(u.isNull());
    EXPECT_EQ(b.lit(), "+45.50 -05.25 3 Pointe Nord\r\n");
    EXPECT_EQ(b.horloge, std::vector<bool>({false, true}));
    EXPECT_EQ(b.retours, 1);
    EXPECT_EQ(b.ecritures, 1);
    EXPECT_TRUE(b.boites.affichages.isEmpty());

    // Closing without a change writes nothing.
    b.ecrit("; kept as it is\r\n+45.50 -05.25 3 Pointe Nord\r\n");
    u = b.ouvre();
    Banc::choisit(u, 0);
    Banc::ferme(u);
    EXPECT_EQ(b.lit(), "; kept as it is\r\n+45.50 -05.25 3 Pointe Nord\r\n");
    EXPECT_EQ(b.ecritures, 1);
}

// A click shows the place; "Modifier" waits for a change of a field and
// replaces only the selected place; the unit option changes the labels, not
// the numbers.
TEST(Utilisateur, MontrerEtModifier)
{
    Banc b;
    b.ecrit("+45.33 -05.25 3 Pointe Nord\r\n+00.00 +000.00 1 Origine\r\n");
    QPointer<Utilisateur> u = b.ouvre();
    auto* Command3 = Banc::c<QPushButton>(u, "Command3");
    auto* Command4 = Banc::c<QPushButton>(u, "Command4");
    EXPECT_FALSE(Command3->isEnabled());
    EXPECT_FALSE(Command4->isEnabled());   // nothing selected yet

    Banc::choisit(u, 0);
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text8")->text(), QStringLiteral("45"));
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text9")->text(), QStringLiteral("20"));   // .33 shows back 20'
    EXPECT_TRUE(Banc::c<QRadioButton>(u, "OptN", 0)->isChecked());
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text6")->text(), QStringLiteral("05"));
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text7")->text(), QStringLiteral("15"));
    EXPECT_TRUE(Banc::c<QRadioButton>(u, "OptE", 0)->isChecked());
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text3")->text(), QStringLiteral("3"));
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text4")->text(), QStringLiteral("Pointe Nord"));
    EXPECT_FALSE(Command3->isEnabled());
    EXPECT_TRUE(Command4->isEnabled());

    Banc::choisit(u, 1);   // exactly 0 shows South and East
    EXPECT_TRUE(Banc::c<QRadioButton>(u, "OptN", 1)->isChecked());
    EXPECT_TRUE(Banc::c<QRadioButton>(u, "OptE", 0)->isChecked());

    Banc::choisit(u, 0);
    QTest::mouseClick(Banc::c<QRadioButton>(u, "Option1", 1), Qt::LeftButton);
    EXPECT_EQ(u->MinouCent(), 100);
    EXPECT_EQ(Banc::c<QLabel>(u, "Label23")->text(), QStringLiteral("."));
    EXPECT_EQ(Banc::c<QLabel>(u, "Label11")->text(), QString::fromUtf8("°"));
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text9")->text(), QStringLiteral("20"));   // not converted
    Banc::choisit(u, 0);
    EXPECT_EQ(Banc::c<QLineEdit>(u, "Text9")->text(), QStringLiteral("33"));   // shown in hundredths

    Banc::tape(u, "Text4", QStringLiteral("Pointe Sud"));
    EXPECT_TRUE(Command3->isEnabled());
    Command3->click();
    EXPECT_EQ(Banc::c<QListWidget>(u, "List1")->item(0)->text(), QStringLiteral("Pointe Sud"));
    EXPECT_FALSE(Command3->isEnabled());
    Banc::ferme(u);
    EXPECT_EQ(b.lit(), "+45.33 -05.25 3 Pointe Sud\r\n+00.00 +000.00 1 Origine\r\n");
}

// Deleting asks first; "Non" keeps the place; "Oui" deletes it and writes
// the file at once, and no place is selected afterwards, so that a second
// press deletes nothing more. Escape closes the editor.
TEST(Utilisateur, SupprimerDemandeEtEcritAussitot)
{
    Banc b;
    b.ecrit("+01.00 +001.00 1 A\r\n+02.00 +002.00 2 B\r\n+03.00 +003.00 3 C\r\n");
    QPointer<Utilisateur> u = b.ouvre();
    auto* Command4 = Banc::c<QPushButton>(u, "Command4");
    Banc::choisit(u, 1);
    b.boites.repondra(ReponseMessage::Non);
    Command4->click();
    ASSERT_EQ(b.affichages(), QStringList(QString::fromUtf8("Supprimer le lieu « B » ?")));
    EXPECT_EQ(b.boites.affichages[0].boutons, BoutonsMessage::OuiNon);
    EXPECT_EQ(u->liste().nombre(), 3);

    b.boites.repondra(ReponseMessage::Oui);
    Command4->click();
    EXPECT_EQ(b.lit(), "+01.00 +001.00 1 A\r\n+03.00 +003.00 3 C\r\n");
    EXPECT_EQ(b.ecritures, 1);
    EXPECT_EQ(u->ligneChoisie(), -1);
    EXPECT_FALSE(Command4->isEnabled());
    Command4->click();
    EXPECT_EQ(u->liste().nombre(), 2);

    QTest::keyClick(u, Qt::Key_Escape);
    Banc::laisseSupprimer();
    EXPECT_TRUE(u.isNull());
    EXPECT_EQ(b.lit(), "+01.00 +001.00 1 A\r\n+03.00 +003.00 3 C\r\n");
    EXPECT_EQ(b.affichages().size(), 2);
}

// Each field is checked before anything is stored; the refusal says which.
TEST(Utilisateur, ChampsRefuses)
{
    Banc b;
    QPointer<Utilisateur> u = b.ouvre();
    struct Cas {
        const char* nom;
        const char* degLat;
        const char* minLat;
        const char* degLon;
        const char* rayon;
        int message;
    } cas[] = {
        {"", "45", "30", "5", "3", MsgNomLieuRefuse},
        {"Cap", "91", "0", "5", "3", MsgLatitudeRefusee},
        {"Cap", "45", "60", "5", "3", MsgLatitudeRefusee},
        {"Cap", "45", "30", "181", "3", MsgLongitudeRefusee},
        {"Cap", "45", "30", "5", "1000", MsgRayonRefuse},
    };
    for (const Cas& c : cas) {
        b.boites.affichages.clear();
        Banc::saisit(u, QString::fromLatin1(c.nom), c.degLat, c.minLat, true, c.degLon, "0", true, c.rayon);
        Banc::c<QPushButton>(u, "Command1")->click();
        ASSERT_EQ(b.boites.affichages.size(), 1) << c.message;
        EXPECT_EQ(b.boites.affichages[0].texte, b.messages.MSG(c.message));
        EXPECT_EQ(u->liste().nombre(), 0);
    }
    EXPECT_FALSE(u->Modif());
    Banc::ferme(u);
    EXPECT_EQ(b.lit(), "<absent>");
}

// A damaged file: the lines the editor cannot show are written back where
// they stood when the list is saved.
TEST(Utilisateur, FichierAbimeRienNEstPerdu)
{
    Banc b;
    b.ecrit("+45.50 -05.25 3 Pointe Nord\r\nbroken\r\n+46.00 -02.00 deux Roche\r\n+47.00 -03.00 4 Phare\r\n");
    QPointer<Utilisateur> u = b.ouvre();
    EXPECT_EQ(Banc::c<QListWidget>(u, "List1")->count(), 2);
    EXPECT_TRUE(b.boites.affichages.isEmpty());
    Banc::saisit(u, QStringLiteral("Bouée"), "48", "0", true, "4", "0", false, "2");
    Banc::c<QPushButton>(u, "Command1")->click();
    Banc::ferme(u);
    EXPECT_EQ(b.lit(), "+45.50 -05.25 3 Pointe Nord\r\nbroken\r\n+46.00 -02.00 deux Roche\r\n"
                       "+47.00 -03.00 4 Phare\r\n+48.00 +04.00 2 Bou\xe9" "e\r\n");
}

// A file the editor cannot read whole is shown, never written over.
TEST(Utilisateur, FichierTropGrandJamaisEcrase)
{
    Banc b;
    {
        QFile f(b.chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("+45.50 -05.25 3 Pointe Nord\r\n");
        ASSERT_TRUE(f.resize(TailleMaxFichierLieux + 10));
    }
    QPointer<Utilisateur> u = b.ouvre();
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_EQ(b.boites.affichages[0].texte, b.messages.MSG(MsgLieuxIllisibles).arg(QDir::toNativeSeparators(b.chemin)));
    EXPECT_TRUE(u->lectureSeule());
    for (const char* bouton : {"Command1", "Command3", "Command4"})
        EXPECT_FALSE(Banc::c<QPushButton>(u, bouton)->isEnabled()) << bouton;
    Banc::ferme(u);
    EXPECT_EQ(QFileInfo(b.chemin).size(), TailleMaxFichierLieux + 10);
    EXPECT_EQ(b.ecritures, 0);
    EXPECT_EQ(b.horloge, std::vector<bool>({false, true}));
}

// A places file there but not readable (a folder, a pipe) says why, never
// "cannot be read whole"; it is never written over, and a pipe is never
// opened (nothing waits on it).
TEST(Utilisateur, FichierIllisibleDitPourquoi)
{
    for (const bool tube : {false, true}) {
        SCOPED_TRACE(tube ? "pipe" : "folder");
        Banc b;
        std::unique_ptr<test::GuetteTube> guet;
        if (tube) {
            guet = std::make_unique<test::GuetteTube>(b.chemin);
            ASSERT_TRUE(guet->cree());
        } else {
            ASSERT_TRUE(QDir(b.racine).mkdir(QStringLiteral("Utilisateur.txt")));
        }
        QPointer<Utilisateur> u = b.ouvre();
        ASSERT_EQ(b.boites.affichages.size(), 1);
        EXPECT_EQ(b.boites.affichages[0].texte,
                  QString::fromUtf8("Le fichier des lieux « %1 » ne peut pas être lu : ce n'est pas un fichier "
                                    "ordinaire (c'est un dossier, un tube ou un périphérique). L'éditeur ne l'écrira "
                                    "pas.")
                      .arg(QDir::toNativeSeparators(b.chemin)));
        EXPECT_TRUE(u->lectureSeule());
        Banc::ferme(u);
        EXPECT_EQ(b.ecritures, 0);
        EXPECT_FALSE(guet && guet->ouvert());
        EXPECT_FALSE(QFileInfo(b.chemin).isFile());
    }
}

// A write that fails is reported; the editor stays open with the list, and
// closes once the file can be written.
TEST(Utilisateur, EcritureImpossibleSignaleeRienNEstPerdu)
{
    Banc b;
    const QString bloque = b.racine + QStringLiteral("/bloque");
    {
        QFile f(bloque);   // a file where the places file's folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    LiensUtilisateur liens;
    int ecritures = 0;
    liens.lieuxEcrits = [&ecritures] { ++ecritures; };
    QPointer<Utilisateur> u =
        new Utilisateur(b.boites, b.messages, bloque + QStringLiteral("/Utilisateur.txt"), b.racine, liens);
    u->Form_Load(QStringLiteral("\\FR.txt"));
    u->show();
    Banc::saisit(u, QStringLiteral("Pointe Nord"), "45", "30", true, "5", "15", true, "3");
    Banc::c<QPushButton>(u, "Command1")->click();
    u->close();
    Banc::laisseSupprimer();
    ASSERT_FALSE(u.isNull());
    EXPECT_TRUE(u->isVisible());
    ASSERT_EQ(b.boites.affichages.size(), 1);
    EXPECT_TRUE(b.boites.affichages[0].texte.startsWith(
        QString::fromUtf8("Le fichier des lieux n'a pas pu être écrit : ") + QDir::toNativeSeparators(bloque)));
    EXPECT_EQ(u->liste().nombre(), 1);
    EXPECT_TRUE(u->Modif());
    EXPECT_EQ(ecritures, 0);

    ASSERT_TRUE(QFile::remove(bloque));
    Banc::ferme(u);
    EXPECT_TRUE(u.isNull());
    EXPECT_EQ(ecritures, 1);
    QFile ecrit(bloque + QStringLiteral("/Utilisateur.txt"));
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    EXPECT_EQ(ecrit.readAll(), "+45.50 -05.25 3 Pointe Nord\r\n");
}

// The disk cuts the save short (the file may not grow beyond 30 bytes, in a
// child process), at closing and at a deletion: each time the reason is
// said, and the places file keeps every place, byte for byte.
TEST(Utilisateur, DisquePleinRienNEstPerdu)
{
    Banc b;
    const QByteArray ancien = "+01.00 +001.00 1 A\r\n+02.00 +002.00 2 B\r\n+03.00 +003.00 3 C\r\n";
    b.ecrit(ancien);
    const QStringList noms = QDir(b.racine).entryList(QDir::Files | QDir::Hidden);
    QPointer<Utilisateur> u = b.ouvre();
    const ResultatEnfant enfant = SousLimiteDeTaille(30, [&b, &u] {
        Banc::saisit(u, QStringLiteral("Pointe Nord"), "45", "30", true, "5", "15", true, "3");
        Banc::c<QPushButton>(u, "Command1")->click();
        u->close();
        Banc::choisit(u, 1);
        b.boites.repondra(ReponseMessage::Oui);
        Banc::c<QPushButton>(u, "Command4")->click();
        return b.affichages().join(QLatin1Char('\n')).toUtf8();
    });
    ASSERT_TRUE(enfant.termine);
    const QString nonEcrit = QString::fromUtf8("Le fichier des lieux n'a pas pu être écrit : %1 (disque plein, ou fichier plus "
                                               "grand que le système ne le permet). La liste reste dans l'éditeur, qui "
                                               "reste ouvert.")
                                 .arg(QDir::toNativeSeparators(b.chemin));
    EXPECT_EQ(QString::fromUtf8(enfant.sortie).split(QLatin1Char('\n')),
              QStringList({nonEcrit, QString::fromUtf8("Supprimer le lieu « B » ?"), nonEcrit}));
    EXPECT_EQ(b.lit(), ancien);
    EXPECT_EQ(QDir(b.racine).entryList(QDir::Files | QDir::Hidden), noms);
    Banc::ferme(u);
}

TEST(Utilisateur, ListePleine)
{
    Banc b;
    QByteArray fichier;
    for (int i = 0; i < NombreMaxLieux; ++i)
        fichier += "+01.00 +001.00 1 P" + QByteArray::number(i) + "\r\n";
    b.ecrit(fichier);
    QPointer<Utilisateur> u = b.ouvre();
    Banc::saisit(u, QStringLiteral("En trop"), "45", "30", true, "5", "15", true, "3");
    Banc::c<QPushButton>(u, "Command1")->click();
    EXPECT_EQ(b.affichages(), QStringList(b.messages.MSG(MsgListeLieuxPleine)));
    Banc::ferme(u);
    EXPECT_EQ(b.lit(), fichier);
}

// "Config" opens the editor once; a second press brings it forward; after
// closing, the next press reads the file again.
TEST(Utilisateur, OuvertureParLeProgramme)
{
    Banc b;
    b.ecrit("+01.00 +001.00 1 A\r\n");
    int arrets = 0;
    UtilisateurProgramme programme(b.boites, b.chemin, b.racine);
    programme.relie(nullptr, b.messages, [] { return QStringLiteral("\\EN.txt"); },
                    {[&arrets](bool actif) { arrets += actif ? 0 : 1; }, {}, {}});
    programme.affiche();
    QPointer<Utilisateur> premier = programme.fenetre();
    ASSERT_TRUE(premier);
    EXPECT_EQ(Banc::c<QPushButton>(premier, "Command4")->text(), QStringLiteral("Delete"));
    programme.affiche();
    EXPECT_EQ(programme.fenetre(), premier.data());
    EXPECT_EQ(arrets, 1);
    premier->close();
    Banc::laisseSupprimer();
    EXPECT_TRUE(premier.isNull());
    b.ecrit("+01.00 +001.00 1 A\r\n+02.00 +002.00 2 B\r\n");
    programme.affiche();
    ASSERT_TRUE(programme.fenetre());
    EXPECT_EQ(programme.fenetre()->liste().nombre(), 2);
    EXPECT_EQ(arrets, 2);
}

// The editor and the chart take the places file from the same place: here,
// a program folder that cannot be written sends both to the user's data
// folder.
TEST(Utilisateur, EditeurEtCarteLisentLeMemeFichier)
{
    QStandardPaths::setTestModeEnabled(true);
    Banc b;
    const QString programme = b.racine + QStringLiteral("/absent");
    const QString chemin = CheminFichierUtilisateur(programme);
    ASSERT_TRUE(chemin.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QFile::remove(chemin);
    QPointer<Utilisateur> u = b.ouvre("\\FR.txt", chemin);
    Banc::saisit(u, QStringLiteral("Mouillage"), "50", "3", true, "0", "3", false, "3");
    Banc::c<QPushButton>(u, "Command1")->click();
    Banc::ferme(u);

    SurfaceEnregistreuse surface{15000, 10000};
    CadreCarte cadre;
    cadre.centreSurImage(15000, 10000);
    cadre.zoomMilles = 200;
    cadre.latCentreDeg = 50.0f;
    cadre.lonCentreDeg = 0.0f;
    cadre.echellesFeuille(10000, 50.0);
    HorlogeFigee horloge;
    OuvreCartes cartes{{programme, cadre, surface, b.boites, b.messages, horloge}};
    OptionsCarte lieuxSeuls;
    lieuxSeuls.contoursPrecis = false;
    lieuxSeuls.villes = 0;
    lieuxSeuls.lacsRivieres = 0;
    lieuxSeuls.iles = 0;
    cartes.trace(lieuxSeuls);
    EXPECT_TRUE(b.boites.affichages.isEmpty());
    const std::vector<Trace> textes = surface.textes();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back().texte, QStringLiteral("Mouillage"));
    QFile::remove(chemin);
    QStandardPaths::setTestModeEnabled(false);
}

// Screenshots in each language, for a person to look at ($PELMORA_CAPTURES);
// every caption is shown whole.
TEST(Utilisateur, Captures)
{
    const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
    for (const char* langue : {"FR", "EN"}) {
        Banc b;
        b.messages = TableDeLangue(langue == QByteArrayView("FR") ? "FR.txt" : "EN.txt");
        b.ecrit("+45.50 -05.25 3 Pointe Nord\r\n+47.30 +002.30 2 \xCEle d'Yeu\r\n-12.05 +077.04 0 Callao\r\n");
        const QByteArray langFile = "\\" + QByteArray(langue) + ".txt";
        QPointer<Utilisateur> u = b.ouvre(langFile.constData());
        Banc::choisit(u, 1);
        QCoreApplication::processEvents();
        for (QWidget* controle : u->findChildren<QWidget*>()) {
            if (!controle->isVisible())
                continue;
            if (qobject_cast<QLabel*>(controle) || qobject_cast<QAbstractButton*>(controle))
                EXPECT_GE(controle->width(), controle->sizeHint().width()) << controle->objectName().toStdString();
        }
        const QImage image = u->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!dossier.isEmpty())
            image.save(QString::fromLocal8Bit(dossier) + QStringLiteral("/utilisateur-") +
                       QString::fromLatin1(langue).toLower() + QStringLiteral(".png"));
        Banc::ferme(u);
    }
}

} // namespace
} // namespace pelmora
