// The file chooser's model, without a window: what the typed text, the lists
// and "Supprimer" do, in a temporary folder tree.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dialogs/ModeleFSelect.h"

namespace pelmora {
namespace {

// A folder tree:
//   Essai.LoP  notes  Vieux.lop  texte.txt  Bord/  Bord/Essai.LoP
//   Bord/Escale.LoP  Cartes/  dossier.LoP/ (a folder whose name ends in LoP)
struct Arbre {
    Arbre()
    {
        EXPECT_TRUE(dossier.isValid());
        racine = QDir::cleanPath(dossier.path());
        for (const char* d : {"Bord", "Cartes", "dossier.LoP"})
            EXPECT_TRUE(QDir(racine).mkdir(QString::fromLatin1(d)));
        for (const char* f : {"Essai.LoP", "notes", "Vieux.lop", "texte.txt", "Bord/Essai.LoP", "Bord/Escale.LoP"})
            ecrit(QString::fromLatin1(f));
    }
    void ecrit(const QString& nom)
    {
        QFile f(racine + QLatin1Char('/') + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12\r\n");
    }
    QString chemin(const char* nom) const { return racine + QLatin1Char('/') + QString::fromUtf8(nom); }

    // Volumes: the tree's two folders as drives, and a drive not ready.
    QList<Volume> volumes() const
    {
        return {{racine + QStringLiteral("/Bord/"), QStringLiteral("BORD"), true},
                {racine + QStringLiteral("/Cartes/"), QStringLiteral("CARTES"), true},
                {racine + QStringLiteral("/Cle/"), QStringLiteral("CLE"), false},
                {racine + QLatin1Char('/'), QString(), true}};
    }
    ModeleFSelect modele(SensFichier sens) const
    {
        ModeleFSelect m(racine, [this] { return volumes(); });
        m.prepare({sens, QStringLiteral("titre"), QStringLiteral("*LoP"), QStringLiteral("*LoP"),
                   QStringLiteral(".LoP")});
        return m;
    }

    QTemporaryDir dossier;
    QString racine;
};

using G = ReponseFSelect::Genre;

// The name box's text, as the navigator types it, read by "OK": a name, a
// folder path, a drive, a pattern.
TEST(ModeleFSelect, TexteTape)
{
    const Arbre a;
    struct Cas {
        const char* texte;
        SensFichier sens;
        G genre;
        const char* dossier;   // the folder afterwards, from the tree's root
        const char* nom;       // Choix: the name chosen; otherwise the name box
        const char* motif;
        int message = 0;
        bool remplace = false;
    };
    const SensFichier S = SensFichier::Sauver, O = SensFichier::Ouvrir;
    const Cas cas[] = {
        // Plain names, in the current folder.
        {"Essai.LoP", O, G::Choix, "", "Essai.LoP", "*LoP"},
        {"Essai.LoP", S, G::Choix, "", "Essai.LoP", "*LoP", 0, true},     // exists: ask first
        {"Nouveau.LoP", S, G::Choix, "", "Nouveau.LoP", "*LoP"},
        {"Nouveau", S, G::Choix, "", "Nouveau.LoP", "*LoP"},              // the extension is added
        {"Vieux.lop", S, G::Choix, "", "Vieux.lop", "*LoP", 0, true},     // any case counts as the extension
        {"rapport.txt", S, G::Choix, "", "rapport.txt.LoP", "*LoP"},
        {"notes", O, G::Choix, "", "notes", "*LoP"},                      // no dot, no wildcard: chosen
        {"  Essai.LoP  ", O, G::Choix, "", "Essai.LoP", "*LoP"},          // blanks around are not part of it
        {"Manque.LoP", O, G::Refus, "", "Manque.LoP", "*LoP", MsgFichierIntrouvable},
        // Folders, relative, absolute, with either separator.
        {"Bord/Escale.LoP", O, G::Choix, "Bord", "Escale.LoP", "*LoP"},
        {"Bord\\Escale.LoP", O, G::Choix, "Bord", "Escale.LoP", "*LoP"},
        {"Bord", O, G::Navigation, "Bord", "*LoP", "*LoP"},               // a folder's name opens it
        {"Bord/", O, G::Navigation, "Bord", "*LoP", "*LoP"},
        {"Cartes/../Bord/Essai.LoP", S, G::Choix, "Bord", "Essai.LoP", "*LoP", 0, true},
        {"Absent/Essai.LoP", O, G::Refus, "", "Absent/Essai.LoP", "*LoP", MsgDossierIllisible},
        {"Absent\\Sous", O, G::Refus, "", "Absent\\Sous", "*LoP", MsgDossierIllisible},
        // Patterns.
        {"*.txt", O, G::Navigation, "", "*.txt", "*.txt"},
        {"Bord/*.LoP", O, G::Navigation, "Bord", "*.LoP", "*.LoP"},
        {"*LoP", O, G::Navigation, "", "*LoP", "*LoP"},
        {"", S, G::Navigation, "", "*LoP", "*LoP"},                       // nothing typed: nothing chosen
        // Drives: "X:" names a mounted volume; none here is a letter.
        {"D:", O, G::Refus, "", "D:", "*LoP", MsgLecteurIllisible},
        {"D:\\Bord\\Essai.LoP", S, G::Refus, "", "D:\\Bord\\Essai.LoP", "*LoP", MsgLecteurIllisible},
        // Names that could leave the folder or name a drive are refused.
        {"..", S, G::Refus, "", "..", "*LoP", MsgNomRefuse},
        {".", S, G::Refus, "", ".", "*LoP", MsgNomRefuse},
        {"a..b.LoP", S, G::Refus, "", "a..b.LoP", "*LoP", MsgNomRefuse},
        {"..", O, G::Refus, "", "..", "*LoP", MsgNomRefuse},
        {"12:30.LoP", S, G::Refus, "", "12:30.LoP", "*LoP", MsgNomRefuse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        ModeleFSelect m = a.modele(c.sens);
        m.fixeTexteNom(QString::fromUtf8(c.texte));
        const ReponseFSelect r = m.valide();
        EXPECT_EQ(r.genre, c.genre);
        const QString dossier = *c.dossier ? a.chemin(c.dossier) : a.racine;
        EXPECT_EQ(m.dossier(), dossier);
        EXPECT_EQ(m.motif(), QString::fromUtf8(c.motif));
        EXPECT_EQ(r.message, c.message);
        if (c.genre == G::Choix) {
            ASSERT_TRUE(r.fichier);
            EXPECT_EQ(r.fichier->dossier, dossier + QLatin1Char('/'));
            EXPECT_EQ(r.fichier->nom, QString::fromUtf8(c.nom));
            EXPECT_EQ(r.remplace, c.remplace);
        } else {
            EXPECT_FALSE(r.fichier);
            EXPECT_EQ(m.texteNom(), c.genre == G::Refus ? QString::fromUtf8(c.texte) : QString::fromUtf8(c.nom));
        }
    }
}

// The chooser's own examples: a name typed without dot nor wildcard is chosen
// unchanged, and the title takes it less its last four characters.
TEST(ModeleFSelect, NomCourantDuFichierChoisi)
{
    EXPECT_EQ(FichierChoisi({QStringLiteral("/b/"), QStringLiteral("05MAR09 140730.LoP")}).nomCourant(),
              QStringLiteral("05MAR09 140730"));
    EXPECT_EQ(FichierChoisi({QStringLiteral("/b/"), QStringLiteral("notes")}).nomCourant(), QStringLiteral("n"));
    EXPECT_EQ(FichierChoisi({QStringLiteral("/b/"), QStringLiteral("abc")}).nomCourant(), std::nullopt);
    EXPECT_EQ(FichierChoisi({QStringLiteral("/b/"), QStringLiteral("x.LoP")}).chemin(), QStringLiteral("/b/x.LoP"));
}

// The file list follows the pattern without regard to case; the folder list
// shows the folders from the root down to the current one, then its
// subfolders.
TEST(ModeleFSelect, Listes)
{
    const Arbre a;
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    EXPECT_EQ(m.fichiers(), QStringList({QStringLiteral("Essai.LoP"), QStringLiteral("Vieux.lop")}));
    const QList<EntreeDossier> dossiers = m.dossiers();
    ASSERT_GE(dossiers.size(), 4);
    EXPECT_EQ(dossiers.first().chemin, QStringLiteral("/"));
    const int n = a.racine.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    EXPECT_EQ(dossiers[n].chemin, a.racine);
    EXPECT_TRUE(dossiers[n].ouvert);
    EXPECT_EQ(dossiers[n].niveau, n);
    QStringList sous;
    for (int i = n + 1; i < dossiers.size(); ++i) {
        EXPECT_FALSE(dossiers[i].ouvert);
        EXPECT_EQ(dossiers[i].niveau, n + 1);
        sous << dossiers[i].nom;
    }
    EXPECT_EQ(sous, QStringList({QStringLiteral("Bord"), QStringLiteral("Cartes"), QStringLiteral("dossier.LoP")}));

    // A folder highlighted but not opened: "OK" opens it, whatever the name box holds.
    m.fixeTexteNom(QStringLiteral("Essai.LoP"));
    EXPECT_EQ(m.valide(a.chemin("Bord")).genre, G::Navigation);
    EXPECT_EQ(m.dossier(), a.chemin("Bord"));
    EXPECT_EQ(m.texteNom(), QStringLiteral("*LoP"));
    EXPECT_EQ(m.fichiers(), QStringList({QStringLiteral("Escale.LoP"), QStringLiteral("Essai.LoP")}));
    // The highlighted folder is the current one: the name box decides.
    m.choisitDansListe(QStringLiteral("Escale.LoP"));
    EXPECT_EQ(m.valide(a.chemin("Bord")).genre, G::Choix);
    // A folder that went away is refused, and the chooser stays.
    EXPECT_EQ(m.valide(a.chemin("Absent")).message, MsgDossierIllisible);
    EXPECT_EQ(m.dossier(), a.chemin("Bord"));
}

// The drive list: a drive that is not ready is reported and the chooser
// stays where it was; the current drive is the one holding the folder.
TEST(ModeleFSelect, Lecteurs)
{
    const Arbre a;
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    const QList<Volume> v = a.volumes();
    EXPECT_EQ(m.volumeCourant(v), 3);
    const ReponseFSelect cle = m.changeVolume(v[2]);
    EXPECT_EQ(cle.genre, G::Refus);
    EXPECT_EQ(cle.message, MsgLecteurIllisible);
    EXPECT_EQ(cle.sujet, QStringLiteral("CLE"));
    EXPECT_EQ(m.dossier(), a.racine);
    EXPECT_EQ(m.changeVolume(v[0]).genre, G::Navigation);
    EXPECT_EQ(m.dossier(), a.chemin("Bord"));
    EXPECT_EQ(m.volumeCourant(v), 0);   // the longest root that holds the folder
    // A ready volume whose root cannot be read is refused as well.
    EXPECT_EQ(m.changeVolume({a.chemin("Absent/"), QString(), true}).message, MsgLecteurIllisible);
    EXPECT_EQ(m.dossier(), a.chemin("Bord"));
}

// The chooser opens where it was left; a folder removed since then gives way
// to its nearest parent.
TEST(ModeleFSelect, DossierDeLaDerniereFois)
{
    const Arbre a;
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    ASSERT_EQ(m.ouvreDossier(QStringLiteral("Cartes")).genre, G::Navigation);
    m.prepare(DemandeFichier::sauverVisee(QStringLiteral("13DEC26 140509.LoP")));
    EXPECT_EQ(m.dossier(), a.chemin("Cartes"));
    EXPECT_EQ(m.texteNom(), QStringLiteral("13DEC26 140509.LoP"));
    EXPECT_EQ(m.sens(), SensFichier::Sauver);
    ASSERT_TRUE(QDir(a.chemin("Cartes")).removeRecursively());
    m.prepare(DemandeFichier::chargerVisee());
    EXPECT_EQ(m.dossier(), a.racine);
    EXPECT_EQ(m.texteNom(), QStringLiteral("*LoP"));
}

// "Supprimer" removes only a sight file of the listed folder, and only
// after the window asked (the model is called once the user said yes).
TEST(ModeleFSelect, Suppression)
{
    const Arbre a;
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    struct Cas {
        const char* nom;
        int message;   // 0: may be deleted
    };
    for (const Cas& c : {Cas{"", MsgRienASupprimer}, Cas{"texte.txt", MsgSuppressionRefusee},
                         Cas{"notes", MsgSuppressionRefusee}, Cas{"dossier.LoP", MsgSuppressionRefusee},
                         Cas{"Absent.LoP", MsgSuppressionRefusee}, Cas{"../Essai.LoP", MsgSuppressionRefusee},
                         Cas{"Bord/Essai.LoP", MsgSuppressionRefusee}, Cas{"Vieux.lop", 0},
                         Cas{"Essai.LoP", 0}}) {
        SCOPED_TRACE(c.nom);
        const ReponseFSelect r = m.verifieSuppression(QString::fromUtf8(c.nom));
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.genre, c.message ? G::Refus : G::Rien);
    }
    m.choisitDansListe(QStringLiteral("Essai.LoP"));
    EXPECT_EQ(m.supprime(QStringLiteral("Essai.LoP")).genre, G::Navigation);
    EXPECT_FALSE(QFileInfo::exists(a.chemin("Essai.LoP")));
    EXPECT_TRUE(QFileInfo::exists(a.chemin("Bord/Essai.LoP")));
    EXPECT_EQ(m.texteNom(), QStringLiteral("*LoP"));   // the deleted name is not left to be chosen
    EXPECT_EQ(m.fichiers(), QStringList({QStringLiteral("Vieux.lop")}));
    // A refused name deletes nothing, even when asked directly.
    EXPECT_EQ(m.supprime(QStringLiteral("texte.txt")).message, MsgSuppressionRefusee);
    EXPECT_TRUE(QFileInfo::exists(a.chemin("texte.txt")));
    // The chooser goes on: the other file is still chosen by "OK".
    m.fixeTexteNom(QStringLiteral("Vieux.lop"));
    EXPECT_EQ(m.valide().genre, G::Choix);
}

// A link named like a sight file is deleted as a link: what it points to,
// elsewhere, stays.
TEST(ModeleFSelect, SuppressionDUnLien)
{
    const Arbre a;
    QTemporaryDir ailleurs;
    const QString cible = ailleurs.path() + QStringLiteral("/precieux.LoP");
    {
        QFile f(cible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(cible, a.chemin("lien.LoP")));
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    EXPECT_EQ(m.supprime(QStringLiteral("lien.LoP")).genre, G::Navigation);
    EXPECT_FALSE(QFileInfo(a.chemin("lien.LoP")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(cible));
}

// A folder that exists but cannot be read is reported like a missing one
// (root reads every folder: the case cannot be made there).
TEST(ModeleFSelect, DossierSansDroitDeLecture)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    const Arbre a;
    ASSERT_TRUE(QFile::setPermissions(a.chemin("Cartes"), QFileDevice::WriteOwner));
    ModeleFSelect m = a.modele(SensFichier::Ouvrir);
    EXPECT_EQ(m.ouvreDossier(QStringLiteral("Cartes")).message, MsgDossierIllisible);
    m.fixeTexteNom(QStringLiteral("Cartes/x.LoP"));
    EXPECT_EQ(m.valide().message, MsgDossierIllisible);
    EXPECT_EQ(m.dossier(), a.racine);
    QFile::setPermissions(a.chemin("Cartes"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
} // namespace pelmora
