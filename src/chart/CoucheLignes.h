#pragma once
// The lines of the program folder's single-byte text files (map layers,
// cities, places).
#include <QString>
#include <QStringList>
#include <optional>

namespace pelmora {

// The lines of a single-byte (Latin-1) text file, ended by CR LF or LF; a
// last line without its end counts, an ended last line adds no empty one.
// Empty when the file cannot be opened or read.
std::optional<QStringList> LitLignesTexte(const QString& chemin);

} // namespace pelmora
