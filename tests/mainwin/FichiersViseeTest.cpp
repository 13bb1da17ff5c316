// The sight files through the window: "Sauve" (Command3) and "Ouvre"
// (Command4) in a temporary folder, answered by a scripted chooser. Every body
// kind goes out and comes back under French and English locales; damaged
// files, unreadable ones and a cancelled chooser change nothing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <array>
#include <sys/stat.h>
#include <unistd.h>

#include "FenetreTest.h"
#include "core/FichierVisee.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/ChoixFichier.h"
#include "support/ChampsViseeEgaux.h"
#include "support/DisqueEtTubes.h"
#include "support/DroitsEssai.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"

namespace pelmora::test {
namespace {

// The chart as the window drives it: the sheets drawn, the clearings, the
// map drawings.
struct CarteTemoin : CarteDonnees {
    std::vector<DroiteHauteur> feuilles;
    int effacements = 0;
    int cartes = 0;
    void traceFeuille(const DroiteHauteur& d, const ChampsPositionEstimee&, int) override { feuilles.push_back(d); }
    void Efface() override { ++effacements; }
    void OuvreCartes() override { ++cartes; }
    void policeTextes(const QString& famille, double points, bool gras) override
    {
        polices.append(QStringLiteral("%1 %2%3").arg(famille).arg(points).arg(gras ? QStringLiteral(" gras") : QString()));
    }
    QStringList polices;
};

struct FichiersVisee : ::testing::Test {
    explicit FichiersVisee(std::optional<ServicesDonnees> reels = std::nullopt)
        : f(QSize(1280, 1024), reels ? avecChoix(*reels) : services())
    {
        f.demarre();
        EXPECT_TRUE(dossier.isValid());
    }

    ServicesDonnees avecChoix(ServicesDonnees s)
    {
        s.carte = carte;
        s.choixFichier = choix;
        s.lignesImpression = rangees;
        return s;
    }

    ServicesDonnees services()
    {
        ServicesDonnees s = avecChoix({});
        // Every reduction records the fields as it found them and gives a line.
        s.Calcul_DroiteSOL = s.Calcul_DroiteLUN = s.Calcul_DroitePLA = s.Calcul_DroiteSTAR = [this](const Visee& v) {
            reduites.push_back(f.donnees->champsDesControles());
            ResultatReduction r;
            r.droite.existe = true;
            r.droite.ZnDeg = 123.45f;
            r.droite.InterceptMilles = -6.5f;
            r.droite.latEstimeeDeg = v.latEstimeeDeg;
            r.droite.lonEstimeeDeg = v.lonEstimeeDeg;
            r.droite.type = v.type;
            return r;
        };
        s.InitEtoiles = [] {
            return std::vector<EntreeCatalogue>{{QStringLiteral("Acamar"), QStringLiteral("q Eri")},
                                                {QStringLiteral("Achernar"), QStringLiteral("a Eri")},
                                                {QStringLiteral("Acrux"), QStringLiteral("a Cru")},
                                                {QString(), QStringLiteral("b Cas")}};
        };
        s.ListeEtoilesVisibles = [](const Visee&) { return ListeVisible{std::nullopt, {QStringLiteral("Acrux")}}; };
        return s;
    }

    template <class T> T* c(const char* nom, int index = -1) const { return f.c<T>(nom, index); }
    QLineEdit* champ(const char* nom, int index = -1) const { return c<QLineEdit>(nom, index); }
    Donnees& d() { return *f.donnees; }

    FichierChoisi fichier(const QString& nom) const { return {dossier.path() + QLatin1Char('/'), nom}; }

    // A sight of each kind in the panel.
    void remplit(TypeAstre type)
    {
        const std::pair<const char*, const char*> textes[] = {
            {"Text3", "14"}, {"Text4", "07"}, {"Text5", "30"},   {"Text6", "004"}, {"Text7", "29"},
            {"Text8", "48"}, {"Text9", "23"}, {"Text10", "2,5"}, {"Text11", "-1,5"}, {"Text12", "12"},
            {"Text13", "34"}, {"Text25", "40"},
        };
        for (const auto& [nom, texte] : textes)
            champ(nom)->setText(QString::fromLatin1(texte));
        champ("TDate", 0)->setText(QStringLiteral("05"));
        champ("TDate", 1)->setText(QStringLiteral("03"));
        champ("TDate", 2)->setText(QStringLiteral("2009"));
        const int t = static_cast<int>(type);
        c<QRadioButton>("Option7", t)->setChecked(true);
        d().SelAstre(t);
        c<QRadioButton>("OptN", type == TypeAstre::Lune ? 1 : 0)->setChecked(true);
        c<QRadioButton>("OptE", type == TypeAstre::Etoile ? 0 : 1)->setChecked(true);
        c<QRadioButton>("Option4", type == TypeAstre::Planete ? 1 : 0)->setChecked(true);
        if (type == TypeAstre::Lune) {
            c<QRadioButton>("Option5", 1)->setChecked(true);
            d().Option5_MouseUp();
            champ("Text13")->setText(QStringLiteral("134"));
        }
        if (type == TypeAstre::Soleil)
            c<QRadioButton>("Option6", 0)->setChecked(true);
        if (type == TypeAstre::Etoile)
            c<QComboBox>("Combo6")->setCurrentIndex(2);
        if (type == TypeAstre::Planete)
            c<QComboBox>("Combo7")->setCurrentIndex(3);
    }

    // Another sight, so that a load has everything to change.
    void brouille()
    {
        for (const char* nom : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                                "Text12", "Text13", "Text25"})
            champ(nom)->setText(QStringLiteral("01"));
        for (int i = 0; i < 3; ++i)
            champ("TDate", i)->setText(QStringLiteral("02"));
        c<QRadioButton>("Option7", 0)->setChecked(true);
        d().SelAstre(0);
        c<QRadioButton>("Option5", 0)->setChecked(true);
        d().Option5_MouseUp();
        c<QRadioButton>("OptN", 1)->setChecked(true);
        c<QRadioButton>("OptE", 0)->setChecked(true);
        c<QComboBox>("Combo6")->setCurrentIndex(0);
        c<QComboBox>("Combo7")->setCurrentIndex(0);
    }

