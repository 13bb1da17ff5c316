#include "chart/MemoireCartes.h"

#include "platform/FichierUtilisateur.h"

namespace pelmora {

LectureMemorisee<CoucheCarte> MemoireCartes::couche(const QString& nomFichier)
{
    return couches_[nomFichier].lit(chemin(nomFichier), [](const QString& c) { return LitCoucheCarte(c); });
}

LectureMemorisee<FichierVilles> MemoireCartes::villes()
{
    return villes_.lit(chemin(QStringLiteral("Villes.txt")), [](const QString& c) { return LitVilles(c); });
}

LectureMemorisee<FichierObjets> MemoireCartes::objets()
{
    return objets_.lit(CheminFichierUtilisateur(dossier_),
                       [](const QString& c) { return LitObjetsUtilisateur(c); });
}

} // namespace pelmora
