#pragma once
// A small file read whole within a limit, and a file written whole or not at
// all.
#include <QByteArray>
#include <QString>
#include <optional>

namespace pelmora {

struct LectureDisque {
    QByteArray octets;     // at most TailleMax + 1 bytes: one more tells it is too long
    std::optional<QString> erreur;   // the file could not be opened or read
};

// The bytes of a plain file, read no further than TailleMax + 1 bytes, so that
// a caller sees a file longer than its limit without reading all of it. A
// folder, a pipe or a device is refused without being opened.
LectureDisque LitFichierBorne(const QString& chemin, qsizetype tailleMax);

// Writes the file whole into a temporary beside it, then puts it in place:
// an existing file is replaced only by the complete new one, and a failure
// leaves it as it was. Nothing on success, else the reason.
std::optional<QString> EcritFichierEntier(const QString& chemin, const QByteArray& octets);

} // namespace pelmora
