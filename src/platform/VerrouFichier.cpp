#include "platform/VerrouFichier.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/CheminResolu.h"
#include "platform/Descripteur.h"
#include "platform/ErreurSysteme.h"

namespace pelmora {

namespace {

// How often a wait for another holder looks again.
constexpr std::chrono::milliseconds PasAttente(10);

// True when flock's error number Numero says that the file system does not
// lock at all, rather than that this lock failed.
bool SansVerrous(int numero)
{
    switch (numero) {
    case ENOLCK:   // a network file system without its lock service
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case ENOSYS:
        return true;
    default:
        return false;
    }
}

// True when Nom in the folder Dossier is another user's file.
bool AUnAutre(int dossier, const QByteArray& nom)
{
    struct stat etat {};
    return ::fstatat(dossier, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && etat.st_uid != ::geteuid();
}

} // namespace

VerrouFichier::VerrouFichier(const QString& chemin) : chemin_(QFile::encodeName(chemin)) {}

VerrouFichier::~VerrouFichier()
{
    if (fd_ < 0)
        return;
    // Removed while still held: another instance waiting on it then finds
    // it gone, and makes its own.
    ::unlinkat(dossier_.fd(), nom_.constData(), 0);
    ::close(fd_);
}

std::optional<ErreurFichier> VerrouFichier::prend(int attenteMs)
{
    if (fd_ >= 0)
        return std::nullopt;
    if (chemin_.isEmpty() || chemin_.contains('\0'))
        return ErreurFichier::Introuvable;
    // The folder found once, by the writer's own walk (every link on the
    // way under the shared-folder rule): every step below, the removal when
    // it is let go included, acts on a name in that folder.
    if (!dossier_.valide()) {
        CheminResolu lieu = ResoutDossier(chemin_);
        if (lieu.erreur)
            return lieu.erreur;
        dossier_ = std::move(lieu.dossier);
        nom_ = lieu.nom;
    }
    const int dossier = dossier_.fd();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    for (;;) {
        // What stands in the lock file's place is told by its status, never
        // opened unless it is a plain file: a link is not followed, a
        // device not woken.
        struct stat place {};
        if (::fstatat(dossier, nom_.constData(), &place, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(place.st_mode))
                return ErreurFichier::VerrouLien;
            if (!S_ISREG(place.st_mode))
                return ErreurFichier::VerrouPasUnFichier;
        } else if (errno != ENOENT) {
            return ErreurDe(errno, ErreurFichier::EcritureImpossible);
        }
        // Opened as it is, or made anew: then this call's own, which it
        // removes if it cannot lock it.
        bool fait = false;
        int fd = ::openat(dossier, nom_.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(dossier, nom_.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
            fait = fd >= 0;
            if (fd < 0 && errno == EEXIST) {   // made meanwhile by another instance
                if (std::chrono::steady_clock::now() >= fin)
                    return ErreurFichier::VerrouTenu;
                continue;
            }
        }
        Descripteur fichier(fd);
        if (!fichier.valide()) {
            const int numero = errno;
            if (numero == ELOOP)   // a link put there since its status was read
                return ErreurFichier::VerrouLien;
            if ((numero == EACCES || numero == EPERM) && AUnAutre(dossier, nom_))
                return ErreurFichier::VerrouDUnAutre;
            return ErreurDe(numero, ErreurFichier::EcritureImpossible);
        }
        struct stat etat {};
        if (::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
            return ErreurFichier::VerrouPasUnFichier;
        while (::flock(fichier.fd(), LOCK_EX | LOCK_NB) != 0) {
            const int numero = errno;
            // Held by another: waited for, up to the time given. Said as
            // another instance's only while the file is the navigator's own.
            if (numero == EWOULDBLOCK || numero == EINTR) {
                if (std::chrono::steady_clock::now() >= fin)
                    return etat.st_uid == ::geteuid() ? ErreurFichier::VerrouTenu : ErreurFichier::VerrouDUnAutre;
                std::this_thread::sleep_for(PasAttente);
                continue;
            }
            // Not locked, and not to be: the file this call made goes. A
            // file system that does not lock lets the save go on without
            // one; any other failure is the save's, with its reason.
            if (fait && EstLeFichierNomme(dossier, nom_.constData(), fichier.fd()))
                ::unlinkat(dossier, nom_.constData(), 0);
            if (SansVerrous(numero))
                return std::nullopt;
            return ErreurDe(numero, ErreurFichier::EcritureImpossible);
        }
        // The holder that let go removed the file it held: the lock is that
        // of the file the name gives now, made anew if need be.
        if (EstLeFichierNomme(dossier, nom_.constData(), fichier.fd())) {
            fd_ = fichier.libere();
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= fin)
            return ErreurFichier::VerrouTenu;
    }
}

} // namespace pelmora
