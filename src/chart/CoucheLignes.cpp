#include "chart/CoucheLignes.h"

#include <QFile>

namespace pelmora {

std::optional<QByteArray> LitOctets(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return contenu;
}

qsizetype nombreDeLignes(const QByteArray& contenu)
{
    qsizetype lignes = std::count(contenu.cbegin(), contenu.cend(), '\n');
    if (!contenu.isEmpty() && contenu.back() != '\n')
        ++lignes;
    return lignes;
}

std::optional<QStringList> LitLignesTexte(const QString& chemin)
{
    const std::optional<QByteArray> contenu = LitOctets(chemin);
    if (!contenu)
        return std::nullopt;
    QStringList lignes;
    pourChaqueLigne(*contenu, [&](const char* debut, const char* fin) {
        lignes.append(QString::fromLatin1(debut, fin - debut));
    });
    return lignes;
}

} // namespace pelmora