    // What a refused load must leave as it was.
    struct Etat {
        ChampsVisee champs;
        int etoile, planete, action;
        QString titre, combo1;
        bool panneauDroites, visible;
        QColor couleurSlot;
        std::size_t feuilles;
        int effacements, cartes;
        std::size_t reduites;
        QStringList rangees;
    };
    Etat etat()
    {
        int action = -1;
        for (int i = 0; i < 5; ++i)
            if (c<QRadioButton>("Option1", i)->isChecked())
                action = i;
        return {d().champsDesControles(),
                c<QComboBox>("Combo6")->currentIndex(),
                c<QComboBox>("Combo7")->currentIndex(),
                action,
                d().windowTitle(),
                c<QComboBox>("Combo1")->currentText(),
                !c<QWidget>("Frame10")->isHidden(),
                c<QCheckBox>("Check3")->isChecked(),
                c<QLabel>("LHeure", 2)->palette().color(QPalette::WindowText),
                carte->feuilles.size(),
                carte->effacements,
                carte->cartes,
                reduites.size(),
                rangees->journal};
    }
    void exigeInchange(const Etat& avant)
    {
        const Etat apres = etat();
        ExigeMemesChamps(apres.champs, avant.champs);
        EXPECT_EQ(apres.etoile, avant.etoile);
        EXPECT_EQ(apres.planete, avant.planete);
        EXPECT_EQ(apres.action, avant.action);
        EXPECT_EQ(apres.titre, avant.titre);
        EXPECT_EQ(apres.combo1, avant.combo1);
        EXPECT_EQ(apres.panneauDroites, avant.panneauDroites);
        EXPECT_EQ(apres.visible, avant.visible);
        EXPECT_EQ(apres.couleurSlot, avant.couleurSlot);
        EXPECT_EQ(apres.feuilles, avant.feuilles);
        EXPECT_EQ(apres.effacements, avant.effacements);
        EXPECT_EQ(apres.cartes, avant.cartes);
        EXPECT_EQ(apres.reduites, avant.reduites);
        EXPECT_EQ(apres.rangees, avant.rangees);
    }

    QByteArray contenu(const QString& nom) const { return LitFichier(dossier.filePath(nom)); }
    void ecrit(const QString& nom, const QByteArray& octets) const { EcritFichier(dossier.filePath(nom), octets); }

