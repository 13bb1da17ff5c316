#pragma once
// What another user may leave in a shared folder such as the system's
// temporary folder (everyone may write there, each one's entries his
// alone): a link, or a file, of his. The test makes it, then gives it to
// that user, or has a child process take that user's id to act as him,
// which only the administrator may do; a test run by anyone else says it
// cannot show it.
#include <QDir>
#include <QFile>
#include <QString>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelmora::test {

// Another user than the one running the tests: "nobody" on Debian, or,
// for tests run as "nobody", the id below it.
inline uid_t AutreUtilisateur()
{
    constexpr uid_t Personne = 65534;
    return ::geteuid() == Personne ? Personne - 1 : Personne;
}

// A third user, neither the one running the tests nor AutreUtilisateur:
// the navigator, in a test where the one running it is the administrator,
// whom the rules of a shared folder do not bind as they bind a navigator.
inline uid_t TroisiemeUtilisateur()
{
    return AutreUtilisateur() - 1;
}

// This process (a test's child) becomes the user Utilisateur, his group of
// the same number and, besides it, the groups AutresGroupes only, for good;
// false when it may not (only the administrator may).
inline bool DevientUtilisateur(uid_t utilisateur, const std::vector<gid_t>& autresGroupes = {})
{
    const gid_t groupe = static_cast<gid_t>(utilisateur);
    return ::setgroups(autresGroupes.size(), autresGroupes.data()) == 0
           && ::setresgid(groupe, groupe, groupe) == 0 && ::setresuid(utilisateur, utilisateur, utilisateur) == 0;
}

// True when the system itself follows no link that another user put in a
// shared folder (Linux's fs.protected_symlinks set, as many machines set
// it), the administrator's walk included: then a path through such a link
// is refused by whatever looks it up through the system (Qt's print
// dialog, a read) before the program's own walk is reached.
inline bool SystemeGardeLesLiensPartages()
{
    QFile reglage(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return reglage.open(QIODevice::ReadOnly) && reglage.readAll().trimmed() != "0";
}

// What a test says when it skips for that reason.
inline constexpr char GardeDuSysteme[] =
    "the system itself follows no link another user put in a shared folder here (fs.protected_symlinks): the "
    "path is refused before the program's own walk, which the other tests show";

// What a test says when it skips for want of the administrator.
inline constexpr char BesoinAdministrateur[] =
    "not run as root: only root may give a file or a link to another user, or act as another user, as this test "
    "must";

// Makes the folder Chemin with Mode (1777: shared like the temporary
// folder; 0777: anyone may write there, and remove anyone's entries).
inline bool CreeDossier(const QString& chemin, mode_t mode)
{
    return QDir().mkpath(chemin) && ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
}

// Gives the file or link Chemin (never the file a link names) to the user
// Proprietaire; false when this process may not.
inline bool Donne(const QString& chemin, uid_t proprietaire)
{
    return ::lchown(QFile::encodeName(chemin).constData(), proprietaire, static_cast<gid_t>(-1)) == 0;
}

// A link at Chemin naming Cible, owned by Proprietaire; false when it
// cannot be made or given to him.
inline bool CreeLien(const QString& cible, const QString& chemin, uid_t proprietaire)
{
    return ::symlink(QFile::encodeName(cible).constData(), QFile::encodeName(chemin).constData()) == 0
           && (proprietaire == ::geteuid() || Donne(chemin, proprietaire));
}

} // namespace pelmora::test
