#pragma once
// A file descriptor of the system, closed when it goes.
//
// POSIX.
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

} // namespace pelmora
