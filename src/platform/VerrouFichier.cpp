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

// True when Fd is the file Nom names now.
bool EstLeFichierNomme(int fd, const QByteArray& nom)
{
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(nom.constData(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev
           && ouvert.st_ino == nomme.st_ino;
}

} // namespace

VerrouFichier::VerrouFichier(const QString& chemin) : nom_(QFile::encodeName(chemin)) {}

VerrouFichier::~VerrouFichier()
{
    if (fd_ < 0)
        return;
    // Removed while still held: another instance waiting on it then finds
    // it gone, and makes its own.
    ::unlink(nom_.constData());
    ::close(fd_);
}

std::optional<ErreurFichier> VerrouFichier::prend(int attenteMs)
{
    if (fd_ >= 0)
        return std::nullopt;
    if (nom_.isEmpty() || nom_.contains('\0'))
        return ErreurFichier::Introuvable;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    for (;;) {
        Descripteur fichier(::open(nom_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (!fichier.valide())
            return errno == ELOOP ? ErreurFichier::PasUnFichier : ErreurDe(errno, ErreurFichier::EcritureImpossible);
        struct stat etat {};
        if (::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
            return ErreurFichier::PasUnFichier;
        while (::flock(fichier.fd(), LOCK_EX | LOCK_NB) != 0) {
            // Held by another: waited for; any other failure is no lock.
            if (errno != EWOULDBLOCK && errno != EINTR)
                return ErreurDe(errno, ErreurFichier::EcritureImpossible);
            if (std::chrono::steady_clock::now() >= fin)
                return ErreurFichier::EcritureImpossible;
            std::this_thread::sleep_for(PasAttente);
        }
        // The holder that let go removed the file it held: the lock is that
        // of the file the name gives now, made anew if need be.
        if (EstLeFichierNomme(fichier.fd(), nom_)) {
            fd_ = fichier.libere();
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= fin)
            return ErreurFichier::EcritureImpossible;
    }
}

} // namespace pelmora
