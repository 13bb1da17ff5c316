// The program's one reader and one writer of files: what they refuse and
// why, checked against what the system itself does; a write the disk cuts
// short (a file size limit in a child process) keeps the old file byte for
// byte, and so does the settings store's save.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/FichierDisque.h"
#include "platform/Reglages.h"
#include "support/DisqueEtTubes.h"
#include "support/Environnement.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"
#include "support/SansDup.h"

namespace pelmora::test {
namespace {

struct FichierDisque : ::testing::Test {
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dossier;
};

// The permissions of the file at Chemin, not followed; ~0 when there is none.
mode_t Mode(const QString& chemin)
{
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_mode & 07777 : ~mode_t(0);
}

// Within the limit, the file whole; beyond it, one byte more than the limit
// and no further (the caller tells a file too long); an empty file is read
// as empty.
TEST_F(FichierDisque, LectureDansLaLimite)
{
    const QByteArray octets = QByteArray("0123456789").repeated(1000);
    EcritFichier(chemin("f.txt"), octets);
    EcritFichier(chemin("vide.txt"), {});
    const struct {
        const char* nom;
        qsizetype limite;
        QByteArray attendu;
    } cas[] = {
        {"f.txt", 20000, octets},
        {"f.txt", 10000, octets},
        {"f.txt", 9999, octets},
        {"f.txt", 100, octets.left(101)},
        {"f.txt", 0, octets.left(1)},
        {"vide.txt", 10, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.limite);
        const LectureDisque lu = LitFichierBorne(chemin(k.nom), k.limite);
        EXPECT_FALSE(lu.erreur.has_value());
        EXPECT_EQ(lu.octets, k.attendu);
    }
}

// What cannot be read, and why: no file, a folder, a pipe that no one
// writes to (refused, never opened, so that nothing waits on it), a name
// longer than the system takes, a loop of links, a file without the right
// to read it.
TEST_F(FichierDisque, LecturesRefuseesEtLeurRaison)
{
    GuetteTube tube(chemin("tube"));
    ASSERT_TRUE(tube.cree());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    ASSERT_TRUE(QFile::link(chemin("boucle"), chemin("boucle")));
    const QString tropLong = dossier.filePath(QString(300, QLatin1Char('n')));
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent"), ErreurFichier::Introuvable},
        {chemin("absent/f.txt"), ErreurFichier::Introuvable},
        {chemin("dossier"), ErreurFichier::PasUnFichier},
        {chemin("tube"), ErreurFichier::PasUnFichier},
        {QStringLiteral("/dev/zero"), ErreurFichier::PasUnFichier},
        {tropLong, ErreurFichier::NomTropLong},
        {chemin("boucle"), ErreurFichier::TropDeLiens},
        {QString(), ErreurFichier::Introuvable},
        {chemin("nul") + QChar(0) + QStringLiteral("x"), ErreurFichier::Introuvable},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        const LectureDisque lu = LitFichierBorne(k.chemin, 100);
        EXPECT_EQ(lu.erreur, k.raison);
        EXPECT_TRUE(lu.octets.isEmpty());
    }
    EXPECT_FALSE(tube.ouvert());

