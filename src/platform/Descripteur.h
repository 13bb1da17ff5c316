#pragma once
// A file descriptor of the system, closed when it goes; and whether a
// name in a folder still names the file a descriptor holds.
//
// POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pelmora {

class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { ferme(); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    Descripteur(Descripteur&& autre) noexcept : fd_(autre.libere()) {}
    // Closes the descriptor held, then holds Autre's.
    Descripteur& operator=(Descripteur&& autre) noexcept
    {
        if (this != &autre) {
            ferme();
            fd_ = autre.libere();
        }
        return *this;
    }
    int fd() const { return fd_; }
    bool valide() const { return fd_ >= 0; }
    // Hands the descriptor over, no longer closing it.
    int libere() { return std::exchange(fd_, -1); }
    // Closes now; false when the system reports an error (a network disk
    // may report a failed write only here).
    bool ferme()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// True when Nom, in the folder Dossier (a descriptor of it), names the file
// Fd holds, not followed if it is a link.
inline bool EstLeFichierNomme(int dossier, const char* nom, int fd)
{
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 && ::fstatat(dossier, nom, &nomme, AT_SYMLINK_NOFOLLOW) == 0
           && ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

} // namespace pelmora
