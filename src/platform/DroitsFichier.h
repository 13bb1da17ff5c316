#pragma once
// Who may use a file the writer puts in a place (platform/FichierDisque.h):
// its permission bits, its group and its access ACL (the POSIX.1e list of
// further users and groups, which Linux keeps in the file's attribute
// "system.posix_acl_access"). A save changes a file's bytes, and nothing
// of who may use it:
//  - a new file gets what any new file gets in its folder, as the system
//    decides when a program makes one there (created as 0666, less the
//    umask, or under the folder's default ACL, which then stands in for the
//    umask): the system is asked, never second-guessed;
//  - a replaced file keeps its permission bits, its group and its access
//    ACL, but for the set-user-id, set-group-id and sticky bits, which no
//    save carries over (a file of data is no program to run as its owner).
//    Its group is given back where the user may give it (a group of his);
//    where he may not, the file is his own group's, and that group gets no
//    more than everyone else had.
// The writer's new file is private (0600) while its bytes are written and
// is given these rights only in the moment before it takes the place; in a
// folder with a default ACL, its further users and groups are already
// those the ACL gives, held back by the mask that 0600 sets, and its mode
// is the whole of what they get then: on a file with an ACL, the mode's
// group bits are the ACL's mask.
//
// Linux (O_TMPFILE, extended attributes, /proc/self/fd).
#include <QByteArray>
#include <optional>
#include <sys/types.h>

#include "platform/CheminResolu.h"
#include "platform/FichierDisque.h"

namespace pelmora {

struct DroitsFichier {
    mode_t mode = 0;                 // the permission bits, 0777 at most
    std::optional<gid_t> groupe;     // a replaced file's group; nothing for a new file (the system gave it)
    std::optional<QByteArray> acl;   // a replaced file's access ACL as the system keeps it, empty when it has
                                     // none; nothing for a new file (the folder's default ACL gave it)
};

struct DroitsLus {
    std::optional<ErreurFichier> erreur;   // why they could not be learnt; then Droits is not set
    DroitsFichier droits;
};

// The rights of the plain file that a walk found (platform/CheminResolu.h),
// which the write replaces: read from the file it holds, so that they are
// that file's, whatever the name comes to name meanwhile.
DroitsLus DroitsDUnFichier(const CheminResolu& fichier);

// How the system is asked what a new file gets: by making one without a
// name (O_TMPFILE), which no one else can see or open, or, on a file system
// that makes none (a network disk, a memory stick's), an empty one under a
// temporary's name (platform/NomsTemporaires.h), removed at once.
enum class SondeNouveauFichier { SansNom, Nommee };

// The permission bits a file made as 0666 in the folder Dossier gets, by the
// road Sonde; nothing on failure (errno says why). DroitsDUnNouveauFichier
// takes the first road, and the second where the first is not to be had.
std::optional<mode_t> ModeDUnNouveauFichier(int dossier, SondeNouveauFichier sonde);
DroitsLus DroitsDUnNouveauFichier(int dossier);

// Gives the writer's own file Fd the rights Droits: the group first (where
// the system refuses it, the file stays in the user's own group and the
// group's bits become the others'), then the access ACL (copied, or the
// one the folder's default gave removed), then the permission bits. False
// on failure, with errno set.
bool DonneDroits(int fd, const DroitsFichier& droits);

} // namespace pelmora
