#pragma once
// The kind of failure (platform/FichierDisque.h) that a system error number
// tells, for every part of the program's file layer that calls the system.
//
// POSIX.
#include "platform/FichierDisque.h"

namespace pelmora {

// The kind of the error number Numero (errno); Autre for a number without a
// kind of its own.
ErreurFichier ErreurDe(int numero, ErreurFichier autre);

} // namespace pelmora
