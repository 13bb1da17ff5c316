#pragma once
// The messages of a sight that gives no line (a Refus), and of a sight that
// gives a line from a body below the horizon, in the interface language.
// Their texts come from the language file, or from the program's built-in
// table in the interface language (lang/MessagesIntegres.h).
#include "core/ResultatReduction.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QString>

namespace pelmora {

// Message-table entries.
inline constexpr int MsgDateImpossible = 62;
inline constexpr int MsgPositionIncalculable = 63;
inline constexpr int MsgNomsChamps = 64;        // the fields' names, in the order of ChampVisee, "|" between
inline constexpr int MsgChampVide = 65;         // %1 field, %2 and %3 its bounds
inline constexpr int MsgValeurRefusee = 66;     // %1 field, %2 its text, %3 and %4 its bounds
inline constexpr int MsgDateInexistante = 67;   // %1 the date as typed
inline constexpr int MsgLectureNulle = 68;
inline constexpr int MsgAstreSousHorizon = 69;  // %1 the computed altitude
inline constexpr int MsgAstreAChoisir = 70;
inline constexpr int MsgAngleHorsLimite = 115;     // %1 field, %2 the angle, %3 its limit in degrees
inline constexpr int MsgFichierViseeRefusee = 116; // %1 the file, %2 why its sight is refused
inline constexpr int MsgMemoireRefusee = 117;      // %1 the line's number, %2 why its sight is refused
inline constexpr int MsgViseeNonSauvegardee = 118; // %1 why the sight is refused
inline constexpr int MsgLectureVide = 119;         // a reading of 0, its degrees and minutes fields empty
inline constexpr int MsgNombreEntier = 170;        // a whole-number field refused for its fraction
inline constexpr int MsgDixiemesSextant = 171;     // where the tenths of a sextant minute go

// A value refused as a message shows it: without the blanks around it, cut
// to 20 characters and "…".
QString texteMontre(const QString& texte);

// The name of a field of the sight, as the messages give it.
QString nomChamp(ChampVisee champ, const TableMessages& msg);

// The message of a refusal: the field at fault by its name, and what it
// takes. A field's text is shown as it stood, cut to 20 characters; a
// whole-number field refused for its fraction ("14.4") says it takes whole
// numbers, and the sextant minutes where their tenths go.
QString texteRefus(const Refus& refus, const TableMessages& msg);

// The message of a line drawn from a computed altitude below
// HauteurCalculeeMinDeg: the altitude, and what to check.
QString texteAstreSousHorizon(double hcDeg, const TableMessages& msg);

} // namespace pelmora
