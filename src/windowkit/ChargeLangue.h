#pragma once
// Applies the language file to a window: captions, texts and tooltips of the
// controls its section names, and the message table MSG.
#include <QString>

class QWidget;

namespace pelmora {

class Messages;
class TableMessages;

// The property that marks a control showing a value (see ChargeLangue).
inline constexpr const char* ProprieteValeur = "Valeur";

// The program folder: the folder of the executable, where data/ is copied.
QString DossierProgramme();

// Reads Dossier + FichierLangue ("/FR.txt" or "/EN.txt"; a leading "\" is
// taken as the folder separator) and applies the sections of the window
// named Fenetre->objectName() to its controls and to Table. A control is
// found by its objectName; an element of a control array carries its index
// in the property "Index". Labels, buttons, group boxes and menu items take
// the caption, line edits and lists the text, every widget and action the
// tooltip.
// When the file cannot be read, nothing changes; for the main window
// ("Données") a box says why, with the file's path, through Boites:
// "Fichier absent." (message 36 in the table's language) when it is not
// there, else the reason (a folder, a pipe, no right: TexteLangueIllisible). Only so much of
// a file is read (FichierLangue.h); for the main window a box tells what
// was left out.
// A control whose property "Valeur" (ProprieteValeur) is true shows a value,
// not a text of the window (a result, a field the navigator types in): a
// file gives it its tooltip only, so that a switch of language changes
// texts, never values.
// After a file was read, the main window's day label Label1 keeps its current
// caption in its property "Tag".
// Returns true when the file was read.
bool ChargeLangue(const QString& fichierLangue, QWidget* fenetre, TableMessages& table, Messages& boites,
                  const QString& dossier = DossierProgramme());

// Writes the template of a window's section, Dossier + "/lang" + the
// window's name + ".txt": for each named control, in the window's order,
// CR LF then "name\caption\text\tooltip\index" with what the control has
// (empty otherwise), and a last CR LF; no section line, no message line.
// Written whole or not at all; returns false when it could not be written.
bool GenereFichierLangue(QWidget* fenetre, const QString& dossier = DossierProgramme());

} // namespace pelmora