    if (::geteuid() != 0) {   // root may read anything
        EcritFichier(chemin("secret.txt"), "x");
        ASSERT_TRUE(QFile::setPermissions(chemin("secret.txt"), QFileDevice::WriteOwner));
        EXPECT_EQ(LitFichierBorne(chemin("secret.txt"), 100).erreur, ErreurFichier::AccesRefuse);
    }
}

// A file written whole: new, with the permissions any new file gets (0666
// less the process's umask), or in place of an old one, which keeps its
// permissions; through a link, the file it names is replaced and the link
// stays; nothing else is left in the folder.
TEST_F(FichierDisque, EcritureEntiere)
{
    const mode_t masque = ::umask(027);
    const std::optional<ErreurFichier> neuf = EcritFichierEntier(chemin("neuf.txt"), "abc\r\n");
    ::umask(masque);
    EXPECT_EQ(neuf, std::nullopt);
    EXPECT_EQ(LitFichier(chemin("neuf.txt")), "abc\r\n");
    EXPECT_EQ(Mode(chemin("neuf.txt")), 0640u);

    EcritFichier(chemin("ancien.txt"), QByteArray(5000, 'x'));
    const QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(chemin("ancien.txt"), droits));
    EXPECT_EQ(EcritFichierEntier(chemin("ancien.txt"), "court"), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), "court");
    const auto sansUtilisateur = [](QFileDevice::Permissions p) { return p.toInt() & 0x7077; };   // owner, group, others
    EXPECT_EQ(sansUtilisateur(QFile::permissions(chemin("ancien.txt"))), sansUtilisateur(droits));

    ASSERT_TRUE(QFile::link(chemin("ancien.txt"), chemin("lien.txt")));
    EXPECT_EQ(EcritFichierEntier(chemin("lien.txt"), "par le lien"), std::nullopt);
    EXPECT_TRUE(QFileInfo(chemin("lien.txt")).isSymLink());
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), "par le lien");

    EXPECT_EQ(EcritFichierEntier(chemin("vide.txt"), {}), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("vide.txt")), "");
    EXPECT_EQ(Noms(dossier.path()),
              QStringList({QStringLiteral("ancien.txt"), QStringLiteral("lien.txt"), QStringLiteral("neuf.txt"),
                           QStringLiteral("vide.txt")}));
}

// What cannot be written, and why; whatever stood there is left as it was.
TEST_F(FichierDisque, EcrituresRefuseesEtLeurRaison)
{
    GuetteTube tube(chemin("tube"));
    ASSERT_TRUE(tube.cree());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    EcritFichier(chemin("fichier"), "garde");
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent/f.txt"), ErreurFichier::Introuvable},
        {chemin("fichier/f.txt"), ErreurFichier::Introuvable},   // a file where a folder should be
        {chemin("fichier/"), ErreurFichier::Introuvable},        // a "/" at the end names a folder
        {chemin("dossier/"), ErreurFichier::PasUnFichier},
        {chemin("dossier"), ErreurFichier::PasUnFichier},
        {chemin("tube"), ErreurFichier::PasUnFichier},
        {dossier.filePath(QString(300, QLatin1Char('n'))), ErreurFichier::NomTropLong},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        EXPECT_EQ(EcritFichierEntier(k.chemin, "octets"), k.raison);
    }
    EXPECT_FALSE(tube.ouvert());
    EXPECT_TRUE(QFileInfo(chemin("dossier")).isDir());
    EXPECT_EQ(LitFichier(chemin("fichier")), "garde");

    if (::geteuid() != 0) {   // root may write anything
        EcritFichier(chemin("lecture-seule.txt"), "garde");
        ASSERT_TRUE(QFile::setPermissions(chemin("lecture-seule.txt"), QFileDevice::ReadOwner));
        EXPECT_EQ(EcritFichierEntier(chemin("lecture-seule.txt"), "autre"), ErreurFichier::AccesRefuse);
        EXPECT_EQ(LitFichier(chemin("lecture-seule.txt")), "garde");
        ASSERT_TRUE(QFile::setPermissions(dossier.filePath(QStringLiteral("dossier")),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(EcritFichierEntier(chemin("dossier/f.txt"), "octets"), ErreurFichier::AccesRefuse);
    }
}

// A path is taken as the system takes it, "." and ".." in their places,
// ".." after a link to a folder being that folder's parent; links, to a
// folder or to a file, relative or from the root, one that names no file
// yet (the file is made where it points, the link stays), and a chain of as
// many links as the system follows are followed. A chain of one more link,
// or a loop, is refused as too many links, as the system refuses it, and
// nothing is written. The reference is the system itself: what it reads
// through the same path, and whether it opens it at all.
TEST_F(FichierDisque, CheminsPrisCommeLeSysteme)
{
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("a/b")));
    EcritFichier(chemin("a/f.txt"), "f");
    ASSERT_TRUE(QFile::link(QStringLiteral("a/b"), chemin("vers-b")));
    ASSERT_TRUE(QFile::link(chemin("a/b"), chemin("vers-b-absolu")));
    ASSERT_TRUE(QFile::link(QStringLiteral("a/neuf.txt"), chemin("pendant")));
    ASSERT_TRUE(QFile::link(QStringLiteral("a/f.txt"), chemin("c39")));
    for (int i = 38; i >= 0; --i)
        ASSERT_TRUE(QFile::link(QStringLiteral("c%1").arg(i + 1), dossier.filePath(QStringLiteral("c%1").arg(i))));
    ASSERT_TRUE(QFile::link(QStringLiteral("c0"), chemin("d")));   // 41 links
    ASSERT_TRUE(QFile::link(QStringLiteral("boucle2"), chemin("boucle1")));
    ASSERT_TRUE(QFile::link(QStringLiteral("boucle1"), chemin("boucle2")));
    ASSERT_TRUE(QFile::link(QStringLiteral("moi"), chemin("moi")));
    const QStringList liens = Noms(dossier.path()).filter(QRegularExpression(QStringLiteral("^[^a]")));
    const struct {
        const char* chemin;
        std::optional<ErreurFichier> raison;
        const char* fichier;   // the file written, when it is
    } cas[] = {
        {"vers-b/../f.txt", std::nullopt, "a/f.txt"},
        {"./a/./b/../f.txt", std::nullopt, "a/f.txt"},
        {"a//b///g.txt", std::nullopt, "a/b/g.txt"},
        {"vers-b-absolu/../b/g.txt", std::nullopt, "a/b/g.txt"},
        {"pendant", std::nullopt, "a/neuf.txt"},
        {"c0", std::nullopt, "a/f.txt"},
        {"d", ErreurFichier::TropDeLiens, nullptr},
        {"boucle1", ErreurFichier::TropDeLiens, nullptr},
        {"moi/f.txt", ErreurFichier::TropDeLiens, nullptr},
    };
    int n = 0;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin);
        const QByteArray octets = "ecrit " + QByteArray::number(++n);
        const QByteArray nom = QFile::encodeName(chemin(k.chemin));
        EXPECT_EQ(EcritFichierEntier(chemin(k.chemin), octets), k.raison);
        if (k.raison) {
            errno = 0;
            EXPECT_LT(::open(nom.constData(), O_RDONLY | O_CLOEXEC), 0);
            EXPECT_EQ(errno, ELOOP);
        } else {
            EXPECT_EQ(LitFichier(chemin(k.chemin)), octets);
            EXPECT_EQ(LitFichier(chemin(k.fichier)), octets);
        }
        for (const QString& lien : liens)
            EXPECT_TRUE(QFileInfo(dossier.filePath(lien)).isSymLink()) << lien.toStdString();
    }
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("a")} + liens);
    EXPECT_EQ(Noms(chemin("a")), QStringList({QStringLiteral("b"), QStringLiteral("f.txt"), QStringLiteral("neuf.txt")}));
    EXPECT_EQ(Noms(chemin("a/b")), QStringList{QStringLiteral("g.txt")});
}

