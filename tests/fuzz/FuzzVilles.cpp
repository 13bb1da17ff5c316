// The cities reader ("Villes.txt") on any bytes: no crash, no undefined
// behaviour, and its promises kept (at most its lines, names within the line
// length, every position finite, every class a digit, what was cut counted).
#include "LimitesFuzz.h"

#include "chart/Villes.h"

using namespace pelmora;
using namespace pelmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const EntreeFuzz entree = entreeFuzz(data, size, LimitesVillesObjets);
    const ContenuTexte texte = contenuLimite(entree.fichier, entree.limites.octetsMax);
    const FichierVilles fichier = LitVilles(texte, entree.limites);

    exigeEntrees(texte, fichier.etat, fichier.villes.size(), fichier.coupes, entree.limites);
    for (const Ville& v : fichier.villes) {
        exigeFini(v.latitudeDeg);
        exigeFini(v.longitudeOuestDeg);
        exige(v.classe >= 0 && v.classe <= 9);
        exige(v.nom.size() <= entree.limites.longueurLigneMax);
    }
    return 0;
}
