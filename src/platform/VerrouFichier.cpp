#include "platform/VerrouFichier.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    // The folder looked up once: every step below, the removal when it is
    // let go included, acts on a name in that folder.
    if (!dossier_.valide()) {
        const qsizetype barre = chemin_.lastIndexOf('/');
        const QByteArray dossier = barre < 0 ? QByteArray(".") : barre == 0 ? QByteArray("/") : chemin_.left(barre);
        nom_ = chemin_.mid(barre + 1);
        dossier_ = Descripteur(::open(dossier.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!dossier_.valide())
            return ErreurDe(errno, ErreurFichier::EcritureImpossible);
    }
    const int dossier = dossier_.fd();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    for (;;) {
        // Opened as it is, or made anew: then this call's own, which it
        // removes if it cannot lock it.
        bool fait = false;
        int fd = ::openat(dossier, nom_.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(dossier, nom_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600);
            fait = fd >= 0;
            if (fd < 0 && errno == EEXIST) {   // made meanwhile by another instance
                if (std::chrono::steady_clock::now() >= fin)
                    return ErreurFichier::VerrouTenu;
                continue;
            }
        }
        Descripteur fichier(fd);
        if (!fichier.valide())
            return errno == ELOOP ? ErreurFichier::PasUnFichier : ErreurDe(errno, ErreurFichier::EcritureImpossible);
        struct stat etat {};
        if (::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
            return ErreurFichier::PasUnFichier;
        while (::flock(fichier.fd(), LOCK_EX | LOCK_NB) != 0) {
            const int numero = errno;
            // Held by another: waited for, up to the time given.
            if (numero == EWOULDBLOCK || numero == EINTR) {
                if (std::chrono::steady_clock::now() >= fin)
                    return ErreurFichier::VerrouTenu;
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
