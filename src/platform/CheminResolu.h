#pragma once
// A path resolved to the folder and the name of the file a write replaces,
// once, by descriptors, under the shared-folder rule (platform/LiensPartages.h).
// The path is walked one name at a time from an opened folder: each folder
// opened from the one before without following a link, each link read where
// it stands and followed only under the rule, its own folder's too. What the
// walk found is what the write then works on (the folder's descriptor and a
// name in it), whatever the path comes to name meanwhile: nothing looks the
// path up again, so no one can swap a link in between.
//
// POSIX (Linux's O_PATH where the system has it).
#include <QByteArray>
#include <optional>
#include <sys/stat.h>

#include "platform/Descripteur.h"
#include "platform/FichierDisque.h"

namespace pelmora {

// The most links one path may go through, as the system counts them
// (Linux's MAXSYMLINKS): more is taken for a loop.
inline constexpr int LiensMax = 40;

struct CheminResolu {
    std::optional<ErreurFichier> erreur;   // why no file can be written there; then nothing below is set
    Descripteur dossier{-1};               // the folder that holds Nom, opened as a folder
    QByteArray nom;                        // the file's name in it: one name, never "." nor ".."
    std::optional<struct stat> etat;       // the plain file of that name, not followed; nothing for a new file
    Descripteur fichier{-1};               // that file itself, held to be looked at (its status is Etat), not
                                           // opened to be read or written; invalid for a new file
};

// Resolves Chemin, as the system takes a path ("/" first for the root, else
// from the current folder; "." and ".." in their places, ".." being the
// parent of the folder the walk stands in, a link's folder target included,
// as the system's own walk does; a "/" at the end names a folder), to the
// plain file a write replaces, or the free name a write makes.
//
// Every link met, a folder's along the path as well as the last name's, is
// followed only when LienSuivable lets this process's effective user follow
// it in the folder that holds it, else the whole path is refused
// (LienEtranger); its target is walked from that folder when relative, from
// the root when absolute. A path through more than LiensMax links is refused
// (TropDeLiens). A folder, a pipe or a device as the last name is refused
// (PasUnFichier), never opened. Any other failure gives the system's reason
// (platform/ErreurSysteme.h): a missing folder, a file where a folder should
// be, a folder that may not be searched, a name too long.
CheminResolu ResoutChemin(const QByteArray& chemin);

// The folder that holds Chemin's last name, walked as ResoutChemin walks it
// (every link on the way under the same rule), and that name, which is not
// looked at: a file made there beside another (a lock file) is made in the
// folder the walk found, never through a link in the name's place. Etat
// and Fichier are not set. A path whose last name is "." or ".." names a
// folder, and is refused (PasUnFichier).
CheminResolu ResoutDossier(const QByteArray& chemin);

} // namespace pelmora
