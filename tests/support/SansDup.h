#pragma once
// A process with as many files open as it may, for one call: while a
// SansDup lives, every dup of the test program fails with EMFILE, as the
// system fails it then; otherwise dup is the system's own.
// support/SansDup.cpp puts itself in the system's dup's place; a test
// program that uses it is built with it (tests/CMakeLists.txt).

namespace pelmora::test {

class SansDup {
public:
    SansDup();
    ~SansDup();
    SansDup(const SansDup&) = delete;
    SansDup& operator=(const SansDup&) = delete;
    // The dup calls refused since it was made.
    int refus() const;
};

} // namespace pelmora::test
