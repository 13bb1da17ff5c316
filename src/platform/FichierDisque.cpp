#include "platform/FichierDisque.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descripteur.h"
#include "platform/ErreurSysteme.h"
#include "platform/LiensPartages.h"
#include "platform/NomsDossier.h"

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

// The temporaries' names: the prefix, 8 letters or digits, the suffix.
constexpr char PrefixeTemporaire[] = ".pelmora-";
constexpr char SuffixeTemporaire[] = ".tmp";
constexpr char ChiffresTemporaire[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t LongueurAleatoire = 8;

// True for a name CreeFichierTemporaire gives.
bool EstNomTemporaire(const char* nom)
{
    constexpr std::size_t prefixe = sizeof PrefixeTemporaire - 1;
    constexpr std::size_t suffixe = sizeof SuffixeTemporaire - 1;
    if (std::strlen(nom) != prefixe + LongueurAleatoire + suffixe
        || std::memcmp(nom, PrefixeTemporaire, prefixe) != 0
        || std::memcmp(nom + prefixe + LongueurAleatoire, SuffixeTemporaire, suffixe) != 0)
        return false;
    return std::all_of(nom + prefixe, nom + prefixe + LongueurAleatoire,
                       [](char c) { return std::strchr(ChiffresTemporaire, c) != nullptr; });
}

// Locks the temporary Fd for as long as its opening lasts, waiting for a
// cleaner that holds it to let go; false when that cleaner removed it (it
// took it for abandoned in the moment before the lock), and another must
// be made. A file system without locks leaves it unlocked.
bool VerrouilleTemporaire(int fd)
{
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return true;
    struct stat etat {};
    return ::fstat(fd, &etat) != 0 || etat.st_nlink > 0;
}

// A new file in Dossier under a name no other file has, created for writing
// with Mode (the umask applies) and locked (VerrouilleTemporaire); the
// descriptor, invalid with errno set on failure.
int CreeFichierTemporaire(const QString& dossier, mode_t mode, QByteArray& nom)
{
    for (int essai = 0; essai < 100; ++essai) {
        QString suffixe;
        for (std::size_t i = 0; i < LongueurAleatoire; ++i)
            suffixe += QLatin1Char(
                ChiffresTemporaire[QRandomGenerator::global()->bounded(int(sizeof ChiffresTemporaire - 1))]);
        const std::optional<QByteArray> n = NomSysteme(dossier + QLatin1Char('/') + QLatin1String(PrefixeTemporaire) +
                                                       suffixe + QLatin1String(SuffixeTemporaire));
        if (!n) {
            errno = ENOENT;
            return -1;
        }
        const int fd = ::open(n->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0 && !VerrouilleTemporaire(fd)) {
            ::close(fd);
            continue;
        }
        const int numero = errno;
        nom = *n;
        errno = numero;
        return fd;
    }
    errno = EEXIST;
    return -1;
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
    // A link another user put in a shared folder is not followed: the file
    // it names may be one of the navigator's own.
    if (!LiensSuivables(*nom))
        return ErreurFichier::LienEtranger;
    // The file replaced: the one a link names, so that the link stays.
    QString cible = chemin;
    struct stat etat {};
    const bool existe = ::stat(nom->constData(), &etat) == 0;
    if (!existe && errno != ENOENT)
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);
    if (existe && !S_ISREG(etat.st_mode))
        return ErreurFichier::PasUnFichier;
    if (existe && QFileInfo(chemin).isSymLink())
        cible = QFileInfo(chemin).canonicalFilePath();
    const std::optional<QByteArray> nomCible = NomSysteme(cible);
    if (!nomCible)
        return ErreurFichier::Introuvable;
    // A file that may not be written is not replaced either.
    if (existe && ::access(nomCible->constData(), W_OK) != 0)
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);

    const QString dossier = QFileInfo(cible).absolutePath();
    RetireTemporairesAbandonnesUneFois(dossier);
    // A new file has the permissions any new file gets; a replaced one keeps
    // its own.
    QByteArray temporaire;
    Descripteur fichier(CreeFichierTemporaire(dossier, existe ? 0600 : 0666, temporaire));
    if (!fichier.valide())
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);
    // The lock goes with the file's opening: a second descriptor of it keeps
    // the lock from the close below (which a network disk may fail) until
    // the new file has taken the old one's place, or is removed.
    const Descripteur verrou(::dup(fichier.fd()));
    const auto echec = [&temporaire, &fichier](int numero) {
        fichier.ferme();
        ::unlink(temporaire.constData());
        return ErreurDe(numero, ErreurFichier::EcritureImpossible);
    };
    if (existe && ::fchmod(fichier.fd(), etat.st_mode & 07777) != 0)
        return echec(errno);
    // Every byte written, then on the disk (a disk that ran full may say so
    // only now), then the file closed (a network disk may say so only then):
    // only a file that passed all three takes the old one's place.
    if (!EcritTout(fichier.fd(), octets))
        return echec(errno);
    if (::fsync(fichier.fd()) != 0 && errno != EINVAL)   // EINVAL: a disk that has nothing to sync
        return echec(errno);
    if (!fichier.ferme())
        return echec(errno);
    if (::rename(temporaire.constData(), nomCible->constData()) != 0)
        return echec(errno);
    return std::nullopt;
}

void RetireTemporairesAbandonnes(const QString& dossier)
{
    const DossierOuvert flux = OuvreDossier(dossier);
    if (!flux)
        return;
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
        struct stat ouvert {}, nomme {};
        if (::fstat(fichier.fd(), &ouvert) != 0 || !S_ISREG(ouvert.st_mode) || ouvert.st_uid != ::geteuid()
            || ouvert.st_nlink == 0
            || ::fstatat(repertoire, t.constData(), &nomme, AT_SYMLINK_NOFOLLOW) != 0
            || nomme.st_dev != ouvert.st_dev || nomme.st_ino != ouvert.st_ino)
            continue;
        ::unlinkat(repertoire, t.constData(), 0);
    }
}

void RetireTemporairesAbandonnesUneFois(const QString& dossier)
{
    // Every folder swept in this run, by its path without links: a folder
    // reached by two paths is swept once.
    static std::mutex garde;
    static QSet<QString> balayes;
    const QString canonique = QFileInfo(dossier).canonicalFilePath();
    if (canonique.isEmpty())
        return;   // no such folder: nothing was left there
    {
        const std::lock_guard<std::mutex> verrou(garde);
        if (balayes.contains(canonique))
            return;
        balayes.insert(canonique);
    }
    RetireTemporairesAbandonnes(canonique);
}

} // namespace pelmora