// The temporaries that a write killed midway left (a file of the writer's
// name that no process holds) go with the next write in the folder. A
// temporary that another write holds locked at that moment stays, and so
// does whatever is not one: another name, a folder, a link (and the file
// it names), a pipe, which is never opened.
TEST_F(FichierDisque, EcritureRetireLesTemporairesAbandonnes)
{
    EcritFichier(chemin(".pelmora-abandon1.tmp"), "coupe");
    EcritFichier(chemin(".pelmora-abandon2.tmp"), "");
    EcritFichier(chemin(".pelmora-encours1.tmp"), "en cours");
    const int tenu = ::open(QFile::encodeName(chemin(".pelmora-encours1.tmp")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
    const QStringList gardes{QStringLiteral(".pelmora-ABCD1234.tmp"), QStringLiteral(".pelmora-abc.tmp"),
                             QStringLiteral(".pelmora-abcd12345.tmp"), QStringLiteral("pelmora-abcd1234.tmp"),
                             QStringLiteral(".pelmora-abcd1234.tmp~"), QStringLiteral("cible.txt")};
    for (const QString& nom : gardes)
        EcritFichier(dossier.filePath(nom), "autre");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral(".pelmora-dossier1.tmp")));
    ASSERT_TRUE(QFile::link(chemin("cible.txt"), chemin(".pelmora-lienlien.tmp")));
    GuetteTube tube(chemin(".pelmora-tubetube.tmp"));
    ASSERT_TRUE(tube.cree());

    EXPECT_EQ(EcritFichierEntier(chemin("f.txt"), "octets"), std::nullopt);
    ::close(tenu);
    EXPECT_FALSE(tube.ouvert());
    QStringList restent = gardes;
    restent << QStringLiteral(".pelmora-dossier1.tmp") << QStringLiteral(".pelmora-encours1.tmp")
            << QStringLiteral(".pelmora-lienlien.tmp") << QStringLiteral(".pelmora-tubetube.tmp")
            << QStringLiteral("f.txt");
    restent.sort();
    QStringList noms = Noms(dossier.path());
    noms.sort();
    EXPECT_EQ(noms, restent);
    EXPECT_EQ(LitFichier(chemin("cible.txt")), "autre");

    // Its lock let go, the temporary is abandoned in its turn.
    RetireTemporairesAbandonnes(dossier.path());
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-encours1.tmp")));
}

