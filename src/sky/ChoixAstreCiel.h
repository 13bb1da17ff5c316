#pragma once
// Choosing the sight's body on the sky map: a click on the Sun's or the
// Moon's picture, on a planet's label or on the label of a navigation star
// (green) makes that body the body of the sight in the main window, and
// shows the main window.
#include "sky/CarteCiel.h"
#include "sky/FenetreVisee.h"
#include "lang/TableMessages.h"

#include <QString>

namespace pelmora {

// The Sun (k = 0) or the Moon (k = 1): body type k, the panel prepared.
void SOL_Click(FenetreVisee& visee);
void Lune_Click(FenetreVisee& visee);

// A planet by its label's caption: body type planets, the planet chosen in
// the main window's list (its live position computed) before the panel is
// prepared.
void LaP_Click(FenetreVisee& visee, const QString& legende);

// Message-table entry of a navigation star the main window cannot take
// ("%1" the star's name); a built-in French text stands in while it is empty.
inline constexpr int MsgEtoileRefusee = 90;
QString texteEtoileRefusee(const TableMessages& msg, const QString& nom);

// What became of a star's label clicked.
enum class ChoixEtoile {
    Aucun,         // not a navigation star (or no caption): nothing happens
    Visible,       // chosen in the list of the stars visible at the sight's instant
    Catalogue,     // below the horizon at the sight's instant: chosen in the whole catalogue
    Impossible,    // the main window's list does not hold it (the message says so)
};

// A navigation star, catalogue entry `index`: body type stars, the panel
// prepared (the visible stars listed anew for the sight's instant), then
// the star chosen by its catalogue name among them; a star not among them
// is chosen in the list of all stars (the "Visible" box unticked). The main
// window is shown in every case but Aucun.
ChoixEtoile Laet_Click(FenetreVisee& visee, const EtoileCiel& etoile, int index);

} // namespace pelmora
