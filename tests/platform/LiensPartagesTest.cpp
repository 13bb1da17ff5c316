// The links of a shared folder: the rule that says which ones the writer
// follows, on each kind of folder and link, and the writer itself on links
// another user put there (which needs the administrator to give them to
// him).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/FichierDisque.h"
#include "platform/LiensPartages.h"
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
// it names is written, the link stays); one that another user put there
// (straight, or at the end of the navigator's own link) is refused,
// its file left byte for byte and nothing left in the folder, unless the
// folder is that user's own or is not sticky.
TEST_F(LiensEcrits, LiensDUnDossierPartage)
{
    const QByteArray journal = "le journal du navigateur\n";
    EcritFichier(chemin("journal.txt"), journal);
    ASSERT_TRUE(CreeDossier(chemin("partage"), 01777));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("partage/mien.LoP"), ::geteuid()));
    EXPECT_EQ(EcritFichierEntier(chemin("partage/mien.LoP"), "visee 1"), std::nullopt);
    EXPECT_EQ(LitFichier(chemin("journal.txt")), "visee 1");
    EXPECT_TRUE(QFileInfo(chemin("partage/mien.LoP")).isSymLink());
    EcritFichier(chemin("journal.txt"), journal);

    if (!CreeLien(chemin("journal.txt"), chemin("partage/nav.LoP"), AutreUtilisateur()))
        GTEST_SKIP() << BesoinAdministrateur;
    ASSERT_TRUE(CreeLien(chemin("partage/nav.LoP"), chemin("partage/relais.LoP"), ::geteuid()));
    ASSERT_TRUE(CreeDossier(chemin("sien"), 01777));
    ASSERT_TRUE(Donne(chemin("sien"), AutreUtilisateur()));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("sien/nav.LoP"), AutreUtilisateur()));
    ASSERT_TRUE(CreeDossier(chemin("ouvert"), 0777));
    ASSERT_TRUE(CreeLien(chemin("journal.txt"), chemin("ouvert/nav.LoP"), AutreUtilisateur()));
    const struct {
        const char* nom;
        bool suivi;
    } cas[] = {
        {"partage/nav.LoP", false},
        {"partage/relais.LoP", false},
        {"sien/nav.LoP", true},
        {"ouvert/nav.LoP", true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const QStringList avant = Noms(QFileInfo(chemin(k.nom)).absolutePath());
        const std::optional<ErreurFichier> e = EcritFichierEntier(chemin(k.nom), "visee 2");
        if (k.suivi) {
            EXPECT_EQ(e, std::nullopt);
            EXPECT_EQ(LitFichier(chemin("journal.txt")), "visee 2");
            EcritFichier(chemin("journal.txt"), journal);
        } else {
            EXPECT_EQ(e, ErreurFichier::LienEtranger);
            EXPECT_EQ(LitFichier(chemin("journal.txt")), journal);
        }
        EXPECT_TRUE(QFileInfo(chemin(k.nom)).isSymLink());
        EXPECT_EQ(Noms(QFileInfo(chemin(k.nom)).absolutePath()), avant);
    }
}

} // namespace
} // namespace pelmora::test
