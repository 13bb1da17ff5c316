#pragma once
// What the program sets for its own process, first thing at its start
// (app/main.cpp), before it reads or writes anything.
//
// POSIX: a file size limit (ulimit -f, an administrator's RLIMIT_FSIZE)
// sends SIGXFSZ to a write that passes it, which would end the program
// midway through the write. Ignored, the write fails instead (EFBIG): the
// writer keeps the old file whole, removes its new one and says the disk is
// full or the file larger than the system allows (platform/FichierDisque.h).

namespace pelmora {

void PrepareProcessus();

} // namespace pelmora
