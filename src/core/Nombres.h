#pragma once
// Numbers as the navigator types and reads them.
//
// Two readings of a typed number:
//  - the plain reading (LitNombreSimple): blanks skipped, an optional sign,
//    digits with "." as the only decimal point; it stops at the first other
//    character, and a text that starts no number reads as 0 ("12,5" reads 12);
//  - the locale reading (LitNombreLocal): the whole text must be a number
//    written with the current locale's decimal separator (QLocale()).
//
// One formatter for number pictures (FormatNombre): "0" a digit always shown,
// "#" a digit shown only where the number needs it, "." the locale's decimal
// separator, shown even when no decimal digit follows; the value is rounded,
// half away from zero, to the picture's last digit.
#include <QString>
#include <optional>

namespace pelmora {

double LitNombreSimple(const QString& texte);
// The plain reading, or nothing when the text starts no number (an empty
// text, letters) or one beyond the range of a double: what a field holds
// when it holds a number at all.
std::optional<double> NombreSimple(const QString& texte);

// The plain reading, checked: empty when the number the text starts lies
// beyond the range of a double ("1" followed by 400 zeros), a text no reader
// can take for a number. A number too small to tell from zero reads 0; a
// text that starts no number reads 0, as above. LitNombreSimple reads an
// unreadable text as 0; a reader of outside input calls this one and says so.
std::optional<double> LitNombreSimpleVerifie(const QString& texte);

// The locale reading; empty when the text is not a number.
std::optional<double> LitNombreLocal(const QString& texte);

// The locale reading that also takes "." where the locale writes ",", for the
// fields a navigator may type either way ("2,5" and "2.5" are both 2.5).
std::optional<double> LitNombreSouple(const QString& texte);

QString FormatNombre(double valeur, const QString& image);

// A number as the locale's number-to-text conversion writes it: up to
// chiffresSignificatifs digits, no trailing zeros, the locale's separator.
// 7 digits for single-precision values, 15 for double precision.
QString TexteNombre(double valeur, int chiffresSignificatifs = 15);

// The value as it comes back from its text of chiffresSignificatifs
// significant digits (a number written out and read back), whatever the locale.
double ArrondiChiffresSignificatifs(double valeur, int chiffresSignificatifs = 15);

} // namespace pelmora
