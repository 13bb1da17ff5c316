#include "platform/CopiesAnciennesReglages.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/NomApplication.h"

namespace pelmora {

namespace {

// How long a copy stays untouched before it is surely left.
constexpr time_t AgeMinimalS = 10 * 60;

bool EstNomCopie(const QByteArray& nom)
{
    const QByteArray prefixe = QByteArray(NomApplication) + '-';
    if (nom.size() != prefixe.size() + 6 || !nom.startsWith(prefixe))
        return false;
    for (qsizetype i = prefixe.size(); i < nom.size(); ++i) {
        const char c = nom[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Status Etat is the user's own and untouched for AgeMinimalS.
bool AbandonneParLUtilisateur(const struct stat& etat, time_t maintenant)
{
    return etat.st_uid == ::geteuid() && etat.st_mtime + AgeMinimalS <= maintenant;
}

using Flux = std::unique_ptr<DIR, int (*)(DIR*)>;

QList<QByteArray> Noms(DIR* flux)
{
    QList<QByteArray> noms;
    while (const dirent* entree = ::readdir(flux)) {
        const QByteArray nom(entree->d_name);
        if (nom != "." && nom != "..")
            noms.append(nom);
    }
    return noms;
}

// Removes the copy Nom of the folder Parent when it holds nothing but the
// former store's own files.
void RetireCopie(int parent, const QByteArray& nom, time_t maintenant)
{
    struct stat etat {};
    if (::fstatat(parent, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(etat.st_mode)
        || (etat.st_mode & 07777) != 0700 || !AbandonneParLUtilisateur(etat, maintenant))
        return;
    const int fd = ::openat(parent, nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    const Flux flux(::fdopendir(fd), &::closedir);
    if (!flux) {
        ::close(fd);
        return;
    }
    const QList<QByteArray> fichiers = Noms(flux.get());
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
    const QByteArray chemin = QFile::encodeName(dossierTemporaire);
    if (chemin.isEmpty() || chemin.contains('\0'))
        return;
    const Flux flux(::opendir(chemin.constData()), &::closedir);
    if (!flux)
        return;
    const time_t maintenant = ::time(nullptr);
    for (const QByteArray& nom : Noms(flux.get()))
        if (EstNomCopie(nom))
            RetireCopie(::dirfd(flux.get()), nom, maintenant);
}

} // namespace pelmora
