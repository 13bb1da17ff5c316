#include "platform/FichierUtilisateur.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {

QString CheminFichierUtilisateur(const QString& dossierProgramme)
{
    const QFileInfo dossier(dossierProgramme);
    const QString base = dossier.isDir() && dossier.isWritable()
                             ? dossierProgramme
                             : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return base + QLatin1Char('/') + QLatin1String(NomFichierUtilisateur);
}

} // namespace pelmora
