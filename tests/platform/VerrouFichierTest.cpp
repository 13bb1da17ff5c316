// The lock of a save: taken without writing a byte (a file size limit of a
// single byte, as a full disk, lets it be taken), given back with its file
// removed; one that a killed instance left is taken over; one held by
// another is waited for, then refused as held; a lock file that cannot be
// made says why; a file system that does not lock lets the save go on,
// leaving no lock file. What stands in the lock file's place and cannot
// serve is named for what it is, and so is another user's lock file; its
// folder is reached as the writer reaches a file's.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/VerrouFichier.h"
#include "support/DisqueEtTubes.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"
#include "support/SansVerrous.h"

namespace pelmora::test {
namespace {

struct Verrous : ::testing::Test {
    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dossier;
};

TEST_F(Verrous, PrisSansRienEcrireEtRendu)
{
    const ResultatEnfant enfant = SousLimiteDeTaille(1, [this] {
        VerrouFichier verrou(chemin("a.lock"));
        const std::optional<ErreurFichier> e = verrou.prend(0);
        return e ? QByteArray::number(static_cast<int>(*e)) : QByteArray("pris");
    });
    ASSERT_TRUE(enfant.termine) << "ended by signal " << enfant.signal;
    EXPECT_EQ(enfant.sortie, "pris");
    EXPECT_TRUE(Noms(dossier.path()).isEmpty());

    EcritFichier(chemin("laisse.lock"), "12345\nPelmora\nbord\n");   // a killed instance's
    {
        VerrouFichier verrou(chemin("laisse.lock"));
        EXPECT_EQ(verrou.prend(0), std::nullopt);
    }
    EXPECT_TRUE(Noms(dossier.path()).isEmpty());
}

// Held by another instance (a lock on the file that the name gives): the
// wait ends refused as held, the other's file left; once the other has let
// go and removed it, the lock is taken.
TEST_F(Verrous, TenuParUnAutre)
{
    EcritFichier(chemin("tenu.lock"), {});
    const int autre = ::open(QFile::encodeName(chemin("tenu.lock")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(autre, 0);
    ASSERT_EQ(::flock(autre, LOCK_EX), 0);
    {
        VerrouFichier verrou(chemin("tenu.lock"));
        EXPECT_EQ(verrou.prend(50), ErreurFichier::VerrouTenu);
    }
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("tenu.lock")});
    ASSERT_TRUE(QFile::remove(chemin("tenu.lock")));
    ::close(autre);
    VerrouFichier verrou(chemin("tenu.lock"));
    EXPECT_EQ(verrou.prend(50), std::nullopt);
}

// Flock failing as it fails on a file system that does not lock (a network
// home without its lock service): the taking gives the save leave to go on
// without excluding anyone, and the lock file it made is gone at once; one
// that was there before (a killed instance's) is left as it was. Flock
// failing for any other reason refuses the lock with that reason, leaving
// no lock file either.
TEST_F(Verrous, SystemeSansVerrous)
{
    const struct {
        const char* nom;
        int numero;
        std::optional<ErreurFichier> raison;
    } cas[] = {
        {"ENOLCK", ENOLCK, std::nullopt},
        {"EOPNOTSUPP", EOPNOTSUPP, std::nullopt},
        {"ENOSYS", ENOSYS, std::nullopt},
        {"ENOMEM", ENOMEM, ErreurFichier::EcritureImpossible},
        {"EINVAL", EINVAL, ErreurFichier::EcritureImpossible},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        {
            const SansVerrous sans(k.numero);
            VerrouFichier verrou(chemin("a.lock"));
            EXPECT_EQ(verrou.prend(50), k.raison);
            EXPECT_GT(sans.refus(), 0);
            EXPECT_TRUE(Noms(dossier.path()).isEmpty());
        }
        EXPECT_TRUE(Noms(dossier.path()).isEmpty());

        EcritFichier(chemin("laisse.lock"), "12345\nPelmora\nbord\n");
        {
            const SansVerrous sans(k.numero);
            VerrouFichier verrou(chemin("laisse.lock"));
            EXPECT_EQ(verrou.prend(50), k.raison);
        }
        EXPECT_EQ(LitFichier(chemin("laisse.lock")), "12345\nPelmora\nbord\n");
        ASSERT_TRUE(QFile::remove(chemin("laisse.lock")));
    }
    // Flock the system's own again.
    VerrouFichier verrou(chemin("a.lock"));
    EXPECT_EQ(verrou.prend(0), std::nullopt);
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("a.lock")});
}

