#pragma once
// The entries of a folder, by name: the folder opened once, its names read
// in one pass and kept only when they pass the caller's test as they are
// read, so that a folder of many entries (the temporary folder) costs no
// copy of the names left out. The folder stays open, so that the caller
// acts on the entries through it (openat, unlinkat...), whatever its path
// comes to name meanwhile.
//
// POSIX.
#include <QByteArray>
#include <QList>
#include <QString>

#include <dirent.h>
#include <memory>

namespace pelmora {

// An open folder, closed when it goes; null when it could not be opened.
using DossierOuvert = std::unique_ptr<DIR, int (*)(DIR*)>;

// The folder at Chemin, a link followed; null when it cannot be opened, or
// its path cannot be named to the system (empty, or holding a null
// character).
DossierOuvert OuvreDossier(const QString& chemin);

// The names of the folder's entries that Garde takes (every one without
// it), in the system's order, "." and ".." never.
QList<QByteArray> NomsDuDossier(DIR* dossier, bool (*garde)(const char* nom) = nullptr);

} // namespace pelmora
