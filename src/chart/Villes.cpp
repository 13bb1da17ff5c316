#include "chart/Villes.h"

#include "chart/CoucheLignes.h"
#include "chart/VillesLecture.h"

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
    FichierVilles fichier;
    const std::optional<QStringList> lignes = LitLignesTexte(chemin);
    if (!lignes)
        return fichier;
    fichier.lu = true;
    for (const QString& ligne : *lignes) {
        const LectureLigneVille lue = LitLigneVille(ligne);
        if (lue.etat == LigneLue::Entree)
            fichier.villes.push_back(lue.ville);
        else if (lue.etat == LigneLue::Malformee)
            ++fichier.lignesMalformees;
    }
    return fichier;
}

} // namespace pelmora
