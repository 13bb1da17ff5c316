#pragma once
// The Greek letter of a Bayer designation. The catalogue writes it as the
// Latin letter that the Symbol font draws as that Greek letter; the window
// shows the Unicode Greek letter instead of relying on the font.
#include <QChar>
#include <QString>

namespace pelmora {

// The Greek letter the Symbol font shows for Lettre ("a" alpha, "b" beta,
// "g" gamma, "q" theta, "c" chi, "j" phi symbol, "v" pi symbol ...); a
// character that has no Greek letter in the font comes back as it is.
QString LettreGrecque(QChar lettre);

} // namespace pelmora
