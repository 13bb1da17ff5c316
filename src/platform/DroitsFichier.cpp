#include "platform/DroitsFichier.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/Descripteur.h"
#include "platform/ErreurSysteme.h"
#include "platform/NomsTemporaires.h"

namespace pelmora {

namespace {

// The attribute in which Linux keeps a file's access ACL.
constexpr char AttributAcl[] = "system.posix_acl_access";

DroitsLus Refus(ErreurFichier erreur)
{
    DroitsLus refus;
    refus.erreur = erreur;
    return refus;
}

// The value of the attribute AttributAcl as Lit gives it (getxattr's
// shape: with no room, the size it needs); empty when there is none, or the
// file system keeps none. Nothing on failure (errno says why).
template <class Lecture> std::optional<QByteArray> LitAcl(Lecture lit)
{
    for (;;) {
        const ssize_t taille = lit(nullptr, 0);
        if (taille < 0)
            return errno == ENODATA || errno == EOPNOTSUPP ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
        QByteArray valeur(taille, '\0');
        const ssize_t lus = lit(valeur.data(), valeur.size());
        if (lus >= 0) {
            valeur.truncate(lus);
            return valeur;
        }
        if (errno != ERANGE)   // ERANGE: it grew meanwhile
            return errno == ENODATA ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
}

// The access ACL of the file Fichier (a descriptor of it, maybe one that
// only looks at it), named Nom in Dossier. Where the system has no
// /proc/self/fd to reach it through, the file is opened to be read, without
// waiting on anything.
std::optional<QByteArray> AclDe(int fichier, int dossier, const QByteArray& nom)
{
    char chemin[40];
    std::snprintf(chemin, sizeof chemin, "/proc/self/fd/%d", fichier);
    const std::optional<QByteArray> parProc
        = LitAcl([&chemin](void* valeur, std::size_t taille) { return ::getxattr(chemin, AttributAcl, valeur, taille); });
    if (parProc || errno != ENOENT)
        return parProc;
    const Descripteur lecture(
        ::openat(dossier, nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!lecture.valide())
        return std::nullopt;
    struct stat vu {}, ouvert {};
    if (::fstat(fichier, &vu) != 0 || ::fstat(lecture.fd(), &ouvert) != 0)
        return std::nullopt;
    if (vu.st_dev != ouvert.st_dev || vu.st_ino != ouvert.st_ino) {
        errno = EAGAIN;   // replaced in between: not the file looked at
        return std::nullopt;
    }
    const int fd = lecture.fd();
    return LitAcl([fd](void* valeur, std::size_t taille) { return ::fgetxattr(fd, AttributAcl, valeur, taille); });
}

} // namespace

DroitsLus DroitsDUnFichier(const CheminResolu& fichier)
{
    const std::optional<QByteArray> acl = AclDe(fichier.fichier.fd(), fichier.dossier.fd(), fichier.nom);
    if (!acl)
        return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
    DroitsLus lus;
    lus.droits.mode = fichier.etat->st_mode & 0777;
    lus.droits.groupe = fichier.etat->st_gid;
    lus.droits.acl = *acl;
    return lus;
}

std::optional<mode_t> ModeDUnNouveauFichier(int dossier, SondeNouveauFichier sonde)
{
    struct stat etat {};
    if (sonde == SondeNouveauFichier::SansNom) {
#ifdef O_TMPFILE
        const Descripteur fichier(::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!fichier.valide() || ::fstat(fichier.fd(), &etat) != 0)
            return std::nullopt;
        return etat.st_mode & 0777;
#else
        errno = EOPNOTSUPP;
        return std::nullopt;
#endif
    }
    QByteArray nom;
    const Descripteur fichier(CreeSousNomTemporaire(dossier, 0666, nom));
    if (!fichier.valide())
        return std::nullopt;
    const bool lu = ::fstat(fichier.fd(), &etat) == 0;
    const int numero = errno;
    if (EstLeFichierNomme(dossier, nom.constData(), fichier.fd()))
        ::unlinkat(dossier, nom.constData(), 0);
    if (!lu) {
        errno = numero;
        return std::nullopt;
    }
    return etat.st_mode & 0777;
}

DroitsLus DroitsDUnNouveauFichier(int dossier)
{
    std::optional<mode_t> mode = ModeDUnNouveauFichier(dossier, SondeNouveauFichier::SansNom);
    if (!mode)
        mode = ModeDUnNouveauFichier(dossier, SondeNouveauFichier::Nommee);
    if (!mode)
        return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
    DroitsLus lus;
    lus.droits.mode = *mode;
    return lus;
}

bool DonneDroits(int fd, const DroitsFichier& droits)
{
    mode_t mode = droits.mode & 0777;
    if (droits.groupe) {
        struct stat etat {};
        if (::fstat(fd, &etat) != 0)
            return false;
        if (etat.st_gid != *droits.groupe && ::fchown(fd, static_cast<uid_t>(-1), *droits.groupe) != 0) {
            if (errno != EPERM && errno != EINVAL)   // EINVAL: a group the system cannot name here
                return false;
            // Not a group of his: the file stays in his own, which gets no
            // more than everyone else had.
            mode = (mode & 0707) | ((mode & 07) << 3);
        }
    }
    if (droits.acl) {
        if (droits.acl->isEmpty()) {
            if (::fremovexattr(fd, AttributAcl) != 0 && errno != ENODATA && errno != EOPNOTSUPP)
                return false;
        } else if (::fsetxattr(fd, AttributAcl, droits.acl->constData(), static_cast<std::size_t>(droits.acl->size()),
                               0)
                   != 0) {
            return false;
        }
    }
    return ::fchmod(fd, mode) == 0;
}

} // namespace pelmora
