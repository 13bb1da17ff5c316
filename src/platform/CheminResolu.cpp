#include "platform/CheminResolu.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

#include "platform/ErreurSysteme.h"
#include "platform/LiensPartages.h"

namespace pelmora {

namespace {

// A folder opened to stand in (walk from, make and rename files in), not to
// be read: no right to list it is needed, as for the system's own walk.
// A file found is held the same way, never followed if it is a link.
#ifdef O_PATH
constexpr int OuvertureDossier = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int OuvertureRegard = O_PATH | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int OuvertureDossier = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int OuvertureRegard = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#endif

CheminResolu Refus(ErreurFichier erreur)
{
    CheminResolu refus;
    refus.erreur = erreur;
    return refus;
}

// The names of Chemin, put in order before those that Restants holds; a
// "/" at its end names a folder, as "." does.
void MetDevant(const QByteArray& chemin, std::deque<QByteArray>& restants)
{
    std::deque<QByteArray> noms;
    for (const QByteArray& nom : chemin.split('/'))
        if (!nom.isEmpty())
            noms.push_back(nom);
    if (chemin.endsWith('/'))
        noms.push_back(".");
    restants.insert(restants.begin(), noms.begin(), noms.end());
}

// What the link Nom in the folder Dossier names; nothing on failure (errno
// says why).
std::optional<QByteArray> CibleDuLien(int dossier, const QByteArray& nom, off_t taille)
{
    // The size the link's status gave, and more should it have been changed
    // meanwhile: a target that fills the buffer may go on.
    QByteArray cible;
    for (qsizetype place = std::max<qsizetype>(taille, 63) + 1;; place *= 2) {
        cible.resize(place);
        const ssize_t n = ::readlinkat(dossier, nom.constData(), cible.data(), static_cast<std::size_t>(place));
        if (n < 0)
            return std::nullopt;
        if (n < place) {
            cible.truncate(n);
            return cible;
        }
    }
}

// The walk of ResoutChemin; with NomLaisse, the last name is not looked at
// (ResoutDossier).
CheminResolu Parcourt(const QByteArray& chemin, bool nomLaisse)
{
    if (chemin.isEmpty())
        return Refus(ErreurFichier::Introuvable);
    Descripteur ici(::open(chemin.startsWith('/') ? "/" : ".", OuvertureDossier));
    if (!ici.valide())
        return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
    std::deque<QByteArray> restants;
    MetDevant(chemin, restants);
    const uid_t utilisateur = ::geteuid();
    int liens = 0;
    int changes = 0;   // names found changed between their status and their opening
    while (!restants.empty()) {
        const QByteArray nom = std::move(restants.front());
        restants.pop_front();
        const bool dernier = restants.empty();
        if (nom == "." || nom == "..") {
            if (dernier)
                return Refus(ErreurFichier::PasUnFichier);   // a folder
            if (nom == "..") {
                Descripteur parent(::openat(ici.fd(), "..", OuvertureDossier));
                if (!parent.valide())
                    return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
                ici = std::move(parent);
            }
            continue;
        }
        if (dernier && nomLaisse) {
            CheminResolu lieu;
            lieu.dossier = std::move(ici);
            lieu.nom = nom;
            return lieu;
        }
        struct stat etat {};
        if (::fstatat(ici.fd(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && dernier) {
                CheminResolu neuf;
                neuf.dossier = std::move(ici);
                neuf.nom = nom;
                return neuf;
            }
            return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
        }
        if (S_ISLNK(etat.st_mode)) {
            // Followed under the rule of the folder that holds it, which is
            // the folder the walk stands in.
            struct stat dossier {};
            if (::fstat(ici.fd(), &dossier) != 0)
                return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
            if (!LienSuivable(dossier.st_mode, dossier.st_uid, etat.st_uid, utilisateur))
                return Refus(ErreurFichier::LienEtranger);
            if (++liens > LiensMax)
                return Refus(ErreurFichier::TropDeLiens);
            const std::optional<QByteArray> cible = CibleDuLien(ici.fd(), nom, etat.st_size);
            if (!cible)
                return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
            if (cible->isEmpty())
                return Refus(ErreurFichier::Introuvable);
            if (cible->startsWith('/')) {
                Descripteur racine(::open("/", OuvertureDossier));
                if (!racine.valide())
                    return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
                ici = std::move(racine);
            }
            MetDevant(*cible, restants);
            continue;
        }
        if (dernier) {
            if (!S_ISREG(etat.st_mode))
                return Refus(ErreurFichier::PasUnFichier);
            // The file held, and its status read from what is held: changed
            // since (removed, or a link or something else now), it is
            // looked at again, a bounded number of times.
            CheminResolu fichier;
            fichier.fichier = Descripteur(::openat(ici.fd(), nom.constData(), OuvertureRegard));
            const bool tenu = fichier.fichier.valide() && ::fstat(fichier.fichier.fd(), &etat) == 0;
            if (!tenu && errno != ENOENT)
                return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
            if (!tenu || !S_ISREG(etat.st_mode)) {
                if (++changes > LiensMax)
                    return Refus(tenu ? ErreurFichier::PasUnFichier : ErreurFichier::Introuvable);
                restants.push_front(nom);
                continue;
            }
            fichier.dossier = std::move(ici);
            fichier.nom = nom;
            fichier.etat = etat;
            return fichier;
        }
        if (!S_ISDIR(etat.st_mode))
            return Refus(ErreurDe(ENOTDIR, ErreurFichier::EcritureImpossible));
        Descripteur suivant(::openat(ici.fd(), nom.constData(), OuvertureDossier | O_NOFOLLOW));
        if (!suivant.valide()) {
            // Changed since its status was read (a link, or a file, now):
            // looked at again, a bounded number of times.
            if ((errno == ENOTDIR || errno == ELOOP) && ++changes <= LiensMax) {
                restants.push_front(nom);
                continue;
            }
            return Refus(ErreurDe(errno, ErreurFichier::EcritureImpossible));
        }
        ici = std::move(suivant);
    }
    return Refus(ErreurFichier::PasUnFichier);   // not reached: the last name returns
}

} // namespace

CheminResolu ResoutChemin(const QByteArray& chemin)
{
    return Parcourt(chemin, false);
}

CheminResolu ResoutDossier(const QByteArray& chemin)
{
    return Parcourt(chemin, true);
}

} // namespace pelmora
