#pragma once
// Who may use a file, as a test sets it and reads it beside the program:
// its permission bits, owner and group as the system gives them, and its
// ACL as the acl package's own tools set and show it (setfacl, getfacl),
// not as the program reads it. A file system that takes no ACL (or a
// machine without the tools) makes the ACL cases skip, and a test says so
// with SansAcl.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <ostream>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace pelmora::test {

// What a test says when it leaves out its ACL cases.
inline constexpr char SansAcl[] =
    "the ACL cases are left out: setfacl and getfacl (package acl) are not installed, or the test folder's file "
    "system takes no ACL";

// What the file or folder at Chemin is, not followed: its permission bits
// (07777), owner and group; all ~0 when it is not there.
struct Statut {
    mode_t mode = ~mode_t(0);
    uid_t proprietaire = ~uid_t(0);
    gid_t groupe = ~gid_t(0);
    bool operator==(const Statut&) const = default;
};

inline void PrintTo(const Statut& statut, std::ostream* sortie)
{
    *sortie << "mode 0" << std::oct << statut.mode << std::dec << ", owner " << statut.proprietaire << ", group "
            << statut.groupe;
}

inline Statut StatutDe(const QString& chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return {etat.st_mode & 07777, etat.st_uid, etat.st_gid};
}

// setfacl run with Arguments; true when it did what it was asked.
inline bool Setfacl(const QStringList& arguments)
{
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("setfacl"));
    if (outil.isEmpty())
        return false;
    QProcess setfacl;
    setfacl.start(outil, arguments);
    return setfacl.waitForFinished(30000) && setfacl.exitStatus() == QProcess::NormalExit && setfacl.exitCode() == 0;
}

// What getfacl shows of the file at Chemin, numbers for names, without its
// header: the owner's, group's and others' rights and, where the file has
// an ACL, its further users and groups and its mask. "<getfacl refused>"
// when it cannot say.
inline QString Getfacl(const QString& chemin)
{
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("getfacl"));
    QProcess getfacl;
    if (!outil.isEmpty())
        getfacl.start(outil, {QStringLiteral("--omit-header"), QStringLiteral("--numeric"), chemin});
    if (outil.isEmpty() || !getfacl.waitForFinished(30000) || getfacl.exitCode() != 0)
        return QStringLiteral("<getfacl refused>");
    return QString::fromLocal8Bit(getfacl.readAllStandardOutput());
}

// True when the file at Chemin has an ACL of further users or groups, as
// the system keeps it (an attribute of its own).
inline bool AUneAcl(const QString& chemin)
{
    return ::lgetxattr(QFile::encodeName(chemin).constData(), "system.posix_acl_access", nullptr, 0) > 0;
}

// True when ACLs can be set in the folder Dossier: a default ACL set on a
// folder made there, then taken away with it.
inline bool AclsPossibles(const QString& dossier)
{
    const QString essai = dossier + QStringLiteral("/.essai-acl");
    const bool possible = QDir().mkdir(essai) && Setfacl({QStringLiteral("-d"), QStringLiteral("-m"),
                                                          QStringLiteral("o::---"), essai})
                          && Getfacl(essai).contains(QStringLiteral("default:other::---"));
    QDir(essai).removeRecursively();
    return possible;
}

} // namespace pelmora::test
