#include "platform/FichierDisque.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "platform/CheminResolu.h"
#include "platform/Descripteur.h"
#include "platform/DroitsFichier.h"
#include "platform/ErreurSysteme.h"
#include "platform/NomsDossier.h"
#include "platform/NomsTemporaires.h"

namespace pelmora {

namespace {

// A path as the system takes it; nothing for a path it cannot name (a null
// character would cut it short and name another file).
std::optional<QByteArray> NomSysteme(const QString& chemin)
{
    QByteArray nom = QFile::encodeName(chemin);
    if (nom.isEmpty() || nom.contains('\0'))
        return std::nullopt;
    return nom;
}

// Reads from Fd into Octets, from Lus on, until the end of the file or
// Octets is full; false on a read error (errno says which).
bool LitJusquAuBout(int fd, QByteArray& octets, qsizetype& lus)
{
    while (lus < octets.size()) {
        const ssize_t n = ::read(fd, octets.data() + lus, static_cast<std::size_t>(octets.size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        lus += n;
    }
    return true;
}

// Writes all of Octets to Fd; false on an error (errno says which).
bool EcritTout(int fd, const QByteArray& octets)
{
    const char* c = octets.constData();
    qsizetype reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, c, static_cast<std::size_t>(reste));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {   // never for a plain file; not an endless loop either
            errno = EIO;
            return false;
        }
        c += n;
        reste -= n;
    }
    return true;
}

// How long a new temporary's creator waits for a sweep that holds its lock
// (RetireTemporairesAbandonnes of another of the program's instances: no
// one else can open it), a few times over, before it leaves the temporary
// to that sweep and makes another.
constexpr int EssaisVerrou = 20;
constexpr std::chrono::milliseconds PasVerrou(1);

// Locks the temporary Fd, named Nom in Dossier, for as long as its opening
// lasts, without waiting on anyone beyond a few short tries. It is private,
// so that only a sweep of the navigator's own may hold it: that sweep took
// it for abandoned in the moment before the lock, and removes it. False
// then (the sweep removed it, or still holds it: it is left to it, removed
// here if it still stands), and another must be made. A file system
// without locks leaves it unlocked.
bool VerrouilleTemporaire(int dossier, const QByteArray& nom, int fd)
{
    for (int essai = 0; essai < EssaisVerrou; ++essai) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat etat {};
            return ::fstat(fd, &etat) != 0 || etat.st_nlink > 0;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        std::this_thread::sleep_for(PasVerrou);
    }
    if (EstLeFichierNomme(dossier, nom.constData(), fd))
        ::unlinkat(dossier, nom.constData(), 0);
    return false;
}

// A new file in the folder Dossier under a name no other file has, created
// for writing, private (0600: no one else may open it), never through a
// link, and locked (VerrouilleTemporaire); the descriptor, invalid with
// errno set on failure.
int CreeFichierTemporaire(int dossier, QByteArray& nom)
{
    for (int essai = 0; essai < 100; ++essai) {
        QByteArray n;
        Descripteur fichier(CreeSousNomTemporaire(dossier, 0600, n));
        if (!fichier.valide())
            return -1;
        if (!VerrouilleTemporaire(dossier, n, fichier.fd()))
            continue;
        nom = n;
        return fichier.libere();
    }
    errno = EEXIST;
    return -1;
}

// Removes from the folder Dossier (any descriptor of it) the temporaries
// that no write holds any more (RetireTemporairesAbandonnes).
void RetireTemporairesDe(int dossier)
{
    Descripteur lecture(::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lecture.valide())
        return;
    const DossierOuvert flux(::fdopendir(lecture.fd()), &::closedir);
    if (!flux)
        return;
    lecture.libere();   // the open folder closes it
    const int repertoire = ::dirfd(flux.get());
    for (const QByteArray& t : NomsDuDossier(flux.get(), EstNomTemporaire)) {
        // A plain file only, opened without following a link nor waiting on
        // a pipe that took its place meanwhile; removed only while this lock
        // is held, and only the file that was locked: no write can hold it
        // then, nor rename or remove it. The navigator's own only: in a
        // folder others may write to, another user's file is his, whatever
        // its name.
        struct stat avant {};
        if (::fstatat(repertoire, t.constData(), &avant, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(avant.st_mode)
            || avant.st_uid != ::geteuid())
            continue;
        const Descripteur fichier(
            ::openat(repertoire, t.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fichier.valide() || ::flock(fichier.fd(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat ouvert {};
        if (::fstat(fichier.fd(), &ouvert) != 0 || !S_ISREG(ouvert.st_mode) || ouvert.st_uid != ::geteuid()
            || ouvert.st_nlink == 0 || !EstLeFichierNomme(repertoire, t.constData(), fichier.fd()))
            continue;
        ::unlinkat(repertoire, t.constData(), 0);
    }
}

// What tells one folder from another for as long as the run lasts: its
// device and number, and its birth time where the system keeps one, as the
// number of a folder removed may be given to a new one.
using IdentiteDossier = std::tuple<dev_t, ino_t, std::int64_t, std::uint32_t>;

std::optional<IdentiteDossier> IdentiteDe(int dossier)
{
    struct stat etat {};
    if (::fstat(dossier, &etat) != 0)
        return std::nullopt;
    IdentiteDossier identite{etat.st_dev, etat.st_ino, 0, 0};
#ifdef STATX_BTIME
    struct statx etendu {};
    if (::statx(dossier, "", AT_EMPTY_PATH, STATX_BTIME, &etendu) == 0 && (etendu.stx_mask & STATX_BTIME) != 0) {
        std::get<2>(identite) = etendu.stx_btime.tv_sec;
        std::get<3>(identite) = etendu.stx_btime.tv_nsec;
    }
#endif
    return identite;
}

// RetireTemporairesDe, the first time only that this run asks it of the
// folder Dossier (RetireTemporairesAbandonnesUneFois).
void RetireTemporairesDeUneFois(int dossier)
{
    static std::mutex garde;
    static std::set<IdentiteDossier> balayes;
    const std::optional<IdentiteDossier> identite = IdentiteDe(dossier);
    if (!identite)
        return;
    {
        const std::lock_guard<std::mutex> verrou(garde);
        if (!balayes.insert(*identite).second)
            return;
    }
    RetireTemporairesDe(dossier);
}

// The folder at Chemin, a link followed, opened to act in; invalid when it
// cannot be.
Descripteur OuvreDossierPar(const QString& chemin)
{
    const std::optional<QByteArray> nom = NomSysteme(chemin);
    return Descripteur(nom ? ::open(nom->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
}

} // namespace

LectureDisque LitFichierBorne(const QString& chemin, qsizetype tailleMax)
{
    LectureDisque lecture;
    const std::optional<QByteArray> nom = NomSysteme(chemin);
    if (!nom) {
        lecture.erreur = ErreurFichier::Introuvable;
        return lecture;
    }
    // A folder, a pipe or a device is no file to read: a pipe would wait
    // for a writer that never comes. It is told by its status, without
    // opening it; the open does not wait either, should a pipe have taken the
    // file's place meanwhile, and what is opened is checked again.
    struct stat etat {};
    if (::stat(nom->constData(), &etat) != 0) {
        lecture.erreur = ErreurDe(errno, ErreurFichier::LectureImpossible);
        return lecture;
    }
    if (!S_ISREG(etat.st_mode)) {
        lecture.erreur = ErreurFichier::PasUnFichier;
        return lecture;
    }
    Descripteur fichier(::open(nom->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fichier.valide()) {
        lecture.erreur = ErreurDe(errno, ErreurFichier::LectureImpossible);
        return lecture;
    }
    if (::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        lecture.erreur = ErreurFichier::PasUnFichier;
        return lecture;
    }
    // Read into a buffer of the file's size and one byte more, which tells
    // whether it goes on (it may have grown meanwhile); grown as needed up to
    // the limit and one byte more.
    const qsizetype plafond = std::max<qsizetype>(tailleMax, 0) + 1;
    QByteArray octets;
    octets.resize(std::min<qsizetype>(std::max<qsizetype>(etat.st_size, 0), plafond - 1) + 1);
    qsizetype lus = 0;
    for (;;) {
        if (!LitJusquAuBout(fichier.fd(), octets, lus)) {
            lecture.erreur = ErreurDe(errno, ErreurFichier::LectureImpossible);
            return lecture;
        }
        if (lus < octets.size() || lus == plafond)
            break;
        octets.resize(std::min<qsizetype>(2 * lus + 4096, plafond));
    }
    octets.truncate(lus);
    lecture.octets = std::move(octets);
    return lecture;
}

std::optional<ErreurFichier> EcritFichierEntier(const QString& chemin, const QByteArray& octets)
{
    const std::optional<QByteArray> nom = NomSysteme(chemin);
    if (!nom)
        return ErreurFichier::Introuvable;
    // The path is looked up once: the folder found is held open, and every
    // step below acts on a name in it, whatever the path names meanwhile.
    // A link another user put in a shared folder, a folder's place
    // included, is not followed (platform/CheminResolu.h).
    const CheminResolu cible = ResoutChemin(*nom);
    if (cible.erreur)
        return cible.erreur;
    const int dossier = cible.dossier.fd();
    // A file that may not be written is not replaced either: the file the
    // walk holds, whose rights the new one takes (by its name only on a
    // system too old to ask it of a descriptor).
    if (cible.etat && ::faccessat(cible.fichier.fd(), "", W_OK, AT_EMPTY_PATH) != 0
        && ((errno != EINVAL && errno != ENOSYS)
            || ::faccessat(dossier, cible.nom.constData(), W_OK, AT_SYMLINK_NOFOLLOW) != 0))
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);

    // Who may use it: the replaced file's own rights, else a new file's.
    const DroitsLus droits = cible.etat ? DroitsDUnFichier(cible) : DroitsDUnNouveauFichier(dossier);
    if (droits.erreur)
        return droits.erreur;

    RetireTemporairesDeUneFois(dossier);
    QByteArray temporaire;
    Descripteur fichier(CreeFichierTemporaire(dossier, temporaire));
    if (!fichier.valide())
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);
    const auto echec = [dossier, &temporaire, &fichier](int numero) {
        fichier.ferme();
        ::unlinkat(dossier, temporaire.constData(), 0);
        return ErreurDe(numero, ErreurFichier::EcritureImpossible);
    };
    // The lock goes with the file's opening: a second descriptor of it keeps
    // the lock from the close below (which a network disk may fail) until
    // the new file has taken the old one's place, or is removed.
    const Descripteur verrou(::dup(fichier.fd()));
    if (!verrou.valide())
        return echec(errno);
    // Every byte written, then on the disk (a disk that ran full may say so
    // only now), then the file closed (a network disk may say so only then):
    // only a file that passed all three takes the old one's place. It stays
    // private until then, and takes its rights only in the moment before.
    if (!EcritTout(fichier.fd(), octets))
        return echec(errno);
    if (::fsync(fichier.fd()) != 0 && errno != EINVAL)   // EINVAL: a disk that has nothing to sync
        return echec(errno);
    if (!DonneDroits(fichier.fd(), droits.droits))
        return echec(errno);
    if (!fichier.ferme())
        return echec(errno);
    if (::renameat(dossier, temporaire.constData(), dossier, cible.nom.constData()) != 0)
        return echec(errno);
    return std::nullopt;
}

void RetireTemporairesAbandonnes(const QString& dossier)
{
    const Descripteur ouvert = OuvreDossierPar(dossier);
    if (ouvert.valide())
        RetireTemporairesDe(ouvert.fd());
}

void RetireTemporairesAbandonnesUneFois(const QString& dossier)
{
    const Descripteur ouvert = OuvreDossierPar(dossier);
    if (ouvert.valide())
        RetireTemporairesDeUneFois(ouvert.fd());
}

} // namespace pelmora
