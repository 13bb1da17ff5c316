#pragma once
// Keys and values of an INI file as QSettings' INI format writes them, which
// is how every settings file of the program was written: the settings store
// reads and writes them through these four routines (platform/FichierIni.h).
//
// A key: letters, digits, "_", "-" and "." as they are, "/" as "\", any
// other character as %XX (up to U+00FF) or %UXXXX, the hexadecimal digits in
// capitals.
//
// A value: UTF-8, with C escapes for the control characters, "\" and '"'
// (\a \b \f \n \r \t \v \0, \xHH, and on reading also \? \' and octal
// escapes; the store also writes half of a surrogate pair alone, which
// UTF-8 cannot hold, as \xHHHH); in double quotes when it holds ";", "," or "=", or begins or
// ends with a space (unquoted, the spaces around a value are not part of
// it). A hexadecimal escape takes every hexadecimal digit that follows it,
// so a digit after \0 or \xHH is written as an escape too. A value that
// begins with "@" is written with a second "@" before it: QSettings keeps
// "@" for the values that are not text (@ByteArray(...), @Variant(...),
// @Invalid()...).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace pelmora {

// The key that Octets (trimmed) spell.
QString CleIniLue(QByteArrayView octets);
QByteArray CleIniEcrite(const QString& cle);

// The text of the value that Octets spell (what stands after "=", up to
// the end of its line or a ";" outside quotes, which begins a comment):
// - a comma outside quotes, which QSettings reads as a list of values, is
//   part of the text, as it was typed ("2,5");
// - @ByteArray(...) and @String(...) give the text they hold, @@... the
//   text "@...";
// - @Invalid() gives no value at all: the key reads as absent;
// - any other value beginning with "@" (@Variant(...), @Rect(...)...),
//   which no program's text is, gives its text as it stands, which no field
//   of the program accepts.
std::optional<QString> ValeurIniLue(QByteArrayView octets);
// What ValeurIniLue reads as Valeur, as QSettings writes a text.
QByteArray ValeurIniEcrite(const QString& valeur);

} // namespace pelmora
