// The links of a shared folder: the rule that says which ones the writer
// follows, on each kind of folder and link, and the writer itself on links
// another user put there, at the file's place or a folder's, and swaps
// while the navigator saves (which needs the administrator to give them to
// him, or to act as him).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FichierDisque.h"
#include "platform/LiensPartages.h"
#include "support/DisqueEtTubes.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"

namespace pelmora::test {
namespace {

// The rule of the system's own guard (Linux, fs/namei.c, may_follow_link):
// in a folder both world-writable and sticky, a link is followed only by
// its owner, or when the folder's owner owns it; anywhere else, always.
TEST(LiensPartages, RegleDuDossierPartage)
{
    constexpr uid_t Navigateur = 1000, Autre = 2000, Racine = 0;
    const struct {
        const char* cas;
        mode_t dossier;
        uid_t proprietaireDossier, proprietaireLien, utilisateur;
        bool suivi;
    } cas[] = {
        {"shared folder, another's link", S_IFDIR | 01777, Racine, Autre, Navigateur, false},
        {"shared folder, the navigator's own link", S_IFDIR | 01777, Racine, Navigateur, Navigateur, true},
        {"shared folder, the folder owner's link", S_IFDIR | 01777, Racine, Racine, Navigateur, true},
        {"another's shared folder, his own link", S_IFDIR | 01777, Autre, Autre, Navigateur, true},
        {"the navigator's shared folder, another's link", S_IFDIR | 01777, Navigateur, Autre, Navigateur, false},
        {"shared folder, another's link, followed by root", S_IFDIR | 01777, Navigateur, Autre, Racine, false},
        {"shared folder, type bits left out", 01777, Racine, Autre, Navigateur, false},
        {"world-writable, not sticky", S_IFDIR | 0777, Racine, Autre, Navigateur, true},
        {"sticky, not world-writable", S_IFDIR | 01775, Racine, Autre, Navigateur, true},
        {"a private folder", S_IFDIR | 0700, Racine, Autre, Navigateur, true},
        {"sticky and world-writable, set-group-id too", S_IFDIR | 03777, Racine, Autre, Navigateur, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        EXPECT_EQ(LienSuivable(k.dossier, k.proprietaireDossier, k.proprietaireLien, k.utilisateur), k.suivi);
    }
}

struct LiensEcrits : ::testing::Test {
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dossier;
};

// Through the whole-file writer, in a folder shared as the temporary
// folder is: the navigator's own link is followed, as everywhere (the file
// it names is written, the link stays), and so is his own link to one of
// his folders, a file saved "in" it going there. A link that another user
// put there, to the navigator's file (straight, or at the end of the
// navigator's own link) or to his folder (a file saved "in" it, or in a
// folder reached through it, a new one too), is refused: his file left byte
// for byte and nothing left anywhere, unless the folder is that user's own
// or is not sticky.
TEST_F(LiensEcrits, LiensDUnDossierPartage)
{
    const QByteArray journal = "le journal du navigateur\n";
    EcritFichier(chemin("journal.txt"), journal);
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("partage/mien.LoP"), ::geteuid()));
    ASSERT_TRUE(CreeLien(dossier.path(), chemin("partage/miens"), ::geteuid()));
    for (const char* nom : {"partage/mien.LoP", "partage/miens/journal.txt"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(EcritFichierEntier(chemin(nom), "visee 1"), std::nullopt);
        EXPECT_EQ(LitFichier(chemin("journal.txt")), "visee 1");
        EcritFichier(chemin("journal.txt"), journal);
    }
    EXPECT_TRUE(QFileInfo(chemin("partage/mien.LoP")).isSymLink());
    EXPECT_TRUE(QFileInfo(chemin("partage/miens")).isSymLink());

    if (!CreeLien(chemin("journal.txt"), chemin("partage/nav.LoP"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    ASSERT_TRUE(CreeLien(chemin("partage/nav.LoP"), chemin("partage/relais.LoP"), ::geteuid()));
    ASSERT_TRUE(CreeLien(dossier.path(), chemin("partage/releves"), AutreUtilisateur()));
    ASSERT_TRUE(CreeLien(chemin("partage/releves"), chemin("raccourci"), ::geteuid()));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    ASSERT_TRUE(CreeDossier(chemin("sien"), 01777));
    ASSERT_TRUE(Donne(chemin("sien"), AutreUtilisateur()));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("sien/nav.LoP"), AutreUtilisateur()));
    ASSERT_TRUE(CreeLien(dossier.path(), chemin("sien/releves"), AutreUtilisateur()));
    ASSERT_TRUE(CreeDossier(chemin("ouvert"), 0777));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("ouvert/nav.LoP"), AutreUtilisateur()));
    ASSERT_TRUE(CreeLien(dossier.path(), chemin("ouvert/releves"), AutreUtilisateur()));
    // Every name anywhere in the test's folders, links and not followed.
    const auto tout = [this] {
        QStringList noms;
        for (const char* d : {"", "partage", "sien", "ouvert", "sous"})
            for (const QString& nom : Noms(chemin(d)))
                noms << QString::fromLatin1(d) + QLatin1Char('/') + nom;
        return noms.join(QLatin1Char(' ')).toStdString();
    };
    const std::string avant = tout();
    const struct {
        const char* nom;
        bool suivi;
    } cas[] = {
        {"partage/nav.LoP", false},
        {"partage/relais.LoP", false},
        {"sien/nav.LoP", true},
        {"ouvert/nav.LoP", true},
        {"partage/releves/journal.txt", false},
        {"partage/releves/sous/../journal.txt", false},
        {"partage/releves/nouveau.txt", false},
        {"raccourci/journal.txt", false},
        {"sien/releves/journal.txt", true},
        {"ouvert/releves/journal.txt", true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const std::optional<ErreurFichier> e = EcritFichierEntier(chemin(k.nom), "visee 2");
        if (k.suivi) {
            EXPECT_EQ(e, std::nullopt);
            EXPECT_EQ(LitFichier(chemin("journal.txt")), "visee 2");
            EcritFichier(chemin("journal.txt"), journal);
        } else {
            EXPECT_EQ(e, ErreurFichier::LienEtranger);
            EXPECT_EQ(LitFichier(chemin("journal.txt")), journal);
        }
        EXPECT_EQ(tout(), avant);
    }
    for (const char* lien : {"partage/nav.LoP", "partage/relais.LoP", "partage/releves", "raccourci", "sien/releves"})
        EXPECT_TRUE(QFileInfo(chemin(lien)).isSymLink()) << lien;
}

// The race a write must not lose. In a folder shared as the temporary
// folder is, another user swaps under one name, as fast as he can, a file
// of his own (open to all) and his link to a file of the navigator's, in a
// folder of the navigator's that no one else may enter; meanwhile the
// navigator saves under that name over and over. Every save is refused with
// its reason: the other's link, or the other's file, which the navigator
// may not replace in a sticky folder. The navigator's file keeps its bytes,
// its mode and its owner, and no save leaves anything of his in the shared
// folder. Each user acts in his own child process; the navigator is neither
// of the two, not the administrator either, whom the sticky folder lets
// replace anyone's file.
TEST_F(LiensEcrits, CourseEntreSonFichierEtSonLien)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << BesoinAdministrateur;
    const uid_t autre = AutreUtilisateur(), navigateur = TroisiemeUtilisateur();
    ASSERT_TRUE(CreeDossier(dossier.path(), 0755));
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    ASSERT_TRUE(CreeDossier(chemin("navigation"), 0700));
    const QByteArray journal = "le journal du navigateur\n";
    EcritFichier(chemin("navigation/journal.LoP"), journal);
    const QByteArray cible = QFile::encodeName(chemin("navigation/journal.LoP"));
    ASSERT_EQ(::chmod(cible.constData(), 0640), 0);
    ASSERT_TRUE(Donne(chemin("navigation/journal.LoP"), navigateur));
    ASSERT_TRUE(Donne(chemin("navigation"), navigateur));
    EcritFichier(chemin("partage/nav.LoP"), "le sien");
    ASSERT_TRUE(Donne(chemin("partage/nav.LoP"), autre));
    const QByteArray nom = QFile::encodeName(chemin("partage/nav.LoP"));
    const QByteArray lien = QFile::encodeName(chemin("partage/lien"));
    const QByteArray fichier = QFile::encodeName(chemin("partage/fichier"));
    DrapeauPartage fin;
    ASSERT_TRUE(fin.valide());

