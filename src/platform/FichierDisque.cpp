#include "platform/FichierDisque.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pelmora {

namespace {

// The kind of a system error number; Autre for a number without a kind of
// its own.
ErreurFichier ErreurDe(int numero, ErreurFichier autre)
{
    switch (numero) {
    case ENOENT:
    case ENOTDIR:
        return ErreurFichier::Introuvable;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return ErreurFichier::PasUnFichier;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return ErreurFichier::AccesRefuse;
    case ENAMETOOLONG:
        return ErreurFichier::NomTropLong;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErreurFichier::DisquePlein;
    default:
        return autre;
    }
}

// A path as the system takes it; nothing for a path it cannot name (a null
// character would cut it short and name another file).
std::optional<QByteArray> NomSysteme(const QString& chemin)
{
    QByteArray nom = QFile::encodeName(chemin);
    if (nom.isEmpty() || nom.contains('\0'))
        return std::nullopt;
    return nom;
}

// A file descriptor closed when it goes.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { ferme(); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }
    bool valide() const { return fd_ >= 0; }
    // Closes now; false when the system reports an error (a network disk
    // may report a failed write only here).
    bool ferme()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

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

// A new file in Dossier under a name no other file has, created for writing
// with Mode (the umask applies); the descriptor, invalid with errno set on
// failure.
int CreeFichierTemporaire(const QString& dossier, mode_t mode, QByteArray& nom)
{
    constexpr char Chiffres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        QString suffixe;
        for (int i = 0; i < 8; ++i)
            suffixe += QLatin1Char(Chiffres[QRandomGenerator::global()->bounded(int(sizeof Chiffres - 1))]);
        const std::optional<QByteArray> n =
            NomSysteme(dossier + QStringLiteral("/.pelmora-") + suffixe + QStringLiteral(".tmp"));
        if (!n) {
            errno = ENOENT;
            return -1;
        }
        const int fd = ::open(n->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            const int numero = errno;
            nom = *n;
            errno = numero;
            return fd;
        }
    }
    return -1;   // errno is EEXIST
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

    // A new file has the permissions any new file gets; a replaced one keeps
    // its own.
    QByteArray temporaire;
    Descripteur fichier(CreeFichierTemporaire(QFileInfo(cible).absolutePath(), existe ? 0600 : 0666, temporaire));
    if (!fichier.valide())
        return ErreurDe(errno, ErreurFichier::EcritureImpossible);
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

} // namespace pelmora