// In a folder that anyone may write to, without the sticky bit (so that
// anyone may remove anyone's files there), a file of the writer's exact
// temporary name that another user owns is his: a write leaves it, byte
// for byte, and removes the navigator's own abandoned temporary.
TEST_F(FichierDisque, EcritureLaisseLesTemporairesDesAutres)
{
    ASSERT_TRUE(CreeDossier(chemin("ouvert"), 0777));
    EcritFichier(chemin("ouvert/.pelmora-autre001.tmp"), "le sien");
    if (!Donne(chemin("ouvert/.pelmora-autre001.tmp"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    EcritFichier(chemin("ouvert/.pelmora-abandon1.tmp"), "coupe");
    EXPECT_EQ(EcritFichierEntier(chemin("ouvert/f.txt"), "octets"), std::nullopt);
    EXPECT_EQ(Noms(chemin("ouvert")), QStringList({QStringLiteral(".pelmora-autre001.tmp"), QStringLiteral("f.txt")}));
    EXPECT_EQ(LitFichier(chemin("ouvert/.pelmora-autre001.tmp")), "le sien");
}

// A folder is swept once in a run, by its first write: a temporary
// abandoned there afterwards (by another instance, killed meanwhile) stays
// through the next writes, whatever the path to the folder (through a
// link to it too), until a sweep is asked of the folder itself.
TEST_F(FichierDisque, DossierBalayeUneFoisParExecution)
{
    EcritFichier(chemin(".pelmora-abandon1.tmp"), "coupe");
    EXPECT_EQ(EcritFichierEntier(chemin("a.txt"), "1"), std::nullopt);
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-abandon1.tmp")));

    EcritFichier(chemin(".pelmora-abandon2.tmp"), "coupe");
    QTemporaryDir ailleurs;
    const QString lien = ailleurs.filePath(QStringLiteral("vers"));
    ASSERT_TRUE(QFile::link(dossier.path(), lien));
    EXPECT_EQ(EcritFichierEntier(chemin("a.txt"), "2"), std::nullopt);
    EXPECT_EQ(EcritFichierEntier(lien + QStringLiteral("/b.txt"), "3"), std::nullopt);
    EXPECT_EQ(Noms(dossier.path()),
              QStringList({QStringLiteral(".pelmora-abandon2.tmp"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    RetireTemporairesAbandonnes(dossier.path());
    EXPECT_FALSE(QFile::exists(chemin(".pelmora-abandon2.tmp")));
}

// A new file's temporary, in a folder shared as the temporary folder is,
// while another user watches that folder: he sees each temporary made and
// at once tries to open it and lock it, and keeps what he got. He never
// opens one while its bytes are being written (it is private until then);
// no write waits on him, each goes through, and the files written get the
// permissions any new file gets (0666 less the navigator's umask, 022: any
// one may read them). The
// navigator is neither the administrator, who may open anything, nor the
// other user: each acts in his own child process. A write's bytes are many
// (4 MiB), so that their writing lasts long beside the watcher's opening.
TEST_F(FichierDisque, TemporairePriveEtSansAttente)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << BesoinAdministrateur;
    const uid_t autre = AutreUtilisateur(), navigateur = TroisiemeUtilisateur();
    ASSERT_TRUE(CreeDossier(dossier.path(), 0755));
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    const QByteArray partage = QFile::encodeName(chemin("partage"));
    const QByteArray octets(4 * 1024 * 1024, 'v');
    DrapeauPartage pret, fin;
    ASSERT_TRUE(pret.valide() && fin.valide());

    // He says how many temporaries he opened before all their bytes were in.
    Enfant guetteur([&] {
        const int veille = DevientUtilisateur(autre) ? ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK) : -1;
        const int repertoire = ::open(partage.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool guette = veille >= 0 && repertoire >= 0 && ::inotify_add_watch(veille, partage.constData(), IN_CREATE) >= 0;
        pret.leve();
        if (!guette)
            return QByteArray("guet refuse");
        int tropTot = 0;
        std::vector<int> tenus;
        alignas(inotify_event) char tampon[64 * 1024];
        while (!fin.estLeve()) {
            pollfd attente{veille, POLLIN, 0};
            ::poll(&attente, 1, 10);
            const ssize_t n = ::read(veille, tampon, sizeof tampon);
            for (ssize_t i = 0; i < n;) {
                const auto* evenement = reinterpret_cast<const inotify_event*>(tampon + i);
                i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
                if (evenement->len == 0 || std::strncmp(evenement->name, ".pelmora-", 9) != 0)
                    continue;
                const int fd = ::openat(repertoire, evenement->name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0)
                    continue;
                struct stat etat {};
                if (::fstat(fd, &etat) == 0 && etat.st_size < octets.size())
                    ++tropTot;
                ::flock(fd, LOCK_EX | LOCK_NB);
                tenus.push_back(fd);
            }
        }
        return QByteArray::number(tropTot);
    }, 90);
    while (!pret.estLeve())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Enfant leNavigateur(
        [&] {
            if (!DevientUtilisateur(navigateur))
                return QByteArray("identite refusee");
            ::umask(022);
            const QString nom = QFile::decodeName(partage) + QStringLiteral("/neuf.LoP");
            for (int i = 0; i < 200; ++i) {
                if (i > 0 && !QFile::remove(nom))
                    return QByteArray("fichier non retire");
                if (const std::optional<ErreurFichier> e = EcritFichierEntier(nom, octets))
                    return QByteArray::number(static_cast<int>(*e));
            }
            return QByteArray("ecrit");
        },
        60);
    const ResultatEnfant ecrits = leNavigateur.attend();
    fin.leve();
    const ResultatEnfant guet = guetteur.attend();
    EXPECT_TRUE(ecrits.termine) << "ended by signal " << ecrits.signal;   // SIGALRM: a write waited on him
    ASSERT_TRUE(guet.termine) << "ended by signal " << guet.signal;
    EXPECT_EQ(ecrits.sortie, "ecrit");
    EXPECT_EQ(guet.sortie, "0");
    EXPECT_EQ(Noms(chemin("partage")), QStringList{QStringLiteral("neuf.LoP")});
    EXPECT_EQ(Mode(chemin("partage/neuf.LoP")), 0644u);
    EXPECT_EQ(LitFichier(chemin("partage/neuf.LoP")).size(), octets.size());
}

// The disk cuts the write short: the file may not grow beyond 50 bytes.
// Over an old file and as a new one, the write says the disk is full, the
// old file keeps every byte, and nothing new is left in the folder. A write
// within the limit still goes through.
TEST_F(FichierDisque, EcritureCoupeeGardeLAncien)
{
    const QByteArray ancien = QByteArray("ancien contenu, 99 octets ").repeated(4).left(99);
    EcritFichier(chemin("ancien.txt"), ancien);
    const ResultatEnfant enfant = SousLimiteDeTaille(50, [this] {
        QByteArray dit;
        for (const char* nom : {"ancien.txt", "neuf.txt"}) {
            const std::optional<ErreurFichier> e = EcritFichierEntier(chemin(nom), QByteArray(200, 'n'));
            dit += e ? QByteArray::number(static_cast<int>(*e)) : QByteArray("ecrit");
            dit += ' ';
        }
        dit += EcritFichierEntier(chemin("petit.txt"), "court") ? "refuse" : "ecrit";
        return dit;
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    const QByteArray disquePlein = QByteArray::number(static_cast<int>(ErreurFichier::DisquePlein));
    EXPECT_EQ(enfant.sortie, disquePlein + ' ' + disquePlein + " ecrit");
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), ancien);
    EXPECT_EQ(Noms(dossier.path()), QStringList({QStringLiteral("ancien.txt"), QStringLiteral("petit.txt")}));
}

// The program with as many files open as it may when the writer takes the
// second descriptor that keeps its temporary locked through its close: the
// write is refused with that reason, over an old file (kept byte for byte)
// and as a new one, and leaves nothing behind. It used to go on without
// the lock and say nothing.
TEST_F(FichierDisque, DescripteurRefuseEstUneEcritureRefusee)
{
    EcritFichier(chemin("ancien.txt"), "ancien");
    for (const char* nom : {"ancien.txt", "neuf.txt"}) {
        SCOPED_TRACE(nom);
        const SansDup sansDup;
        EXPECT_EQ(EcritFichierEntier(chemin(nom), "nouveau"), ErreurFichier::TropDeFichiersOuverts);
        EXPECT_GT(sansDup.refus(), 0);
    }
    EXPECT_EQ(LitFichier(chemin("ancien.txt")), "ancien");
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("ancien.txt")});
}

// The settings store's save cut short by the disk: it says it failed, and
// the file keeps every byte (every stored line with it); once there is
// room, the same store saves what it holds, the other keys of the file kept.
TEST_F(FichierDisque, ReglagesCoupesGardentLAncien)
{
    const QString ini = chemin("Pelmora.ini");
    QByteArray ancien = "[valeurs]\nt6=12\n";
    for (int i = 0; i < 4; ++i)
        ancien += "nom(" + QByteArray::number(i) + ")=droite " + QByteArray::number(i) + "\n";
    EcritFichier(ini, ancien);
    ReglagesQt reglages(ini);
    ASSERT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(2)")), QStringLiteral("droite 2"));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(3)"), QString(900, QLatin1Char('x')));
    reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("13"));

    const ResultatEnfant enfant = SousLimiteDeTaille(500, [&reglages] {
        if (reglages.enregistre())
            return QByteArray("ecrit");
        return reglages.erreurEnregistrement() == ErreurFichier::DisquePlein ? QByteArray("disque plein")
                                                                             : QByteArray("refuse");
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    EXPECT_EQ(enfant.sortie, "disque plein");
    EXPECT_EQ(LitFichier(ini), ancien);
    EXPECT_EQ(Noms(dossier.path()), QStringList({QStringLiteral("Pelmora.ini")}));

    ASSERT_TRUE(reglages.enregistre());
    EXPECT_FALSE(reglages.erreurEnregistrement().has_value());
    const ReglagesQt relus(ini);
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T6")), QStringLiteral("13"));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(3)")), QString(900, QLatin1Char('x')));
    EXPECT_EQ(relus.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("Nom(1)")), QStringLiteral("droite 1"));
}

