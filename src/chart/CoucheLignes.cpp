#include "chart/CoucheLignes.h"

#include <QFile>

namespace pelmora {

std::optional<QStringList> LitLignesTexte(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringList lignes;
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = contenu.indexOf('\n', debut);
        const qsizetype suite = fin < 0 ? contenu.size() : fin + 1;
        if (fin < 0)
            fin = contenu.size();
        qsizetype longueur = fin - debut;
        if (longueur > 0 && contenu.at(debut + longueur - 1) == '\r')
            --longueur;
        lignes.append(QString::fromLatin1(contenu.constData() + debut, longueur));
        debut = suite;
    }
    return lignes;
}

} // namespace pelmora