    std::shared_ptr<CarteTemoin> carte = std::make_shared<CarteTemoin>();
    std::shared_ptr<ChoixFichierScripte> choix = std::make_shared<ChoixFichierScripte>();
    std::shared_ptr<LignesImpressionEnregistrees> rangees = std::make_shared<LignesImpressionEnregistrees>();
    std::vector<ChampsVisee> reduites;
    QTemporaryDir dossier;
    Fenetre f;
};

TEST_F(FichiersVisee, BoutonsActifsAvecLeChoixDeFichier)
{
    for (const char* nom : {"Command3", "Command4"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(c<QPushButton>(nom)->isEnabled());
        EXPECT_FALSE(c<QPushButton>(nom)->isHidden());
    }
}

// Every body kind saved, then loaded over another sight: the fields and
// choices come back, the sight is reduced and drawn on a new sheet, and the
// title names it; written under one locale, read under the other.
TEST_F(FichiersVisee, AllerRetourDeChaqueAstre)
{
    const QLocale francaise(QLocale::French, QLocale::France);
    const QLocale anglaise(QLocale::English, QLocale::UnitedKingdom);
    int n = 0;
    for (const auto& [ecriture, lecture] : {std::pair{francaise, anglaise}, std::pair{anglaise, francaise}})
        for (TypeAstre type : {TypeAstre::Soleil, TypeAstre::Lune, TypeAstre::Planete, TypeAstre::Etoile}) {
            SCOPED_TRACE(testing::Message() << "astre " << static_cast<int>(type) << ", écrit en "
                                            << ecriture.name().toStdString());
            QLocale::setDefault(ecriture);
            remplit(type);
            const ChampsVisee avant = d().champsDesControles();
            const int etoile = c<QComboBox>("Combo6")->currentIndex();
            const int planete = c<QComboBox>("Combo7")->currentIndex();
            const QString nom = QStringLiteral("visee%1.LoP").arg(++n);
            choix->repondra(fichier(nom));
            c<QPushButton>("Command3")->click();
            ASSERT_EQ(choix->demandes.size(), 2 * n - 1);
            EXPECT_EQ(choix->demandes.back().sens, SensFichier::Sauver);
            EXPECT_EQ(choix->demandes.back().nomPropose, QStringLiteral("05MAR09 140730.LoP"));
            const bool liste = type == TypeAstre::Planete || type == TypeAstre::Etoile;
            EXPECT_EQ(contenu(nom).count("\r\n"), liste ? 22 : 21);
            EXPECT_TRUE(d().windowTitle().endsWith(QStringLiteral("visee%1").arg(n)));

            brouille();
            d().Command6_Click();
            const QString combo1 = c<QComboBox>("Combo1")->currentText();
            const std::size_t feuilles = carte->feuilles.size();
            QLocale::setDefault(lecture);
            choix->repondra(fichier(nom));
            c<QPushButton>("Command4")->click();
            EXPECT_EQ(choix->demandes.back().sens, SensFichier::Ouvrir);
            EXPECT_TRUE(f.messages.affichages.isEmpty());

            ASSERT_FALSE(reduites.empty());
            ExigeMemesChamps(reduites.back(), avant);   // the reduction had the sight as loaded
            EXPECT_EQ(c<QComboBox>("Combo6")->currentIndex(), type == TypeAstre::Etoile ? etoile : 0);
            EXPECT_EQ(c<QComboBox>("Combo7")->currentIndex(), type == TypeAstre::Planete ? planete : 0);
            ASSERT_EQ(carte->feuilles.size(), feuilles + 1);
            EXPECT_EQ(carte->feuilles.back().ZnDeg, 123.45f);
            // Unlike "Calcul", the sight's time is not put into the dead-reckoning panel.
            EXPECT_EQ(c<QComboBox>("Combo1")->currentText(), combo1);
            EXPECT_TRUE(c<QRadioButton>("Option1", 0)->isChecked());   // the next slot button stores it
            EXPECT_FALSE(c<QWidget>("Frame10")->isHidden());
            EXPECT_TRUE(c<QPushButton>("Command8")->isEnabled());
            EXPECT_TRUE(d().windowTitle().endsWith(QStringLiteral("visee%1").arg(n)));
        }
}

// The state a load leaves: the slots' labels back to "stored", the map over
// the new sheet when "Toujours Visible" is ticked, the panels side by side.
TEST_F(FichiersVisee, ChargementRemetLesDroitesEtLaCarte)
{
    remplit(TypeAstre::Soleil);
    choix->repondra(fichier(QStringLiteral("a.LoP")));
    d().Command3_Click();
    for (const char* nom : {"Ldate", "LHeure"}) {
        QLabel* l = c<QLabel>(nom, 2);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
    }
    c<QCheckBox>("Check2")->setCheckState(Qt::Checked);
    // The stored-lines panel hidden over the sight-entry panel.
    c<QWidget>("Frame10")->hide();
    c<QWidget>("Frame10")->move(50, c<QWidget>("Frame10")->y());
    c<QWidget>("Frame7")->show();
    const int cartes = carte->cartes;
    choix->repondra(fichier(QStringLiteral("a.LoP")));
    d().Command4_Click();
    EXPECT_EQ(c<QLabel>("Ldate", 2)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(c<QLabel>("LHeure", 2)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(carte->cartes, cartes + 1);
    // The chart's texts that follow in the font of a loaded sight.
    EXPECT_EQ(carte->polices, QStringList{QStringLiteral("MS Sans Serif 9 gras")});
    QWidget* Frame7 = c<QWidget>("Frame7");
    QWidget* Frame10 = c<QWidget>("Frame10");
    EXPECT_GE(Frame10->x(), Frame7->x() + Frame7->width());
}

// The loaded sight on the print sheet: every row hidden once the file is
// read, then row 1 shown as line 1 with the sight's time, estimated position
// and line.
TEST_F(FichiersVisee, RangeeDImpression)
{
    remplit(TypeAstre::Lune);
    choix->repondra(fichier(QStringLiteral("lune.LoP")));
    d().Command3_Click();
    brouille();
    rangees->journal.clear();
    choix->repondra(fichier(QStringLiteral("lune.LoP")));
    d().Command4_Click();
    EXPECT_EQ(rangees->journal, QStringList({QStringLiteral("cache toutes"), QStringLiteral("affiche 1 (1)")}));
    const LignesImpressionEnregistrees::Rangee& r = rangees->rangees[1];
    EXPECT_TRUE(r.visible);
    EXPECT_EQ(r.numero, 1);
    EXPECT_EQ(QStringList({r.ligne.heure, r.ligne.minute, r.ligne.seconde}),
              QStringList({QStringLiteral("14"), QStringLiteral("07"), QStringLiteral("30")}));
    EXPECT_EQ(r.ligne.position.degresLatitude, QStringLiteral("48"));
    EXPECT_EQ(r.ligne.position.minutesLatitude, QStringLiteral("23"));
    EXPECT_FALSE(r.ligne.position.nord);   // the Moon sight was taken South
    EXPECT_EQ(r.ligne.position.degresLongitude, QStringLiteral("004"));
    EXPECT_EQ(r.ligne.position.minutesLongitude, QStringLiteral("29"));
    EXPECT_FALSE(r.ligne.position.est);
    EXPECT_EQ(r.ligne.droite.ZnDeg, 123.45f);
    EXPECT_EQ(r.ligne.droite.InterceptMilles, -6.5f);
    for (int i : {0, 2, 3})
        EXPECT_FALSE(rangees->rangees[i].visible);
}

// Cancelling either chooser changes nothing and writes nothing.
TEST_F(FichiersVisee, AnnulerNeChangeRien)
{
    remplit(TypeAstre::Etoile);
    const Etat avant = etat();
    d().Command3_Click();
    d().Command4_Click();
    EXPECT_EQ(choix->demandes.size(), 2);
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    exigeInchange(avant);
}

// A file that cannot be written is said so, never shown as saved; a file
// already there is replaced whole.
TEST_F(FichiersVisee, EcritureImpossibleSignalee)
{
    remplit(TypeAstre::Soleil);
    const QString titre = d().windowTitle();
    choix->repondra(FichierChoisi{dossier.path() + QStringLiteral("/absent/"), QStringLiteral("x.LoP")});
    d().Command3_Click();
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_TRUE(f.messages.affichages[0].texte.startsWith(QString::fromUtf8("Le fichier « ")));
    EXPECT_TRUE(f.messages.affichages[0].texte.contains(QStringLiteral("x.LoP")));
    EXPECT_TRUE(f.messages.affichages[0].texte.contains(QString::fromUtf8("La visée n'est pas sauvegardée.")));
    EXPECT_EQ(d().windowTitle(), titre);

    ecrit(QStringLiteral("b.LoP"), QByteArray(5000, 'x'));
    choix->repondra(fichier(QStringLiteral("b.LoP")));
    d().Command3_Click();
    EXPECT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(contenu(QStringLiteral("b.LoP")).count("\r\n"), 21);
    EXPECT_EQ(contenu(QStringLiteral("b.LoP")).size(), TexteFichierVisee({d().champsDesControles(), -1, true}).size());
}

// The disk cuts the save short (the file may not grow beyond 40 bytes, in a
// child process): the navigator is told why in the interface language, the
// old file keeps every byte, no new file is made, and the title still names
// the sight last saved.
TEST_F(FichiersVisee, DisquePleinGardeLAncienFichier)
{
    remplit(TypeAstre::Soleil);
    choix->repondra(fichier(QStringLiteral("ancien.LoP")));
    d().Command3_Click();
    const QByteArray ancien = contenu(QStringLiteral("ancien.LoP"));
    ASSERT_GT(ancien.size(), 40);
    remplit(TypeAstre::Etoile);   // another sight, saved over it
    const QString titre = d().windowTitle();
    const struct {
        int langue;
        const char* message;
    } cas[] = {
        {0, "Le fichier « %1 » n'a pas pu être écrit : disque plein, ou fichier plus grand que le système ne le "
            "permet. La visée n'est pas sauvegardée."},
        {1, "File \"%1\" could not be written: disk full, or the file is larger than the system allows. The sight is "
            "not saved."},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.langue);
        d().Image10_Click(k.langue);
        f.messages.affichages.clear();
        const ResultatEnfant enfant = SousLimiteDeTaille(40, [this] {
            QStringList dits;
            for (const char* nom : {"ancien.LoP", "neuf.LoP"}) {
                choix->repondra(fichier(QString::fromLatin1(nom)));
                d().Command3_Click();
            }
            for (const MessagesScriptes::Affichage& a : f.messages.affichages)
                dits.append(a.texte);
            dits.append(d().windowTitle());
            return dits.join(QLatin1Char('\n')).toUtf8();
        });
        ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
        QStringList attendu;
        for (const char* nom : {"ancien.LoP", "neuf.LoP"})
            attendu.append(QString::fromUtf8(k.message).arg(QDir::toNativeSeparators(dossier.filePath(QString::fromLatin1(nom)))));
        attendu.append(titre);
        EXPECT_EQ(QString::fromUtf8(enfant.sortie).split(QLatin1Char('\n')), attendu);
        EXPECT_EQ(contenu(QStringLiteral("ancien.LoP")), ancien);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("ancien.LoP")}));
    }
}

