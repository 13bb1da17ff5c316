#include "chart/Villes.h"

namespace pelmora {

LectureLigneVille LitLigneVille(const QString& ligne)
{
    LectureLigneVille lue;
    if (ligne.isEmpty() || ligne.contains(QLatin1Char(';')))
        return lue;
    lue.etat = LigneLue::Malformee;
    const PositionLigne position = LitPositionLigne(ligne);
    if (position.p1 == 0 || position.p3 == 0 || position.p3 >= ligne.size())
        return lue;
    const QChar classe = ligne.at(position.p3);
    if (classe < QLatin1Char('0') || classe > QLatin1Char('9'))
        return lue;
    lue.ville.latitudeDeg = position.latitudeDeg;
    lue.ville.longitudeOuestDeg = position.longitudeOuestDeg;
    lue.ville.classe = classe.unicode() - '0';
    const qsizetype p4 = blancDepuis(ligne, position.p3 + 3);
    if (p4 > 0)
        lue.ville.nom = ligne.mid(p4);
    lue.etat = LigneLue::Entree;
    return lue;
}

FichierVilles LitVilles(const QString& chemin)
{
    return LitVilles(LitTexteLimite(chemin, LimitesVillesObjets.octetsMax));
}

FichierVilles LitVilles(const ContenuTexte& texte, const LimitesLecture& limites)
{
    FichierVilles fichier;
    fichier.etat = texte.etat;
    fichier.coupes = litLignesEntrees(texte, limites, [&](const QString& ligne) {
        const LectureLigneVille lue = LitLigneVille(ligne);
        if (lue.etat == LigneLue::Entree)
            fichier.villes.push_back(lue.ville);
        return lue.etat;
    });
    return fichier;
}

} // namespace pelmora
