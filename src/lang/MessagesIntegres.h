#pragma once
// The program's own copy of every message it shows, in French and in
// English: what the message table gives when the language file of the
// current language lacks an index (a missing, old or damaged file), so that
// no box is ever empty and no French text shows under English.
//
// The texts of 0 to 100 are those of data/FR.txt and data/EN.txt; a test
// keeps the three in step. To add a message: one line in the table of
// MessagesIntegres.cpp and, below 101, the same text in both language files;
// from 101 on, the program alone carries it.
#include <QString>
#include <optional>

namespace pelmora {

enum class Langue { Francais, Anglais };

// Indexes of the messages of start-up, exit and the language file.
inline constexpr int MsgQuitter = 6;
inline constexpr int MsgReglagesNonEnregistres = 35;
inline constexpr int MsgFichierAbsent = 36;
inline constexpr int MsgLangueLueEnPartie = 37;
inline constexpr int MsgLignesTropLongues = 38;
inline constexpr int MsgLectureArretee = 39;
inline constexpr int MsgReglagesInutilisables = 40;
inline constexpr int MsgRendreInscriptible = 41;
inline constexpr int MsgReessayer = 42;
inline constexpr int MsgQuitterSansEnregistrer = 43;
inline constexpr int MsgRevenirAuLogiciel = 44;
inline constexpr int MsgReglagesIllisibles = 150;
inline constexpr int MsgDemarrerParDefaut = 151;
inline constexpr int MsgQuitterAuDemarrage = 152;
inline constexpr int MsgReglagesTropGrands = 153;
inline constexpr int MsgReglagesNonRemplaces = 154;
inline constexpr int MsgReglagesTropGrandsAEcrire = 155;   // %1 the size the save would make, %2 the limit
inline constexpr int MsgLangueIllisible = 174;   // %1 why the language file could not be read

// Built-in text of message N in Langue; nullopt for an index the program
// has no message for.
std::optional<QString> TexteIntegre(int n, Langue langue);

// The indexes of the table, in increasing order.
QList<int> IndexIntegres();

} // namespace pelmora
