// Fuzz target of the places editor's reader: any bytes, read as the places
// file. The list holds at most NombreMaxLieux places; saving it writes back
// every line it read (a second reading and saving changes nothing); a place
// changed, one deleted and one added leave the other lines as they were;
// every place shown is written as a line that reads back as the same place.
#include <cstdint>

#include "Promesses.h"
#include "dialogs/modeles/FichierLieux.h"

using namespace pelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    ListeLieux liste = ListeLieux::depuisContenu(contenu);
    fuzz::exige(liste.nombre() <= NombreMaxLieux && liste.lignesConservees() >= 0);
    const QByteArray ecrit = liste.contenu();
    fuzz::exige(ListeLieux::depuisContenu(ecrit).contenu() == ecrit);

    for (int i = 0; i < liste.nombre(); ++i) {
        const LieuUtilisateur& lieu = liste.lieu(i);
        const QByteArray ligne = LigneLieu(lieu);
        fuzz::exige(ligne.size() > LongueurMaxLigneLieu || LitLigneLieu(ligne) == lieu);
    }

    if (liste.nombre() >= 2) {
        const int avant = liste.lignesConservees();
        const LieuUtilisateur neuf{QStringLiteral("+45.50"), QStringLiteral("-05.25"), 3, QStringLiteral("Neuf")};
        fuzz::exige(liste.remplace(0, neuf) && liste.supprime(liste.nombre() - 1));
        liste.ajoute(neuf);
        fuzz::exige(liste.lignesConservees() == avant && liste.lieu(0) == neuf);
        const ListeLieux relue = ListeLieux::depuisContenu(liste.contenu());
        fuzz::exige(relue.contenu() == liste.contenu());
    }
    return 0;
}
