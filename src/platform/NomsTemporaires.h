#pragma once
// The names of the files the writer makes beside the one it writes, until
// they take its place (platform/FichierDisque.h): ".pelmora-", 8 lower-case
// letters or digits drawn at random, ".tmp". A name of that exact shape is
// the writer's, which the sweep of abandoned temporaries goes by.
//
// POSIX.
#include <QByteArray>
#include <sys/types.h>

namespace pelmora {

// A name of that shape, drawn anew at each call.
QByteArray NouveauNomTemporaire();

// True for a name of that exact shape.
bool EstNomTemporaire(const char* nom);

// A new file in the folder Dossier (a descriptor of it) under a name of
// that shape that no other file has, made with Mode (the umask or the
// folder's default ACL applying), opened for writing, never through a
// link, without waiting on anything; its name in Nom. The descriptor,
// invalid with errno set on failure.
int CreeSousNomTemporaire(int dossier, mode_t mode, QByteArray& nom);

} // namespace pelmora