// "Sauve" through a link that another user put in a shared folder (as the
// temporary folder is): under its name, where it names a file of the
// navigator's, or "in" it, where it names a folder of his ("existe déjà ?"
// answered "Oui" as the chooser's own). The navigator is told why in the
// interface language, his file keeps every byte, the link stays and nothing
// else is left there or in his folder; the title still names the sight last
// saved.
TEST_F(FichiersVisee, SauveNeSuitPasLeLienDUnAutre)
{
    remplit(TypeAstre::Soleil);
    const QByteArray journal = "le journal de bord\n";
    ecrit(QStringLiteral("journal.txt"), journal);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("navigation")));
    ecrit(QStringLiteral("navigation/Soleil.LoP"), journal);
    const QString partage = dossier.filePath(QStringLiteral("partage"));
    ASSERT_TRUE(CreeDossier(partage, 01777));
    if (!CreeLien(dossier.filePath(QStringLiteral("journal.txt")), partage + QStringLiteral("/nav.LoP"),
                  AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    ASSERT_TRUE(CreeLien(dossier.filePath(QStringLiteral("navigation")), partage + QStringLiteral("/releves"),
                         AutreUtilisateur()));
    const QString titre = d().windowTitle();
    const char* attendus[] = {
        "Le fichier « %1 » n'a pas pu être écrit : c'est un lien qu'un autre utilisateur a mis dans un dossier "
        "partagé, et le logiciel ne le suit pas. La visée n'est pas sauvegardée.",
        "File \"%1\" could not be written: it is a link that another user put in a shared folder, and the program "
        "does not follow it. The sight is not saved.",
    };
    const struct {
        const char* dossier;   // in the shared folder
        const char* nom;
        const char* fichier;   // the navigator's file the link leads to
    } cas[] = {
        {"", "nav.LoP", "journal.txt"},
        {"/releves", "Soleil.LoP", "navigation/Soleil.LoP"},
    };
    for (const auto& k : cas) {
        for (int langue : {0, 1}) {
            SCOPED_TRACE(std::string(k.nom) + (langue ? " EN" : " FR"));
            d().Image10_Click(langue);
            f.messages.affichages.clear();
            const QString dossierChoisi = partage + QString::fromLatin1(k.dossier) + QLatin1Char('/');
            choix->repondra(FichierChoisi{dossierChoisi, QString::fromLatin1(k.nom)});
            d().Command3_Click();
            ASSERT_EQ(f.messages.affichages.size(), 1);
            EXPECT_EQ(f.messages.affichages[0].texte, QString::fromUtf8(attendus[langue])
                                                          .arg(QDir::toNativeSeparators(dossierChoisi + QString::fromLatin1(k.nom))));
            EXPECT_EQ(contenu(QString::fromLatin1(k.fichier)), journal);
            EXPECT_TRUE(QFileInfo(partage + QStringLiteral("/nav.LoP")).isSymLink());
            EXPECT_TRUE(QFileInfo(partage + QStringLiteral("/releves")).isSymLink());
            EXPECT_EQ(Noms(partage), QStringList({QStringLiteral("nav.LoP"), QStringLiteral("releves")}));
            EXPECT_EQ(Noms(dossier.filePath(QStringLiteral("navigation"))), QStringList{QStringLiteral("Soleil.LoP")});
            EXPECT_EQ(d().windowTitle(), titre);
        }
    }
}

// "Sauve" changes a file's bytes and nothing of who may use it, as the
// navigator meets it (the administrator here, whom a folder's default ACL
// binds as it binds anyone):
//  - a new sight file, in a folder whose default ACL gives another user
//    read and write and everyone else nothing, has the mode and the ACL of
//    a file any program makes there, 0660 and "other::---" (it used to be
//    0644, its mask r--: readable by all, the other user's write gone);
//  - a sight file of the group equipe (64000) shared by ACL with that user,
//    saved over, keeps its group, its ACL and its mode, 0660 (it came back
//    in the administrator's group, without its ACL);
//  - a set-user-id and set-group-id one loses both bits (it kept them).
TEST_F(FichiersVisee, SauveNeChangeQueLesOctets)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << BesoinAdministrateur;
    if (!AclsPossibles(dossier.path()))
        GTEST_SKIP() << SansAcl;
    remplit(TypeAstre::Soleil);
    const QString partage = dossier.filePath(QStringLiteral("partage"));
    ASSERT_TRUE(CreeDossier(partage, 0755));
    ASSERT_TRUE(Setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:65534:rw,o::---"), partage}));
    const QString reference = partage + QStringLiteral("/reference.txt");
    EcritFichier(reference, "un autre programme");
    const auto sauve = [this](const QString& dossierChoisi, const QString& nom) {
        f.messages.affichages.clear();
        choix->repondra(FichierChoisi{dossierChoisi + QLatin1Char('/'), nom});
        d().Command3_Click();
        EXPECT_TRUE(f.messages.affichages.isEmpty());
        EXPECT_TRUE(LitFichier(dossierChoisi + QLatin1Char('/') + nom).startsWith("14"));   // the sight's hour first
    };

    sauve(partage, QStringLiteral("Soleil.LoP"));
    const QString neuf = partage + QStringLiteral("/Soleil.LoP");
    EXPECT_EQ(StatutDe(neuf), (Statut{0660, 0, 0}));
    EXPECT_EQ(StatutDe(neuf), StatutDe(reference));
    EXPECT_EQ(Getfacl(neuf).toStdString(), Getfacl(reference).toStdString());

    const QString equipe = dossier.filePath(QStringLiteral("equipe.LoP"));
    EcritFichier(equipe, "ancien");
    ASSERT_EQ(::chown(QFile::encodeName(equipe).constData(), 0, 64000), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(equipe).constData(), 0640), 0);
    ASSERT_TRUE(Setfacl({QStringLiteral("-m"), QStringLiteral("u:65534:rw"), equipe}));
    const QString avant = Getfacl(equipe);
    sauve(dossier.path(), QStringLiteral("equipe.LoP"));
    EXPECT_EQ(StatutDe(equipe), (Statut{0660, 0, 64000}));
    EXPECT_EQ(Getfacl(equipe).toStdString(), avant.toStdString());

    const QString special = dossier.filePath(QStringLiteral("special.LoP"));
    EcritFichier(special, "ancien");
    ASSERT_EQ(::chmod(QFile::encodeName(special).constData(), 06755), 0);
    sauve(dossier.path(), QStringLiteral("special.LoP"));
    EXPECT_EQ(StatutDe(special), (Statut{0755, 0, 0}));
}

