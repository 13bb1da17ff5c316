// The lock of a save: taken without writing a byte (a file size limit of a
// single byte, as a full disk, lets it be taken), given back with its file
// removed; one that a killed instance left is taken over; one held by
// another is waited for, then refused as held; a lock file that cannot be
// made says why; a file system that does not lock lets the save go on,
// leaving no lock file.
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

// A lock file that cannot be made, and why.
TEST_F(Verrous, RefusesEtLeurRaison)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.lock")));
    ASSERT_TRUE(QFile::link(chemin("ailleurs"), chemin("lien.lock")));
    const struct {
        QString chemin;
        ErreurFichier raison;
    } cas[] = {
        {chemin("absent/a.lock"), ErreurFichier::Introuvable},
        {chemin("dossier.lock"), ErreurFichier::PasUnFichier},
        {chemin("lien.lock"), ErreurFichier::PasUnFichier},
        {dossier.filePath(QString(300, QLatin1Char('n'))), ErreurFichier::NomTropLong},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.chemin.toStdString());
        VerrouFichier verrou(k.chemin);
        EXPECT_EQ(verrou.prend(0), k.raison);
    }
    EXPECT_FALSE(QFile::exists(chemin("ailleurs")));
}

} // namespace
} // namespace pelmora::test
