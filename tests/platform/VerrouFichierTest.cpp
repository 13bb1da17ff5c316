// The lock of a save: taken without writing a byte (a file size limit of a
// single byte, as a full disk, lets it be taken), given back with its file
// removed; one that a killed instance left is taken over; one held by
// another is waited for, then refused; a lock file that cannot be made
// says why.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/VerrouFichier.h"
#include "support/DisqueEtTubes.h"
#include "support/FichiersEssai.h"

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
// wait ends refused, the other's file left; once the other has let go and
// removed it, the lock is taken.
TEST_F(Verrous, TenuParUnAutre)
{
    EcritFichier(chemin("tenu.lock"), {});
    const int autre = ::open(QFile::encodeName(chemin("tenu.lock")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(autre, 0);
    ASSERT_EQ(::flock(autre, LOCK_EX), 0);
    {
        VerrouFichier verrou(chemin("tenu.lock"));
        EXPECT_EQ(verrou.prend(50), ErreurFichier::EcritureImpossible);
    }
    EXPECT_EQ(Noms(dossier.path()), QStringList{QStringLiteral("tenu.lock")});
    ASSERT_TRUE(QFile::remove(chemin("tenu.lock")));
    ::close(autre);
    VerrouFichier verrou(chemin("tenu.lock"));
    EXPECT_EQ(verrou.prend(50), std::nullopt);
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
