#include "platform/FichierDisque.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pelmora {

LectureDisque LitFichierBorne(const QString& chemin, qsizetype tailleMax)
{
    LectureDisque lecture;
    // A folder, a pipe or a device is no file to read: a pipe would wait for
    // a writer that never comes.
    const QFileInfo info(chemin);
    if (info.exists() && !info.isFile()) {
        lecture.erreur = QStringLiteral("not a regular file");
        return lecture;
    }
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        lecture.erreur = fichier.errorString();
        return lecture;
    }
    lecture.octets = fichier.read(tailleMax + 1);
    if (fichier.error() != QFileDevice::NoError)
        lecture.erreur = fichier.errorString();
    return lecture;
}

std::optional<QString> EcritFichierEntier(const QString& chemin, const QByteArray& octets)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return fichier.errorString();
    if (fichier.write(octets) != octets.size()) {
        const QString erreur = fichier.errorString();
        fichier.cancelWriting();
        return erreur;
    }
    if (!fichier.commit())
        return fichier.errorString();
    return std::nullopt;
}

} // namespace pelmora
