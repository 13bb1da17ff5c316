#include "platform/CopiesAnciennesReglages.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/NomApplication.h"
#include "platform/NomsDossier.h"

namespace pelmora {

namespace {

// How long a copy stays untouched before it is surely left.
constexpr time_t AgeMinimalS = 10 * 60;

bool EstLettreOuChiffre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The program's name, "-", then six letters or digits. Asked of every entry
// of the temporary folder: it copies nothing.
bool EstNomCopie(const char* nom)
{
    constexpr std::size_t LongueurAleatoire = 6;
    const std::size_t application = std::strlen(NomApplication);
    if (std::strncmp(nom, NomApplication, application) != 0 || nom[application] != '-')
        return false;
    const char* aleatoire = nom + application + 1;
    return std::strlen(aleatoire) == LongueurAleatoire
           && std::all_of(aleatoire, aleatoire + LongueurAleatoire, EstLettreOuChiffre);
}

// Status Etat is the user's own and untouched for AgeMinimalS.
bool AbandonneParLUtilisateur(const struct stat& etat, time_t maintenant)
{
    return etat.st_uid == ::geteuid() && etat.st_mtime + AgeMinimalS <= maintenant;
}

// Removes the copy Nom of the folder Parent when it holds the former
// store's own files and nothing else: an empty folder of a copy's name may
// be anyone's (a "Pelmora-backup" of the navigator's).
void RetireCopie(int parent, const QByteArray& nom, time_t maintenant)
{
    // The folder opened, never through a link, then looked at: what is
    // checked is what is emptied.
    const int fd = ::openat(parent, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISDIR(etat.st_mode) || (etat.st_mode & 07777) != 0700
        || !AbandonneParLUtilisateur(etat, maintenant)) {
        ::close(fd);
        return;
    }
    const DossierOuvert copie(::fdopendir(fd), &::closedir);
    if (!copie) {
        ::close(fd);
        return;
    }
    const QList<QByteArray> fichiers = NomsDuDossier(copie.get());
    if (fichiers.isEmpty())
        return;
    for (const QByteArray& fichier : fichiers) {
        struct stat f {};
        if ((fichier != "lu.ini" && fichier != "ecrit.ini")
            || ::fstatat(fd, fichier.constData(), &f, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(f.st_mode)
            || !AbandonneParLUtilisateur(f, maintenant))
            return;
    }
    for (const QByteArray& fichier : fichiers)
        if (::unlinkat(fd, fichier.constData(), 0) != 0)
            return;
    ::unlinkat(parent, nom.constData(), AT_REMOVEDIR);   // fails, and leaves it, should anything have come in
}

} // namespace

void RetireCopiesAnciennesReglages(const QString& dossierTemporaire)
{
    const DossierOuvert dossier = OuvreDossier(dossierTemporaire);
    if (!dossier)
        return;
    const time_t maintenant = ::time(nullptr);
    for (const QByteArray& nom : NomsDuDossier(dossier.get(), EstNomCopie))
        RetireCopie(::dirfd(dossier.get()), nom, maintenant);
}

} // namespace pelmora
