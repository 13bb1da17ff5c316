#include "platform/LiensPartages.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace {

// The longest chain of links the system follows (Linux's MAXSYMLINKS); a
// longer one is a loop, which the caller's own opening refuses.
constexpr int LiensMax = 40;

// The folder that holds Nom: "." for a bare name, "/" for a name at the root.
QByteArray DossierDe(const QByteArray& nom)
{
    const qsizetype barre = nom.lastIndexOf('/');
    if (barre < 0)
        return ".";
    return barre == 0 ? QByteArray("/") : nom.left(barre);
}

} // namespace

bool LienSuivable(mode_t modeDossier, uid_t proprietaireDossier, uid_t proprietaireLien, uid_t utilisateur)
{
    constexpr mode_t Partage = S_ISVTX | S_IWOTH;
    return (modeDossier & Partage) != Partage || proprietaireLien == utilisateur
           || proprietaireLien == proprietaireDossier;
}

bool LiensSuivables(const QByteArray& nom)
{
    QByteArray chemin = nom;
    for (int i = 0; i < LiensMax; ++i) {
        struct stat lien {};
        if (::lstat(chemin.constData(), &lien) != 0 || !S_ISLNK(lien.st_mode))
            return true;
        const QByteArray dossier = DossierDe(chemin);
        struct stat etatDossier {};
        if (::stat(dossier.constData(), &etatDossier) != 0)
            return true;
        if (!LienSuivable(etatDossier.st_mode, etatDossier.st_uid, lien.st_uid, ::geteuid()))
            return false;
        QByteArray cible(PATH_MAX, '\0');
        const ssize_t n = ::readlink(chemin.constData(), cible.data(), static_cast<std::size_t>(cible.size()));
        if (n <= 0 || n >= cible.size())
            return true;
        cible.truncate(n);
        chemin = cible.startsWith('/') ? cible : dossier + '/' + cible;
    }
    return true;
}

} // namespace pelmora
