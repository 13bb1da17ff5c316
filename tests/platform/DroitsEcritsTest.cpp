// A save changes a file's bytes and nothing of who may use it: a new file
// gets what a file any program makes in its folder gets (the umask, or the
// folder's default ACL); a replaced file keeps its permission bits, its
// group and its ACL, and no set-user-id, set-group-id or sticky bit is ever
// carried. The navigator is neither the administrator nor the other user:
// he acts in a child process, a member of the group "equipe" (64000) and
// not of "etrangers" (64001), groups known by their numbers only. The ACLs
// are set and read with the acl package's own tools (support/DroitsEssai.h).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descripteur.h"
#include "platform/DroitsFichier.h"
#include "platform/FichierDisque.h"
#include "support/DisqueEtTubes.h"
#include "support/DroitsEssai.h"
#include "support/FichiersEssai.h"
#include "support/LiensEtrangers.h"

namespace pelmora::test {
namespace {

constexpr gid_t Equipe = 64000;
constexpr gid_t Etrangers = 64001;

struct DroitsEcrits : ::testing::Test {
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << BesoinAdministrateur;
        ASSERT_TRUE(CreeDossier(dossier.path(), 0755));
        acls = AclsPossibles(dossier.path());
    }
    // A folder of the test's named Nom, of the owner, group and mode given.
    QString lieu(const char* nom, uid_t proprietaire, gid_t groupe, mode_t mode) const
    {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        const QByteArray systeme = QFile::encodeName(chemin);
        const bool fait = QDir().mkdir(chemin) && ::chown(systeme.constData(), proprietaire, groupe) == 0
                          && ::chmod(systeme.constData(), mode) == 0;
        return fait ? chemin : QString();
    }
    QTemporaryDir dossier;
    bool acls = false;
    const uid_t autre = AutreUtilisateur();
    const uid_t navigateur = TroisiemeUtilisateur();
    const gid_t groupeNavigateur = static_cast<gid_t>(TroisiemeUtilisateur());
};

QByteArray Octal(mode_t mode)
{
    return QByteArray::number(static_cast<uint>(mode), 8);
}

// The navigator, in each folder below, saves "neuf.LoP" and makes
// "reference.txt" as any program makes a file (open with 0666), under the
// umask given; he also asks both roads of the writer what a new file gets
// there. The two files have the same mode, owner, group and ACL, and both
// roads give that mode; nothing else is left in the folder. The modes by
// hand: 0666 less the umask; under a default ACL, the umask does not count,
// and the mode's group bits are the ACL's mask, its default rwx less what
// 0666 takes away: rw-, with "other" as the default gives it (---). A save
// there used to make 0644, its mask r--: anyone could read the sight, and
// the user the ACL names could no longer write it.
TEST_F(DroitsEcrits, NouveauFichierCommeCeuxDesAutresProgrammes)
{
    const struct {
        const char* nom;
        mode_t masque;               // the navigator's umask
        mode_t modeDossier;
        bool groupeEquipe;           // the folder's group: equipe, else the navigator's
        const char* aclParDefaut;    // the folder's default ACL, as setfacl -d -m takes it
        mode_t attendu;
    } cas[] = {
        {"umask022", 022, 0755, false, nullptr, 0644},
        {"umask027", 027, 0755, false, nullptr, 0640},
        {"setgid-equipe", 002, 02775, true, nullptr, 0664},
        {"acl-autre", 022, 0755, false, "u:65534:rw,o::---", 0660},
        {"acl-equipe", 077, 0755, false, "g:64000:rwx,o::---", 0660},
    };
    bool sansAcl = false;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        if (k.aclParDefaut && !acls) {
            sansAcl = true;
            continue;
        }
        const QString ici = lieu(k.nom, navigateur, k.groupeEquipe ? Equipe : groupeNavigateur, k.modeDossier);
        ASSERT_FALSE(ici.isEmpty());
        if (k.aclParDefaut) {
            ASSERT_TRUE(Setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QString::fromLatin1(k.aclParDefaut), ici}));
        }
        const QString neuf = ici + QStringLiteral("/neuf.LoP");
        const QString reference = ici + QStringLiteral("/reference.txt");
        Enfant leNavigateur([&] {
            if (!DevientUtilisateur(navigateur, {Equipe}))
                return QByteArray("identite refusee");
            ::umask(k.masque);
            if (const std::optional<ErreurFichier> e = EcritFichierEntier(neuf, "14\r\n07\r\n"))
                return "refus " + QByteArray::number(static_cast<int>(*e));
            const Descripteur fichier(::open(QFile::encodeName(reference).constData(),
                                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            const Descripteur dossierNeuf(::open(QFile::encodeName(ici).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!fichier.valide() || !dossierNeuf.valide())
                return QByteArray("reference refusee");
            const std::optional<mode_t> sansNom = ModeDUnNouveauFichier(dossierNeuf.fd(), SondeNouveauFichier::SansNom);
            const std::optional<mode_t> nommee = ModeDUnNouveauFichier(dossierNeuf.fd(), SondeNouveauFichier::Nommee);
            return "ecrit " + (sansNom ? Octal(*sansNom) : "-") + ' ' + (nommee ? Octal(*nommee) : "-");
        });
        const ResultatEnfant fait = leNavigateur.attend();
        ASSERT_TRUE(fait.termine) << "ended by signal " << fait.signal;
        EXPECT_EQ(fait.sortie, "ecrit " + Octal(k.attendu) + ' ' + Octal(k.attendu));
        EXPECT_EQ(StatutDe(reference).mode, k.attendu);
        EXPECT_EQ(StatutDe(neuf), StatutDe(reference));
        EXPECT_EQ(StatutDe(neuf).proprietaire, navigateur);
        EXPECT_EQ(Getfacl(neuf).toStdString(), Getfacl(reference).toStdString());
        EXPECT_EQ(AUneAcl(neuf), k.aclParDefaut != nullptr);
        EXPECT_EQ(LitFichier(neuf), "14\r\n07\r\n");
        EXPECT_EQ(Noms(ici), QStringList({QStringLiteral("neuf.LoP"), QStringLiteral("reference.txt")}));
    }
    if (sansAcl)
        GTEST_SKIP() << SansAcl;
}

// A file saved over, by the navigator in each folder below but the last,
// by the administrator there. Its bytes change; of who may use it:
//  - a file of the group equipe, shared by ACL with another user: its
//    group, its ACL and so its mode (the group bits, the mask rw-) stay (it
//    used to come back 0660 without the ACL, in the navigator's group: the
//    user the ACL named lost his access, the group gained write);
//  - the set-user-id, set-group-id and sticky bits go (they used to stay);
//  - a group the navigator may not give (not his): the file is his own
//    group's, and that group gets the others' r--, no more (it got rw-);
//  - a file without an ACL in a folder with a default ACL stays without one
//    (it used to take the folder's);
//  - another user's set-user-id file in a folder anyone may write to, not
//    sticky: it becomes the navigator's, of his group, without the bit (it
//    kept it, a program anyone could make run as the navigator);
//  - another user's set-user-id file saved by the administrator: his group
//    stays, the bit goes (it used to make a set-user-id file of root's).
TEST_F(DroitsEcrits, FichierRemplaceGardeSesDroits)
{
    const uid_t racine = 0;
    const struct {
        const char* nom;
        uid_t proprietaire;
        gid_t groupe;
        mode_t mode;
        const char* acl;            // the file's ACL, as setfacl -m takes it
        const char* aclParDefaut;   // the folder's default ACL
        bool dossierDeTous;         // the folder: 0777, root's (anyone may replace anyone's file); else the navigator's
        bool parAdministrateur;
        Statut attendu;
        bool aclGardee;             // what getfacl shows is the same after the save
    } cas[] = {
        {"acl-equipe", navigateur, Equipe, 0640, "u:65534:rw", nullptr, false, false, {0660, navigateur, Equipe}, true},
        {"bits-speciaux", navigateur, groupeNavigateur, 07755, nullptr, nullptr, false, false,
         {0755, navigateur, groupeNavigateur}, true},
        {"groupe-etranger", navigateur, Etrangers, 0664, nullptr, nullptr, false, false,
         {0644, navigateur, groupeNavigateur}, false},
        {"sans-acl-sous-acl", navigateur, groupeNavigateur, 0640, nullptr, "u:65534:rw,o::---", false, false,
         {0640, navigateur, groupeNavigateur}, true},
        {"setuid-d-un-autre", autre, static_cast<gid_t>(autre), 04777, nullptr, nullptr, true, false,
         {0777, navigateur, groupeNavigateur}, false},
        {"setuid-par-root", autre, static_cast<gid_t>(autre), 04755, nullptr, nullptr, false, true,
         {0755, racine, static_cast<gid_t>(autre)}, false},
    };
    bool sansAcl = false;
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        if ((k.acl || k.aclParDefaut) && !acls) {
            sansAcl = true;
            continue;
        }
        const QString ici = k.dossierDeTous ? lieu(k.nom, racine, racine, 0777)
                                            : lieu(k.nom, navigateur, groupeNavigateur, 0755);
        ASSERT_FALSE(ici.isEmpty());
        const QString ancien = ici + QStringLiteral("/ancien.LoP");
        const QByteArray systeme = QFile::encodeName(ancien);
        EcritFichier(ancien, "ancien");
        ASSERT_EQ(::chown(systeme.constData(), k.proprietaire, k.groupe), 0);
        ASSERT_EQ(::chmod(systeme.constData(), k.mode), 0);
        if (k.acl) {
            ASSERT_TRUE(Setfacl({QStringLiteral("-m"), QString::fromLatin1(k.acl), ancien}));
        }
        if (k.aclParDefaut) {
            ASSERT_TRUE(Setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QString::fromLatin1(k.aclParDefaut), ici}));
        }
        const QString avant = Getfacl(ancien);
        const auto sauve = [&ancien] {
            const std::optional<ErreurFichier> e = EcritFichierEntier(ancien, "nouveau");
            return e ? "refus " + QByteArray::number(static_cast<int>(*e)) : QByteArray("ecrit");
        };
        if (k.parAdministrateur) {
            EXPECT_EQ(sauve(), "ecrit");
        } else {
            Enfant leNavigateur([&] {
                return DevientUtilisateur(navigateur, {Equipe}) ? sauve() : QByteArray("identite refusee");
            });
            const ResultatEnfant fait = leNavigateur.attend();
            ASSERT_TRUE(fait.termine) << "ended by signal " << fait.signal;
            EXPECT_EQ(fait.sortie, "ecrit");
        }
        EXPECT_EQ(LitFichier(ancien), "nouveau");
        EXPECT_EQ(StatutDe(ancien), k.attendu);
        EXPECT_EQ(AUneAcl(ancien), k.acl != nullptr);
        if (k.aclGardee) {
            EXPECT_EQ(Getfacl(ancien).toStdString(), avant.toStdString());
        }
        EXPECT_EQ(Noms(ici), QStringList{QStringLiteral("ancien.LoP")});
    }
    if (sansAcl)
        GTEST_SKIP() << SansAcl;
}

