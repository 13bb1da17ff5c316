#pragma once
// Reading the sextant fields of a sight: the reading Hs, the height of eye
// and the index correction, as every sight reduction reads them.
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QString>
#include <optional>

namespace pelmora {

// Message-table entries of the refusals below (their texts live in the
// language files and in the program's built-in table).
inline constexpr int MsgHauteurOeilIllisible = 60;
inline constexpr int MsgCollimationIllisible = 61;
inline constexpr int MsgDateImpossible = 62;
inline constexpr int MsgPositionIncalculable = 63;

// The sextant reading of Text13 (degrees), Text12 (minutes) and Text25
// (seconds of arc or hundredths of a minute, as the unit says), each read
// with the plain reading.
struct LectureSextant {
    double hsDeg = 0.0;           // sextant reading, degrees
    QString texteFraction;        // Text25 as it must show: "00" when it was empty
    bool fractionEnRouge = false; // seconds over 60: shown red, used all the same
};
LectureSextant litSextant(const Visee& visee);

// Height of eye (metres) or index correction (minutes of arc) as typed:
// "2,5" and "2.5" are both 2.5 in any locale, an empty field is 0, and an
// unreadable one gives nothing (the reduction refuses the sight).
std::optional<double> litReglageSextant(const QString& texte);

} // namespace pelmora
