#pragma once
// The one way the program reads a file from outside (within a limit,
// refusing what is not a plain file) and writes one (whole or not at all).
// A failure comes back as its kind; the text a person reads is built from
// the kind where it is shown, in the interface language
// (lang/TexteErreurFichier.h).
//
// POSIX: the kinds come from the system's own error numbers.
#include <QByteArray>
#include <QString>
#include <optional>

namespace pelmora {

// Why a file could not be read or written.
enum class ErreurFichier {
    Introuvable,          // no such file, or a folder of its path missing
    PasUnFichier,         // a folder, a pipe, a device: not a plain file
    AccesRefuse,          // not permitted, or on a disk that may not be written
    NomTropLong,          // the name or the path is longer than the system takes
    DisquePlein,          // no room left (disk or quota), or the file larger than the system lets it grow
    LectureImpossible,    // any other failure to read
    EcritureImpossible,   // any other failure to write
    LienEtranger,         // a link that another user put in a shared folder: not followed (platform/LiensPartages.h)
    TropDeLiens,          // more links on the path than the system follows: a loop of links, most likely
    VerrouTenu,           // another instance of the program kept the save's lock all the time given (platform/VerrouFichier.h)
    VerrouLien,           // a link stands in the lock file's place: not followed
    VerrouPasUnFichier,   // a folder, a pipe or a device stands in the lock file's place
    VerrouDUnAutre,       // the lock file is another user's: he held it all the time given, or it may not be opened
    TropDeFichiersOuverts,   // the program, or the system, has as many files open as it may
};

struct LectureDisque {
    QByteArray octets;     // at most TailleMax + 1 bytes: one more tells it is too long
    std::optional<ErreurFichier> erreur;   // the file could not be opened or read (octets then empty)
};

// The bytes of a plain file, read no further than TailleMax + 1 bytes, so that
// a caller sees a file longer than its limit without reading all of it (a
// file growing meanwhile included). A folder, a pipe or a device is refused
// without being opened, so that nothing waits on a pipe that no one writes
// to; a link is followed.
LectureDisque LitFichierBorne(const QString& chemin, qsizetype tailleMax);

// Writes the bytes to a new file beside Chemin, checks that every byte
// reached the disk, then puts it in Chemin's place: an existing file is
// replaced only by the complete new one, and any failure (a full disk, a
// file size limit) leaves it byte for byte as it was and leaves no new file
// behind. The save changes the bytes and nothing of who may use the file
// (platform/DroitsFichier.h): a replaced file keeps its permission bits
// (never a set-user-id, set-group-id or sticky bit), its group where the
// user may give it, and its access ACL; a new file gets what any new file
// gets in its folder (the umask, or the folder's default ACL).
// Chemin is looked up once, name by name, and the write then works in the
// folder it found, whatever the path comes to name meanwhile
// (platform/CheminResolu.h). A link on the path is followed, a folder's as
// well as the file's (the file it names is replaced, the link stays); but
// not one that another user put in a shared folder, such as the system's
// temporary folder (platform/LiensPartages.h): the write is then refused
// (LienEtranger) and writes nothing, and so is a path through more links
// than the system follows (TropDeLiens). A folder, a pipe or a device in
// Chemin's place is refused.
// The new file (".pelmora-xxxxxxxx.tmp") is private (no other user may open
// it) until, in the moment before it takes Chemin's place, it takes the
// rights it should have; it stays locked (flock) until then or until it is
// removed. No step waits on anyone beyond a few short tries: another
// instance's sweep that holds a new temporary has it made anew. Before the
// first write of the run in a folder, the temporaries that an earlier write
// killed midway left there are removed (RetireTemporairesAbandonnesUneFois).
// Nothing on success, else why.
std::optional<ErreurFichier> EcritFichierEntier(const QString& chemin, const QByteArray& octets);

// Removes from Dossier the temporaries of EcritFichierEntier that no write
// holds any more: those a killed process left. A temporary is told by its
// name (exactly the writer's: ".pelmora-", 8 of its lower-case letters and
// digits, ".tmp"), its owner (the process's effective user: in a folder
// others may write to, another user's file is his whatever its name) and
// its lock: one that a write, of this process or another, is making at this
// very moment is locked, and is left alone; so is anything that is not a
// plain file. What cannot be removed is left, without a word.
void RetireTemporairesAbandonnes(const QString& dossier);

// RetireTemporairesAbandonnes, the first time only that this process asks
// it of Dossier (known by the folder itself, not its path, so that two paths
// to one folder count once): a folder of many files is listed once in a
// run, not at every write. Safe from any thread.
void RetireTemporairesAbandonnesUneFois(const QString& dossier);

} // namespace pelmora
