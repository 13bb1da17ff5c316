#include "chart/ObjetsUtilisateur.h"

#include "core/Nombres.h"

namespace pelmora {

LectureLigneObjet LitLigneObjet(const QString& ligne)
{
    LectureLigneObjet lue;
    if (ligne.isEmpty() || ligne.at(0) == QLatin1Char(';'))
        return lue;
    lue.etat = LigneLue::Malformee;
    const PositionLigne position = LitPositionLigne(ligne);
    if (position.p1 == 0 || position.p3 == 0)
        return lue;
    lue.objet.latitudeDeg = position.latitudeDeg;
    lue.objet.longitudeOuestDeg = position.longitudeOuestDeg;
    const qsizetype p4 = blancDepuis(ligne, position.p3 + 1);
    if (p4 == 0) {
        lue.objet.rayonMilles = LitNombreSimple(ligne.mid(position.p3 - 1).trimmed());
    } else {
        lue.objet.rayonMilles = LitNombreSimple(ligne.mid(position.p3 - 1, p4 - position.p3).trimmed());
        lue.objet.nom = ligne.mid(p4);
    }
    lue.etat = LigneLue::Entree;
    return lue;
}

FichierObjets LitObjetsUtilisateur(const QString& chemin)
{
    return LitObjetsUtilisateur(LitTexteLimite(chemin, LimitesVillesObjets.octetsMax));
}

FichierObjets LitObjetsUtilisateur(const ContenuTexte& texte, const LimitesLecture& limites)
{
    FichierObjets fichier;
    fichier.etat = texte.etat;
    fichier.coupes = litLignesEntrees(texte, limites, [&](const QString& ligne) {
        const LectureLigneObjet lue = LitLigneObjet(ligne);
        if (lue.etat == LigneLue::Entree)
            fichier.objets.push_back(lue.objet);
        return lue.etat;
    });
    return fichier;
}

} // namespace pelmora
