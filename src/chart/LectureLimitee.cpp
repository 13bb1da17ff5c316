#include "chart/LectureLimitee.h"

#include "platform/FichierDisque.h"

namespace pelmora {

namespace {

ContenuTexte contenuTexte(QByteArray octets, bool complet)
{
    ContenuTexte texte;
    if (estBinaire(octets)) {
        texte.etat = EtatLecture::Binaire;
        return texte;
    }
    const bool vide = std::all_of(octets.cbegin(), octets.cend(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
    if (vide) {
        texte.etat = EtatLecture::Vide;
        return texte;
    }
    texte.etat = EtatLecture::Lu;
    texte.octets = std::move(octets);
    texte.complet = complet;
    return texte;
}

} // namespace

ContenuTexte contenuLimite(QByteArray octets, qint64 octetsMax)
{
    const bool complet = octets.size() <= octetsMax;
    if (!complet)
        octets.truncate(octetsMax);
    return contenuTexte(std::move(octets), complet);
}

ContenuTexte LitTexteLimite(const QString& chemin, qint64 octetsMax)
{
    LectureDisque lu = LitFichierBorne(chemin, octetsMax);
    if (lu.erreur) {
        ContenuTexte texte;
        texte.etat = *lu.erreur == ErreurFichier::Introuvable ? EtatLecture::Absent : EtatLecture::Illisible;
        return texte;
    }
    return contenuLimite(std::move(lu.octets), octetsMax);
}

bool estBinaire(const QByteArray& octets)
{
    return std::any_of(octets.cbegin(), octets.cend(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet < 0x20 && (octet < '\t' || octet > '\r') && octet != 0x1A;
    });
}

qsizetype nombreDeLignes(const QByteArray& contenu)
{
    qsizetype lignes = std::count(contenu.cbegin(), contenu.cend(), '\n');
    if (!contenu.isEmpty() && contenu.back() != '\n')
        ++lignes;
    return lignes;
}

} // namespace pelmora
