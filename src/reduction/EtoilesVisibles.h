#pragma once
// ListeEtoilesVisibles: the navigation stars above the horizon at the time
// of the sight, for the list of visible stars.
//
// Given : the sight's date and UT fields (plain reading, whole units) and
//         the estimated position (degrees, North and West positive), the
//         star catalogue and the message table.
// Returns: the names of the 26 navigation stars whose computed altitude is
//         strictly positive, in catalogue order (alphabetical); the other 220
//         catalogue entries are never offered. No list, with a message, when
//         the date and time form no calendar instant. The window sounds its
//         beep once the list is filled, whatever it holds.
// Method : the catalogued J2000.0 place of each star (no precession, about
//          0.3° off in 2025), HauteurAzimut for the instant; a star within a
//          few tenths of a degree of the horizon may be listed or not.
#include "stars/Etoiles.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <QStringList>

namespace pelmora {

struct ListeVisible {
    bool calculee = false;   // false: the date or time is impossible (see message)
    QStringList noms;        // Combo8, in catalogue order
    QString message;
};

ListeVisible ListeEtoilesVisibles(const Visee& visee, const CatalogueEtoiles& catalogue, const TableMessages& msg);

} // namespace pelmora