// The user's own store, the one the program opens at start-up, with a pipe
// in its file's place: it is refused unopened, so that the start-up never
// waits on it, and a save says why. The store is the file QSettings names
// for the program in the user's scope.
TEST_F(FichierDisque, ReglagesDeLUtilisateurSansAttendreUnTube)
{
    const Environnement config("XDG_CONFIG_HOME", dossier.path());
    const QString ini = chemin("Pelmora/Pelmora.ini");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Pelmora")));
    {
        GuetteTube tube(ini);
        ASSERT_TRUE(tube.cree());
        ReglagesQt reglages;
        EXPECT_EQ(reglages.emplacement(), ini);
        EXPECT_EQ(reglages.GetSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("d")),
                  QStringLiteral("d"));
        reglages.SaveSetting(QStringLiteral("Valeurs"), QStringLiteral("T6"), QStringLiteral("13"));
        EXPECT_FALSE(reglages.enregistre());
        EXPECT_EQ(reglages.erreurEnregistrement(), ErreurFichier::PasUnFichier);
        EXPECT_FALSE(tube.ouvert());
    }
    ASSERT_TRUE(QFile::remove(ini));
    const QSettings qt(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelmora"), QStringLiteral("Pelmora"));
    EXPECT_EQ(ReglagesQt().emplacement(), qt.fileName());
}

} // namespace
} // namespace pelmora::test