// A file the navigator may not write (his own, 0444) is not replaced, in a
// folder of his where he may make and rename files: the save is refused as
// the system refuses him, and the file keeps its bytes and its mode. (The
// administrator, who runs the tests, may write anything: the navigator acts
// in a child process.)
TEST_F(DroitsEcrits, FichierEnLectureSeuleGarde)
{
    const QString ici = lieu("lecture-seule", navigateur, groupeNavigateur, 0755);
    ASSERT_FALSE(ici.isEmpty());
    const QString fichier = ici + QStringLiteral("/releve.LoP");
    EcritFichier(fichier, "ancien");
    ASSERT_EQ(::chown(QFile::encodeName(fichier).constData(), navigateur, groupeNavigateur), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0444), 0);
    Enfant leNavigateur([&] {
        if (!DevientUtilisateur(navigateur))
            return QByteArray("identite refusee");
        const std::optional<ErreurFichier> e = EcritFichierEntier(fichier, "nouveau");
        return e ? "refus " + QByteArray::number(static_cast<int>(*e)) : QByteArray("ecrit");
    });
    const ResultatEnfant fait = leNavigateur.attend();
    ASSERT_TRUE(fait.termine) << "ended by signal " << fait.signal;
    EXPECT_EQ(fait.sortie, "refus " + QByteArray::number(static_cast<int>(ErreurFichier::AccesRefuse)));
    EXPECT_EQ(LitFichier(fichier), "ancien");
    EXPECT_EQ(StatutDe(fichier), (Statut{0444, navigateur, groupeNavigateur}));
    EXPECT_EQ(Noms(ici), QStringList{QStringLiteral("releve.LoP")});
}

} // namespace
} // namespace pelmora::test