// A lock file that cannot be made or used, and why. What stands in its
// place is named for what it is (it used to be said a folder, a pipe or a
// device, a link included): a link, never followed; a folder or a pipe,
// never opened, so that nothing waits on the pipe.
TEST_F(Verrous, RefusesEtLeurRaison)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.lock")));
    ASSERT_TRUE(QFile::link(chemin("ailleurs"), chemin("lien.lock")));
    GuetteTube tube(chemin("tube.lock"));
    ASSERT_TRUE(tube.cree());
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent/a.lock"), ErreurFichier::Introuvable},
        {chemin("dossier.lock"), ErreurFichier::VerrouPasUnFichier},
        {chemin("tube.lock"), ErreurFichier::VerrouPasUnFichier},
        {chemin("lien.lock"), ErreurFichier::VerrouLien},
        {dossier.filePath(QString(300, QLatin1Char('n'))), ErreurFichier::NomTropLong},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        VerrouFichier verrou(k.chemin);
        EXPECT_EQ(verrou.prend(0), k.raison);
    }
    EXPECT_FALSE(QFile::exists(chemin("ailleurs")));
    EXPECT_FALSE(tube.ouvert());
}

// The lock file's folder reached through a link that another user put in a
// shared folder (everyone may write there, each one's entries his alone),
// naming a folder of the navigator's: refused as the writer refuses it, and
// no lock file is made there (one used to be, and the save went on to be
// refused only at the write).
TEST_F(Verrous, DossierParLeLienDUnAutre)
{
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("navigation")));
    if (!CreeLien(chemin("navigation"), chemin("partage/releves"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    VerrouFichier verrou(chemin("partage/releves/Pelmora.ini.lock"));
    EXPECT_EQ(verrou.prend(0), ErreurFichier::LienEtranger);
    EXPECT_TRUE(Noms(chemin("navigation")).isEmpty());
    EXPECT_EQ(Noms(chemin("partage")), QStringList{QStringLiteral("releves")});
}

// Another user's lock file in a shared folder, beside the navigator's
// settings: one he holds locked, or one the navigator may not open, is said
// to be his (the first used to be said another instance's of the program,
// the second a want of rights); the navigator's own held by another
// instance is still said so. The navigator is neither the administrator,
// who may open anything, nor the other user: each acts in his own child
// process.
TEST_F(Verrous, FichierDeVerrouDUnAutre)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << BesoinAdministrateur;
    const uid_t autre = AutreUtilisateur(), navigateur = TroisiemeUtilisateur();
    ASSERT_TRUE(CreeDossier(dossier.path(), 0755));
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    const struct {
        const char* nom;
        uid_t proprietaire;
        mode_t mode;
        bool tenu;
        ErreurFichier raison;
    } cas[] = {
        {"tenu.lock", autre, 0666, true, ErreurFichier::VerrouDUnAutre},
        {"ferme.lock", autre, 0600, false, ErreurFichier::VerrouDUnAutre},
        {"sien.lock", navigateur, 0600, true, ErreurFichier::VerrouTenu},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const QString nom = chemin("partage/") + QString::fromLatin1(k.nom);
        const QByteArray systeme = QFile::encodeName(nom);
        EcritFichier(nom, {});
        ASSERT_EQ(::chmod(systeme.constData(), k.mode), 0);
        ASSERT_TRUE(Donne(nom, k.proprietaire));
        const int tenu = ::open(systeme.constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(tenu, 0);
        if (k.tenu) {
            ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
        }
        Enfant leNavigateur([&] {
            if (!DevientUtilisateur(navigateur))
                return QByteArray("identite refusee");
            VerrouFichier verrou(nom);
            const std::optional<ErreurFichier> e = verrou.prend(50);
            return e ? QByteArray::number(static_cast<int>(*e)) : QByteArray("pris");
        });
        const ResultatEnfant resultat = leNavigateur.attend();
        ::close(tenu);
        ASSERT_TRUE(resultat.termine) << "ended by signal " << resultat.signal;
        EXPECT_EQ(resultat.sortie, QByteArray::number(static_cast<int>(k.raison)));
        EXPECT_TRUE(QFile::exists(nom));
    }
}

} // namespace
} // namespace pelmora::test
