#include "support/SansVerrous.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/file.h>

namespace pelmora::test {
namespace {

// The error number every flock fails with; 0 while flock is the system's.
std::atomic<int> NumeroErreur{0};
std::atomic<int> Refus{0};

} // namespace

SansVerrous::SansVerrous(int numeroErreur)
{
    Refus = 0;
    NumeroErreur = numeroErreur;
}

SansVerrous::~SansVerrous()
{
    NumeroErreur = 0;
}

int SansVerrous::refus() const
{
    return Refus;
}

} // namespace pelmora::test

// Found before the C library's by every call of the program (its libraries
// are linked into the test program), as the dynamic linker finds a
// program's own symbols first.
extern "C" int flock(int fd, int operation) noexcept
{
    if (const int numero = pelmora::test::NumeroErreur.load()) {
        ++pelmora::test::Refus;
        errno = numero;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto systeme = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    if (!systeme)
        std::abort();   // no flock to hand the call to: the test program cannot run
    return systeme(fd, operation);
}
