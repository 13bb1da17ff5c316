#pragma once
// ListeEtoilesVisibles: the navigation stars above the horizon at the time
// of the sight, for the list of visible stars.
//
// Given : the sight read (its calendar instant and the estimated position,
//         degrees, North and West positive) and the star catalogue.
// Returns: the names of the 26 navigation stars whose computed altitude is
//         strictly positive, in catalogue order (alphabetical); the other 220
//         catalogue entries are never offered. No list, with the refusal
//         DateImpossible, when the date and time form no calendar instant.
//         The window sounds its
//         beep once the list is filled, whatever it holds.
// Method : the catalogued J2000.0 place of each star (no precession, about
//          0.3° off in 2025), HauteurAzimut for the instant; a star within a
//          few tenths of a degree of the horizon may be listed or not.
#include "stars/Etoiles.h"
#include "core/Visee.h"

#include <QStringList>
#include <optional>

namespace pelmora {

struct ListeVisible {
    std::optional<Refus> refus;   // set when the date or time is impossible
    QStringList noms;             // in catalogue order
};

ListeVisible ListeEtoilesVisibles(const Visee& visee, const CatalogueEtoiles& catalogue);

} // namespace pelmora