    Enfant lAutre([&] {
        if (!DevientUtilisateur(autre))
            return QByteArray("identite refusee");
        while (!fin.estLeve()) {
            if (::symlink(cible.constData(), lien.constData()) != 0 || ::rename(lien.constData(), nom.constData()) != 0)
                return QByteArray("lien refuse");
            const int fd = ::open(fichier.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0777);
            if (fd < 0 || ::fchmod(fd, 0777) != 0 || ::write(fd, "le sien", 7) != 7 || ::close(fd) != 0
                || ::rename(fichier.constData(), nom.constData()) != 0)
                return QByteArray("fichier refuse");
        }
        return QByteArray("fin");
    });
    // The kinds of the refusals, each once; "ecrit" for a save that went
    // through.
    Enfant leNavigateur([&] {
        if (!DevientUtilisateur(navigateur))
            return QByteArray("identite refusee");
        std::set<QByteArray> issues;
        for (int i = 0; i < 3000; ++i) {
            const std::optional<ErreurFichier> e =
                EcritFichierEntier(QFile::decodeName(nom), "visee " + QByteArray::number(i));
            issues.insert(e ? QByteArray::number(static_cast<int>(*e)) : QByteArray("ecrit"));
        }
        QByteArrayList liste(issues.begin(), issues.end());
        return liste.join(' ');
    });
    const ResultatEnfant sauves = leNavigateur.attend();
    fin.leve();
    const ResultatEnfant echanges = lAutre.attend();
    ASSERT_TRUE(sauves.termine) << "ended by signal " << sauves.signal;
    ASSERT_TRUE(echanges.termine) << "ended by signal " << echanges.signal;
    EXPECT_EQ(echanges.sortie, "fin");
    const QByteArrayList raisons{QByteArray::number(static_cast<int>(ErreurFichier::LienEtranger)),
                                 QByteArray::number(static_cast<int>(ErreurFichier::AccesRefuse))};
    for (const QByteArray& issue : sauves.sortie.split(' '))
        EXPECT_TRUE(raisons.contains(issue)) << issue.constData();

    EXPECT_EQ(LitFichier(chemin("navigation/journal.LoP")), journal);
    struct stat etat {};
    ASSERT_EQ(::lstat(cible.constData(), &etat), 0);
    EXPECT_TRUE(S_ISREG(etat.st_mode));
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(etat.st_uid, navigateur);
    EXPECT_EQ(Noms(chemin("navigation")), QStringList{QStringLiteral("journal.LoP")});
    for (const QString& n : Noms(chemin("partage")))
        EXPECT_FALSE(n.startsWith(QLatin1String(".pelmora-"))) << n.toStdString();
}

} // namespace
} // namespace pelmora::test
