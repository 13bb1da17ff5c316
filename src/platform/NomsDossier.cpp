#include "platform/NomsDossier.h"

#include <QFile>

#include <cstring>

namespace pelmora {

DossierOuvert OuvreDossier(const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (nom.isEmpty() || nom.contains('\0'))
        return DossierOuvert(nullptr, &::closedir);
    return DossierOuvert(::opendir(nom.constData()), &::closedir);
}

QList<QByteArray> NomsDuDossier(DIR* dossier, bool (*garde)(const char* nom))
{
    QList<QByteArray> noms;
    while (const dirent* entree = ::readdir(dossier)) {
        const char* nom = entree->d_name;
        if (std::strcmp(nom, ".") != 0 && std::strcmp(nom, "..") != 0 && (!garde || garde(nom)))
            noms.append(QByteArray(nom));
    }
    return noms;
}

} // namespace pelmora
