#pragma once
// A file system that does not lock, without one: while a SansVerrous
// lives, every flock of the test program fails with the error number it
// was given (ENOLCK, as a network home without its lock service says;
// EOPNOTSUPP), as the system fails it there; otherwise flock is the
// system's own. support/SansVerrous.cpp puts itself in the system's flock's
// place; a test program that uses it is built with it (tests/CMakeLists.txt).
// A child process forked meanwhile (support/DisqueEtTubes.h) fails the same.

namespace pelmora::test {

class SansVerrous {
public:
    explicit SansVerrous(int numeroErreur);
    ~SansVerrous();
    SansVerrous(const SansVerrous&) = delete;
    SansVerrous& operator=(const SansVerrous&) = delete;
    // The flock calls refused since it was made.
    int refus() const;
};

} // namespace pelmora::test
