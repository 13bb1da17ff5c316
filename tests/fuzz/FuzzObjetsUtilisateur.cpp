// The user places reader ("Utilisateur.txt") on any bytes: no crash, no
// undefined behaviour, and its promises kept (at most its lines, names
// within the line length, every position and radius finite, what was cut
// counted).
#include "LimitesFuzz.h"

#include "chart/ObjetsUtilisateur.h"

using namespace pelmora;
using namespace pelmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const EntreeFuzz entree = entreeFuzz(data, size, LimitesVillesObjets);
    const ContenuTexte texte = contenuLimite(entree.fichier, entree.limites.octetsMax);
    const FichierObjets fichier = LitObjetsUtilisateur(texte, entree.limites);

    exigeEntrees(texte, fichier.etat, fichier.objets.size(), fichier.coupes, entree.limites);
    for (const ObjetUtilisateur& o : fichier.objets) {
        exigeFini(o.latitudeDeg);
        exigeFini(o.longitudeOuestDeg);
        exigeFini(o.rayonMilles);
        exige(o.nom.size() <= entree.limites.longueurLigneMax);
    }
    return 0;
}
