#include "support/SansDup.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace pelmora::test {
namespace {

std::atomic<bool> Refuse{false};
std::atomic<int> Refus{0};

} // namespace

SansDup::SansDup()
{
    Refus = 0;
    Refuse = true;
}

SansDup::~SansDup()
{
    Refuse = false;
}

int SansDup::refus() const
{
    return Refus;
}

} // namespace pelmora::test

// Found before the C library's by every call of the program, as the
// dynamic linker finds a program's own symbols first (support/SansVerrous.cpp
// does the same for flock).
extern "C" int dup(int fd) noexcept
{
    if (pelmora::test::Refuse.load()) {
        ++pelmora::test::Refus;
        errno = EMFILE;
        return -1;
    }
    using Dup = int (*)(int);
    static const auto systeme = reinterpret_cast<Dup>(::dlsym(RTLD_NEXT, "dup"));
    if (!systeme)
        std::abort();   // no dup to hand the call to: the test program cannot run
    return systeme(fd);
}
