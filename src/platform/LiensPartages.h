#pragma once
// The links of a shared folder, followed as the system's own guard follows
// them (Linux's fs.protected_symlinks, which not every machine sets). In a
// folder that everyone may write to and where each one's entries are his
// alone (world-writable and sticky, as the system's temporary folder),
// anyone may put a link under any name: one that names a file of the
// navigator's would have him write over that file when he saves under that
// name, and one that names a folder of his would have a file saved "in" it
// land among his own. Such a link is followed only when the one
// who follows it owns it, or when the folder's owner does; a link anywhere
// else is followed. The program's writes apply the rule to every link their
// path goes through, folders included, as they walk it
// (platform/CheminResolu.h).
//
// POSIX.
#include <sys/types.h>

namespace pelmora {

// True when the user Utilisateur (an effective user id) may follow a link
// owned by ProprietaireLien that stands in a folder of mode ModeDossier (as
// st_mode gives it: the type bits do not count) owned by
// ProprietaireDossier. The rule spares no one, the administrator included.
bool LienSuivable(mode_t modeDossier, uid_t proprietaireDossier, uid_t proprietaireLien, uid_t utilisateur);

} // namespace pelmora