// "Sauve" in a folder where a killed save left its temporary (a file of the
// writer's name that no process holds): it goes; one that another
// instance's save is writing at that moment (it holds it locked) stays.
TEST_F(FichiersVisee, SauveRetireLesTemporairesAbandonnes)
{
    remplit(TypeAstre::Soleil);
    ecrit(QStringLiteral(".pelmora-abandon1.tmp"), "14\r\n07\r\n");
    ecrit(QStringLiteral(".pelmora-encours1.tmp"), "14\r\n");
    const int tenu =
        ::open(QFile::encodeName(dossier.filePath(QStringLiteral(".pelmora-encours1.tmp"))).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
    choix->repondra(fichier(QStringLiteral("Visee.LoP")));
    d().Command3_Click();
    ::close(tenu);
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral(".pelmora-encours1.tmp"), QStringLiteral("Visee.LoP")}));
}

// "Sauve" sweeps a folder once in a run, and only of the navigator's own
// temporaries: one abandoned there after the first save stays through the
// next; in a folder that anyone may write to, without the sticky bit, a
// file of the writer's temporary name that another user owns is his, and
// stays.
TEST_F(FichiersVisee, SauveBalaieUneFoisEtSeulementLesSiens)
{
    remplit(TypeAstre::Soleil);
    ecrit(QStringLiteral(".pelmora-abandon1.tmp"), "14\r\n");
    choix->repondra(fichier(QStringLiteral("Visee.LoP")));
    d().Command3_Click();
    ecrit(QStringLiteral(".pelmora-abandon2.tmp"), "14\r\n");
    choix->repondra(fichier(QStringLiteral("Visee2.LoP")));
    d().Command3_Click();
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral(".pelmora-abandon2.tmp"), QStringLiteral("Visee.LoP"),
                           QStringLiteral("Visee2.LoP")}));

    const QString ouvert = dossier.filePath(QStringLiteral("ouvert"));
    ASSERT_TRUE(CreeDossier(ouvert, 0777));
    EcritFichier(ouvert + QStringLiteral("/.pelmora-autre001.tmp"), "le sien");
    if (!Donne(ouvert + QStringLiteral("/.pelmora-autre001.tmp"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    choix->repondra(FichierChoisi{ouvert + QLatin1Char('/'), QStringLiteral("Visee.LoP")});
    d().Command3_Click();
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    EXPECT_EQ(Noms(ouvert), QStringList({QStringLiteral(".pelmora-autre001.tmp"), QStringLiteral("Visee.LoP")}));
    EXPECT_EQ(LitFichier(ouvert + QStringLiteral("/.pelmora-autre001.tmp")), "le sien");
}

// Why a file could not be read or written, in the interface language, never
// the system's own English: a folder or a pipe where the file should be, no
// such file, no such folder, a loop of links.
TEST_F(FichiersVisee, RaisonsDansLaLangueDeLInterface)
{
    remplit(TypeAstre::Soleil);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.LoP")));
    GuetteTube tube(dossier.filePath(QStringLiteral("tube.LoP")));
    ASSERT_TRUE(tube.cree());
    ASSERT_TRUE(QFile::link(QStringLiteral("boucle.LoP"), dossier.filePath(QStringLiteral("boucle.LoP"))));
    const struct {
        bool sauve;
        const char* nom;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {false, "dossier.LoP",
         "Le fichier « %1 » n'a pas pu être lu : ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique).",
         "File \"%1\" could not be read: it is not an ordinary file (it is a folder, a pipe or a device)."},
        {false, "tube.LoP",
         "Le fichier « %1 » n'a pas pu être lu : ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique).",
         "File \"%1\" could not be read: it is not an ordinary file (it is a folder, a pipe or a device)."},
        {false, "absent.LoP", "Le fichier « %1 » n'a pas pu être lu : le fichier ou son dossier n'existe pas.",
         "File \"%1\" could not be read: the file or its folder does not exist."},
        {true, "absent/x.LoP",
         "Le fichier « %1 » n'a pas pu être écrit : le fichier ou son dossier n'existe pas. La visée n'est pas sauvegardée.",
         "File \"%1\" could not be written: the file or its folder does not exist. The sight is not saved."},
        {true, "dossier.LoP",
         "Le fichier « %1 » n'a pas pu être écrit : ce n'est pas un fichier ordinaire (c'est un dossier, un tube ou un "
         "périphérique). La visée n'est pas sauvegardée.",
         "File \"%1\" could not be written: it is not an ordinary file (it is a folder, a pipe or a device). The sight "
         "is not saved."},
        {false, "boucle.LoP",
         "Le fichier « %1 » n'a pas pu être lu : le chemin passe par trop de liens (une boucle de liens ?).",
         "File \"%1\" could not be read: the path goes through too many links (a loop of links?)."},
        {true, "boucle.LoP",
         "Le fichier « %1 » n'a pas pu être écrit : le chemin passe par trop de liens (une boucle de liens ?). La "
         "visée n'est pas sauvegardée.",
         "File \"%1\" could not be written: the path goes through too many links (a loop of links?). The sight is "
         "not saved."},
    };
    for (int langue : {0, 1}) {
        d().Image10_Click(langue);
        for (const auto& k : cas) {
            SCOPED_TRACE(std::string(k.nom) + (langue ? " EN" : " FR"));
            f.messages.affichages.clear();
            choix->repondra(fichier(QString::fromLatin1(k.nom)));
            if (k.sauve)
                d().Command3_Click();
            else
                d().Command4_Click();
            ASSERT_EQ(f.messages.affichages.size(), 1);
            EXPECT_EQ(f.messages.affichages[0].texte,
                      QString::fromUtf8(langue ? k.anglais : k.francais)
                          .arg(QDir::toNativeSeparators(dossier.filePath(QString::fromLatin1(k.nom)))));
        }
    }
    EXPECT_FALSE(tube.ouvert());
}

// Damaged and unreadable files: each refused with its message, nothing
// changed (fields, lists, chart, slots, stored-line action, title).
TEST_F(FichiersVisee, FichiersAbimesRefusesSansRienChanger)
{
    remplit(TypeAstre::Planete);
    choix->repondra(fichier(QStringLiteral("bon.LoP")));
    d().Command3_Click();
    const QByteArray bon = contenu(QStringLiteral("bon.LoP"));
    ASSERT_EQ(bon.count("\r\n"), 22);
    brouille();
    c<QRadioButton>("Option1", 3)->setChecked(true);
    d().Timer1_Timer();

    QByteArray binaire;
    for (int i = 0; i < 300; ++i)
        binaire += static_cast<char>(i * 91 % 256);
    auto ligne = [&bon](int n, const QByteArray& texte) {
        QList<QByteArray> lignes = bon.split('\n');
        lignes[n - 1] = texte + '\r';
        return lignes.join('\n');
    };
    struct Cas {
        const char* nom;
        QByteArray octets;
        const char* message;   // the start of the message after the file's name
    } cas[] = {
        {"court.LoP", bon.split('\n').mid(0, 13).join('\n') + '\n', "n'est pas chargé : il est incomplet. Un fichier de visée tient une valeur par ligne, au moins les 14 premières (de l'heure à la hauteur lue) et au plus 31 lignes ; il n'en a que 13."},
        {"long.LoP", bon + QByteArray("x\r\n").repeated(10), "n'est pas chargé : il est plus long qu'un fichier de visée (une valeur par ligne, 31 lignes au plus)."},
        {"enorme.LoP", bon + QByteArray(100000, ' '), "n'est pas chargé : il est plus long"},
        {"binaire.LoP", binaire, "n'est pas chargé : ce n'est pas un fichier texte (sa ligne 1 contient un caractère de contrôle)."},
        {"nul.LoP", ligne(9, QByteArray("4\0" "8", 3)), "n'est pas chargé : ce n'est pas un fichier texte (sa ligne 9 contient un caractère de contrôle)."},
        {"heure.LoP", ligne(1, "25"), "n'est pas chargé : sa ligne 1 (« 25 »)"},
        {"latitude.LoP", ligne(9, "1e300"), "n'est pas chargé : sa ligne 9 (« 1e300 »)"},
        {"planete.LoP", ligne(22, " 7 "), "n'est pas chargé : sa ligne 22 (« 7 »)"},
        {"nord.LoP", ligne(15, "nord"), "n'est pas chargé : sa ligne 15 (« nord »)"},
        {"vide.LoP", QByteArray(), "n'est pas chargé : il est incomplet. Un fichier de visée tient une valeur par ligne, au moins les 14 premières (de l'heure à la hauteur lue) et au plus 31 lignes ; il n'en a que 0."},
        {"mois.LoP", ligne(5, "1r"), "n'est pas chargé : sa ligne 5 (« 1r »)"},
        {"heure-fraction.LoP", ligne(1, "14.4"), "n'est pas chargé : sa ligne 1 (« 14.4 »)"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ecrit(QString::fromLatin1(k.nom), k.octets);
        const Etat avant = etat();
        f.messages.affichages.clear();
        choix->repondra(fichier(QString::fromLatin1(k.nom)));
        d().Command4_Click();
        ASSERT_EQ(f.messages.affichages.size(), 1);
        const QString attendu = QString::fromUtf8("Le fichier « %1 » ").arg(QDir::toNativeSeparators(dossier.filePath(QString::fromLatin1(k.nom)))) + QString::fromUtf8(k.message);
        EXPECT_TRUE(f.messages.affichages[0].texte.startsWith(attendu)) << f.messages.affichages[0].texte.toStdString();
        exigeInchange(avant);
    }

    // Files that cannot be read at all: absent, a folder, a pipe that no one
    // writes to (the load must not wait for it).
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.filePath(QStringLiteral("tube.LoP"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.LoP")));
    for (const char* nom : {"absent.LoP", "dossier.LoP", "tube.LoP"}) {
        SCOPED_TRACE(nom);
        const Etat avant = etat();
        f.messages.affichages.clear();
        choix->repondra(fichier(QString::fromLatin1(nom)));
        d().Command4_Click();
        ASSERT_EQ(f.messages.affichages.size(), 1);
        EXPECT_TRUE(f.messages.affichages[0].texte.contains(QString::fromUtf8("n'a pas pu être lu")));
        exigeInchange(avant);
    }
}

// A file whose every line passes its field's check but whose sight the
// window would refuse typed (a date that does not exist, such as 29/02/2027,
// a field left empty, a latitude of 90° with minutes): the load changes
// nothing on screen (fields, lists, chart, results, title, print rows,
// stored-line action) and says why, with the field.
TEST_F(FichiersVisee, ViseeRefuseeNeChangeRien)
{
    remplit(TypeAstre::Soleil);
    choix->repondra(fichier(QStringLiteral("bon.LoP")));
    d().Command3_Click();
    const QByteArray bon = contenu(QStringLiteral("bon.LoP"));
    const auto avec = [&bon](std::initializer_list<std::pair<int, QByteArray>> changees) {
        QList<QByteArray> lignes = bon.split('\n');
        for (const auto& [n, texte] : changees)
            lignes[n - 1] = texte + '\r';
        return lignes.join('\n');
    };
    const struct {
        const char* nom;
        QByteArray octets;
        const char* message;
    } cas[] = {
        {"fevrier.LoP", avec({{4, "29"}, {5, "02"}, {6, "2027"}}),
         "La date 29/02/2027 n'existe pas : vérifiez le jour, le mois et l'année."},
        {"latitude.LoP", avec({{9, ""}}), "Latitude (degrés) : le champ est vide. Tapez une valeur de 0 à 90."},
        {"heure.LoP", avec({{1, ""}}), "Heure : le champ est vide. Tapez une valeur de 0 à 23."},
        {"pole.LoP", avec({{9, "90"}, {10, "59"}}),
         "Latitude (minutes) : 90° 59' dépasse 90°. Degrés et minutes ensemble vont de 0 à 90°."},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        ecrit(QString::fromLatin1(k.nom), k.octets);
        brouille();
        c<QPushButton>("Command2")->click();   // a sight reduced and drawn
        const QString azimut = c<QLabel>("Affichage_Azimuth")->text();
        const QString intercept = c<QLabel>("Affichage_Intercept")->text();
        ASSERT_FALSE(azimut.isEmpty());
        const Etat avant = etat();
        f.messages.affichages.clear();

        choix->repondra(fichier(QString::fromLatin1(k.nom)));
        c<QPushButton>("Command4")->click();
        exigeInchange(avant);
        EXPECT_TRUE(carte->polices.isEmpty());
        EXPECT_EQ(c<QLabel>("Affichage_Azimuth")->text(), azimut);
        EXPECT_EQ(c<QLabel>("Affichage_Intercept")->text(), intercept);
        ASSERT_EQ(f.messages.affichages.size(), 1);
        EXPECT_EQ(f.messages.affichages[0].texte,
                  QString::fromUtf8("Le fichier « %1 » n'est pas chargé : la visée qu'il tient est refusée. ")
                          .arg(QDir::toNativeSeparators(dossier.filePath(QString::fromLatin1(k.nom))))
                      + QString::fromUtf8(k.message));
    }
}

// Files of the shorter form: a line the file lacks reads as an empty line.
// 18 lines, ending with the body, load with the sea horizon (its handler
// not run: the sextant fields keep their colour), the lower limb and the
// hundredths; 25 lines load as the 21 they begin with.
TEST_F(FichiersVisee, FormesCourteEtLongueChargees)
{
    remplit(TypeAstre::Soleil);
    choix->repondra(fichier(QStringLiteral("bon.LoP")));
    d().Command3_Click();
    const QList<QByteArray> lignes = contenu(QStringLiteral("bon.LoP")).split('\n');
    ASSERT_EQ(lignes.size(), 22);   // 21 lines and what follows the last end
    ecrit(QStringLiteral("dixhuit.LoP"), lignes.mid(0, 18).join('\n') + '\n');
    ecrit(QStringLiteral("vingtcinq.LoP"),
          lignes.mid(0, 21).join('\n') + "\nx\r\n\r\n 3 \r\n-1,5\r\n");

    const ChampsVisee remplis = d().champsDesControles();
    brouille();
    c<QRadioButton>("Option5", 1)->setChecked(true);   // artificial: red sextant fields
    d().Option5_MouseUp();
    c<QRadioButton>("Option4", 0)->setChecked(true);
    choix->repondra(fichier(QStringLiteral("dixhuit.LoP")));
    c<QPushButton>("Command4")->click();
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    EXPECT_TRUE(c<QRadioButton>("Option5", 0)->isChecked());
    EXPECT_EQ(champ("Text13")->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(c<QRadioButton>("Option6", 1)->isChecked());
    EXPECT_TRUE(c<QRadioButton>("Option4", 1)->isChecked());
    ASSERT_FALSE(reduites.empty());
    EXPECT_EQ(reduites.back().unite, UniteFraction::Centiemes);
    EXPECT_EQ(reduites.back().degresSextant, remplis.degresSextant);
    EXPECT_TRUE(d().windowTitle().endsWith(QStringLiteral("dixhuit")));

    brouille();
    const std::size_t feuilles = carte->feuilles.size();
    choix->repondra(fichier(QStringLiteral("vingtcinq.LoP")));
    c<QPushButton>("Command4")->click();
    EXPECT_TRUE(f.messages.affichages.isEmpty());
    ASSERT_FALSE(reduites.empty());
    ExigeMemesChamps(reduites.back(), remplis);
    EXPECT_EQ(carte->feuilles.size(), feuilles + 1);
}

// After "Ouvre" of a star sight, the star box shows the file's star with
// its Greek letter: in the list of the stars visible at the sight's instant
// ("Visible" ticked) when it is one of them, else in the whole catalogue.
TEST_F(FichiersVisee, EtoileChargeeDansSaListe)
{
    const struct {
        int index;
        const char* nom;
        bool visible;
        char16_t lettre;
        const char* constellation;
    } cas[] = {{2, "Acrux", true, u'α', "Cru"}, {0, "Acamar", false, u'θ', "Eri"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        remplit(TypeAstre::Etoile);
        c<QComboBox>("Combo6")->setCurrentIndex(k.index);
        const QString nom = QStringLiteral("%1.LoP").arg(QString::fromLatin1(k.nom));
        choix->repondra(fichier(nom));
        d().Command3_Click();
        brouille();
        choix->repondra(fichier(nom));
        c<QPushButton>("Command4")->click();
        EXPECT_TRUE(c<QRadioButton>("Option7", 3)->isChecked());
        EXPECT_EQ(c<QComboBox>("Combo6")->currentIndex(), k.index);
        EXPECT_EQ(c<QCheckBox>("Check3")->isChecked(), k.visible);
        QComboBox* montree = k.visible ? c<QComboBox>("Combo8") : c<QComboBox>("Combo6");
        EXPECT_FALSE(montree->isHidden());
        EXPECT_TRUE((k.visible ? c<QComboBox>("Combo6") : c<QComboBox>("Combo8"))->isHidden());
        EXPECT_EQ(montree->currentText(), QString::fromLatin1(k.nom));
        EXPECT_EQ(c<QLabel>("Bayer1")->text(), QString(QChar(k.lettre)));
        EXPECT_EQ(c<QLabel>("Bayer2")->text(), QString::fromLatin1(k.constellation));
        ASSERT_FALSE(reduites.empty());
        EXPECT_EQ(reduites.back().etoile, QString::fromLatin1(k.nom));
    }
}

// A position noted before the reading (the sextant fields empty, or a
// reading of 0): "Sauve" writes it and says it has no line; "Ouvre" puts it
// back into the fields, reduces nothing, draws nothing, clears the last
// sight's results and says the file holds no line, as a slot does. A
// reading begun (its degrees empty) is still refused, its field named.
TEST_F(FichiersVisee, PositionSansLectureSauveeEtRouverte)
{
    const struct {
        const char* degres;
        const char* minutes;
        const char* fraction;
    } lectures[] = {{"", "", ""}, {"00", "00", "00"}};
    for (const auto& l : lectures) {
        SCOPED_TRACE(std::string("sextant \"") + l.degres + "\"");
        remplit(TypeAstre::Soleil);
        champ("Text13")->setText(QString::fromLatin1(l.degres));
        champ("Text12")->setText(QString::fromLatin1(l.minutes));
        champ("Text25")->setText(QString::fromLatin1(l.fraction));
        const ChampsVisee position = d().champsDesControles();
        const QString nom = QStringLiteral("position%1.LoP").arg(QString::fromLatin1(l.degres));
        const QString chemin = QDir::toNativeSeparators(dossier.filePath(nom));
        f.messages.affichages.clear();
        choix->repondra(fichier(nom));
        c<QPushButton>("Command3")->click();
        ASSERT_EQ(f.messages.affichages.size(), 1);
        EXPECT_EQ(f.messages.affichages[0].texte,
                  QString::fromUtf8("Le fichier « %1 » garde la position estimée et les champs de cette visée, sans "
                                    "droite de hauteur : la visée n'en donne pas.").arg(chemin));
        const QList<QByteArray> lignes = contenu(nom).split('\n');
        ASSERT_EQ(lignes.size(), 22);
        EXPECT_EQ(lignes[13], QByteArray(l.degres) + '\r');

        brouille();
        c<QPushButton>("Command2")->click();   // another sight, its results shown
        ASSERT_FALSE(c<QLabel>("Affichage_Azimuth")->text().isEmpty());
        const std::size_t feuilles = carte->feuilles.size();
        const std::size_t reductions = reduites.size();
        f.messages.affichages.clear();
        choix->repondra(fichier(nom));
        c<QPushButton>("Command4")->click();
        ExigeMemesChamps(d().champsDesControles(), position);
        EXPECT_EQ(carte->feuilles.size(), feuilles);
        EXPECT_EQ(reduites.size(), reductions);
        EXPECT_TRUE(c<QLabel>("Affichage_Azimuth")->text().isEmpty());
        EXPECT_TRUE(c<QLabel>("Affichage_Intercept")->text().isEmpty());
        ASSERT_EQ(f.messages.affichages.size(), 1);
        EXPECT_EQ(f.messages.affichages[0].texte,
                  QString::fromUtf8("Le fichier « %1 » ne tient pas de droite de hauteur, seulement une position "
                                    "estimée et les champs d'une visée.").arg(chemin));
        EXPECT_EQ(f.messages.affichages[0].icone, IconeMessage::Information);
        EXPECT_TRUE(d().windowTitle().endsWith(nom.chopped(4)));
    }

    remplit(TypeAstre::Soleil);
    champ("Text13")->clear();
    f.messages.affichages.clear();
    const int demandes = choix->demandes.size();
    c<QPushButton>("Command3")->click();
    EXPECT_EQ(choix->demandes.size(), demandes);   // no chooser opened
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_EQ(f.messages.affichages[0].texte,
              QString::fromUtf8("La visée n'est pas sauvegardée. Hauteur lue (degrés) : le champ est vide. Tapez une "
                                "valeur de 0 à 90."));
}

// A star or a planet has no limb: once its file is loaded the limb buttons
// are as the body chosen by hand leaves them (the centre, the upper and
// lower limbs disabled), whatever the horizon and the limb the file holds.
TEST_F(FichiersVisee, AstreSansBordApresChargement)
{
    for (const TypeAstre type : {TypeAstre::Etoile, TypeAstre::Planete}) {
        SCOPED_TRACE(static_cast<int>(type));
        remplit(type);
        const int t = static_cast<int>(type);
        c<QRadioButton>("Option7", t)->setChecked(true);
        d().SelAstre(t);   // by hand
        const auto bords = [this] {
            return std::array{c<QRadioButton>("Option6", 0)->isEnabled(), c<QRadioButton>("Option6", 1)->isEnabled(),
                              c<QRadioButton>("Option6", 2)->isChecked()};
        };
        const auto main = bords();
        EXPECT_EQ(main, (std::array{false, false, true}));
        const QString nom = QStringLiteral("astre%1.LoP").arg(t);
        choix->repondra(fichier(nom));
        c<QPushButton>("Command3")->click();
        QList<QByteArray> lignes = contenu(nom).split('\n');
        lignes[19] = " 1 \r";   // the lower limb written by another program
        ecrit(QStringLiteral("bord") + nom, lignes.join('\n'));
        for (const QString& lu : {nom, QStringLiteral("bord") + nom}) {
            SCOPED_TRACE(lu.toStdString());
            brouille();
            ASSERT_TRUE(c<QRadioButton>("Option6", 0)->isEnabled());
            choix->repondra(fichier(lu));
            c<QPushButton>("Command4")->click();
            EXPECT_TRUE(c<QRadioButton>("Option7", t)->isChecked());
            EXPECT_EQ(bords(), main);
        }
    }
}

// The messages follow the interface language.
TEST_F(FichiersVisee, MessagesEnAnglais)
{
    d().Image10_Click(1);
    ecrit(QStringLiteral("court.LoP"), "14\r\n");
    choix->repondra(fichier(QStringLiteral("court.LoP")));
    d().Command4_Click();
    ASSERT_EQ(f.messages.affichages.size(), 1);
    EXPECT_TRUE(f.messages.affichages[0].texte.contains(QStringLiteral("is not loaded: it is incomplete. A sight file holds one value a line, at least the first 14 (from the hour to the sextant reading) and at most 31 lines; this one has only 1.")))
        << f.messages.affichages[0].texte.toStdString();
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test {
namespace {

// With the program's own reductions: a sight computed with "Calcul", saved,
// and loaded over another sight shows the same results, detail lines and
// line as "Calcul" gave.
struct FichiersViseeProgramme : FichiersVisee {
    FichiersViseeProgramme() : FichiersVisee(ServicesProgramme()) {}

    QStringList resultats() const
    {
        QStringList textes{c<QLabel>("Affichage_Azimuth")->text(), c<QLabel>("Affichage_Intercept")->text()};
        for (int i = 0; i < 8; ++i)
            textes.append(c<QLabel>("Label70", i)->text());
        return textes;
    }

    QStringList dits() const
    {
        QStringList textes;
        for (const MessagesScriptes::Affichage& a : f.messages.affichages)
            textes.append(a.texte);
        return textes;
    }
};

TEST_F(FichiersViseeProgramme, ChargementCalculeCommeCalcul)
{
    for (TypeAstre type : {TypeAstre::Soleil, TypeAstre::Lune, TypeAstre::Planete, TypeAstre::Etoile}) {
        SCOPED_TRACE(static_cast<int>(type));
        remplit(type);
        // A sight the bodies' theories take: 21 June 2026, 16:30:00 UT.
        champ("TDate", 0)->setText(QStringLiteral("21"));
        champ("TDate", 1)->setText(QStringLiteral("06"));
        champ("TDate", 2)->setText(QStringLiteral("2026"));
        champ("Text3")->setText(QStringLiteral("16"));
        champ("Text4")->setText(QStringLiteral("30"));
        champ("Text5")->setText(QStringLiteral("00"));
        f.messages.affichages.clear();
        c<QPushButton>("Command2")->click();
        const QStringList calcul = resultats();
        // What "Calcul" said: nothing, or that the body was below the
        // horizon (the planet and the star at that hour and place).
        const QStringList ditParCalcul = dits();
        ASSERT_FALSE(calcul[1].isEmpty());
        ASSERT_FALSE(carte->feuilles.empty());
        const DroiteHauteur droite = carte->feuilles.back();

        choix->repondra(fichier(QStringLiteral("programme.LoP")));
        c<QPushButton>("Command3")->click();
        brouille();
        c<QPushButton>("Command2")->click();
        ASSERT_NE(resultats(), calcul);
        choix->repondra(fichier(QStringLiteral("programme.LoP")));
        f.messages.affichages.clear();
        c<QPushButton>("Command4")->click();
        EXPECT_EQ(resultats(), calcul);
        EXPECT_EQ(dits(), ditParCalcul);
        EXPECT_EQ(carte->feuilles.back().ZnDeg, droite.ZnDeg);
        EXPECT_EQ(carte->feuilles.back().InterceptMilles, droite.InterceptMilles);
        EXPECT_EQ(carte->feuilles.back().latEstimeeDeg, droite.latEstimeeDeg);
        EXPECT_EQ(carte->feuilles.back().lonEstimeeDeg, droite.lonEstimeeDeg);
    }
}

} // namespace
} // namespace pelmora::test
