#pragma once
// One save of a file at a time, among the program's instances too: a lock
// file beside it, held locked (flock) for the time of the save and removed
// then. Nothing is written into it, so that a full disk or a file size
// limit never fails the lock itself: the save meets the disk's true reason
// when it writes the file (platform/FichierDisque.h). A lock file that a
// killed instance left is taken over: its lock went with the process.
//
// A file system that does not lock (a network home without its lock
// service: the system says ENOLCK, EOPNOTSUPP or ENOSYS) keeps no instance
// out: the save goes on without a lock, and the lock file that the taking
// made is removed at once (one that was there before is left as it was).
//
// POSIX.
#include <QString>
#include <optional>

#include "platform/Descripteur.h"
#include "platform/FichierDisque.h"

namespace pelmora {

class VerrouFichier {
public:
    // The lock file at Chemin; nothing is taken yet.
    explicit VerrouFichier(const QString& chemin);
    // Lets go of the lock taken, removing the lock file.
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;

    // Takes the lock, waiting up to AttenteMs for another holder to let go.
    // Nothing when it is taken, or when the file system does not lock (the
    // save then goes on unlocked, and no lock file is left); else why, and
    // no lock file that this call made is left: the reason the walk to its
    // folder gives (as the writer's, platform/CheminResolu.h: a link another
    // user put in a shared folder on the way is not followed), the system's
    // reason not to make or open the lock file (its folder missing, no
    // right, a full disk...) or not to lock it, VerrouLien for a link in its
    // place, VerrouPasUnFichier for a folder, a pipe or a device there,
    // VerrouTenu when another instance of the navigator's kept it all that
    // time, VerrouDUnAutre when the lock file is another user's, which he
    // kept all that time or which may not be opened.
    std::optional<ErreurFichier> prend(int attenteMs);

private:
    QByteArray chemin_;           // as the system takes it
    Descripteur dossier_{-1};     // the lock file's folder, once looked up
    QByteArray nom_;              // the lock file's name in it
    int fd_ = -1;                 // the lock file, while the lock is held
};

} // namespace pelmora
