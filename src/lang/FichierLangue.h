#pragma once
// Language files: the texts of the windows and the message table MSG.
//
// A language file is single-byte Windows-1252 text with CR LF line ends.
// Three kinds of line:
//   "Form=" + window name        opens the section of that window (exact case,
//                                nothing trimmed);
//   "MSG\text\index"             message index 0 to 100 of the table MSG;
//   "name\caption\text\tooltip\index"
//                                a control of the window; an index field
//                                that is not empty restricts the line to the
//                                element of a control array with that index.
// Fields are split at every "\"; there is no escape. Lines before the first
// section line belong to no window.
//
// This file only reads: it hands each control line of the window's sections
// to the caller, who applies it to the window's controls, and fills the
// message table itself.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "lang/TableMessages.h"
#include "platform/FichierDisque.h"

namespace pelmora {

// Windows-1252 bytes to text (the five unassigned bytes map to U+FFFD).
QString DecodeWindows1252(const QByteArray& octets);
// Text to Windows-1252 bytes; a character the code page lacks becomes "?".
QByteArray EncodeWindows1252(const QString& texte);

// Limits no real language file comes near (the program's own hold a few
// hundred lines of less than a hundred characters): a reader never takes
// more, whatever the file holds.
inline constexpr qsizetype TailleMaxFichierLangue = 1024 * 1024;   // bytes read at most
inline constexpr int NombreMaxLignesLangue = 10000;                 // lines read at most
inline constexpr int LongueurMaxLigneLangue = 2000;                 // characters in a line that is read

// One control line of a window's section. A field the line does not hold is
// empty (std::nullopt); an empty field is an empty text.
struct LigneControle {
    QString nom;                          // field 1: the control's objectName
    std::optional<QString> legende;       // field 2: caption
    std::optional<QString> texte;         // field 3: text
    std::optional<QString> infoBulle;     // field 4: tooltip
    std::optional<QString> index;         // field 5 of this line
    // The index field in force: field 5 of this line, or, when the line has
    // no fifth field, the one last remembered in this call (empty at first).
    QString indexRetenu;
};

// True when a control named Nom with array index IndexTableau (nullopt for a
// control that is not in an array) is reached by Ligne: an empty remembered
// index reaches every control of that name; otherwise the line reaches only
// the element whose index is the number at the start of its own fifth
// field, and a line without a fifth field reaches no control.
bool LigneAtteint(const LigneControle& ligne, const QString& nom, std::optional<int> indexTableau);

// What a reading left out of the file, for the message that says so.
struct CoupesLangue {
    int lignesTropLongues = 0;             // lines over LongueurMaxLigneLangue, skipped
    std::optional<int> arreteeALaLigne;    // first line not read (from 1), when the reading
                                           // stopped before the end of the file
    bool aucune() const { return lignesTropLongues == 0 && !arreteeALaLigne; }
};

// Reads the lines of Contenu (the file's bytes) for the window named
// Fenetre: fills Messages from its "MSG" lines and hands each of its control
// lines to Applique, in file order. Only the first TailleMaxFichierLangue
// bytes and NombreMaxLignesLangue lines are read: a caller reads at most one
// byte more than the limit, so that a longer file is seen as cut; the line
// the byte limit cuts through is not read. A line longer than
// LongueurMaxLigneLangue is skipped as a whole.
CoupesLangue LitSectionsLangue(const QByteArray& contenu, const QString& fenetre, TableMessages& messages,
                               const std::function<void(const LigneControle&)>& applique);

// The bytes of the language file at Chemin, at most one byte beyond
// TailleMaxFichierLangue, or why it cannot be read (absent, no plain file:
// a folder, a pipe; no right...).
LectureDisque LitFichierLangue(const QString& chemin);

// The text of the box that tells why the language file at Chemin could not
// be read, in the table's language: "Fichier absent." (message 36) when it
// is not there, else message 174 with the reason; the path below.
QString TexteLangueIllisible(ErreurFichier erreur, const QString& chemin, const TableMessages& messages);

// The text of the box that tells what a reading of the file at Chemin left
// out, in the table's language (empty when nothing was left out).
QString TexteCoupesLangue(const CoupesLangue& coupes, const QString& chemin, const TableMessages& messages);

} // namespace pelmora
