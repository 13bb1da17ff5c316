#pragma once
// Qt's own texts in the interface language: the standard buttons of the
// message boxes ("Oui", "Non", "Annuler"), the context menu of a text field,
// the standard dialogs. In French they come from Qt's translation of its
// base module (qtbase_fr.qm, in Qt's translations folder: Debian's package
// qt6-translations-l10n); in English Qt shows its own texts.
namespace pelmora {

// Installs Qt's French translation for the application, or removes it for
// English. Returns false when French is asked and the translation cannot be
// loaded (Qt's English texts stay).
bool TraduitTextesQt(bool francais);

} // namespace pelmora
