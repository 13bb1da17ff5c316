#include "chart/LectureLimitee.h"

#include <QFile>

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
    ContenuTexte texte;
    QFile fichier(chemin);
    if (!fichier.exists())
        return texte;
    texte.etat = EtatLecture::Illisible;
    if (!fichier.open(QIODevice::ReadOnly))
        return texte;
    // Read into a buffer of the file's size and one byte more, which tells
    // whether it goes on (it may grow meanwhile, a device gives no size).
    QByteArray octets;
    octets.resize(std::min(std::max<qint64>(fichier.size(), 0), octetsMax) + 1);
    qint64 lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            if (lus > octetsMax)
                break;
            octets.resize(std::min<qint64>(2 * lus + 4096, octetsMax + 1));
        }
        const qint64 n = fichier.read(octets.data() + lus, octets.size() - lus);
        if (n < 0)
            return texte;
        if (n == 0)
            break;
        lus += n;
    }
    octets.truncate(lus);
    return contenuLimite(std::move(octets), octetsMax);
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
