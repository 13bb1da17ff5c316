#pragma once
// Calcul_DroiteSTAR: reduction of a star sight to a line of position.
//
// Given : the sight read (star chosen by its name in the catalogue list,
//         empty when none; the date fields as read and the calendar instant;
//         the estimated position; sextant reading, height of eye, index
//         correction, horizon) and the star catalogue.
// Returns: the line (Zn; Intercept, nautical miles, positive toward the
//         star; the star's catalogue entry) and the numbers of the detail
//         lines: dip, refraction, Ho, Hc, right ascension and declination.
//         DetailsEtoile (TextesReduction.h) writes them out. No line when no
//         star is chosen (AstreAChoisir), the reading is 0, a setting is
//         unreadable or the date and time form no calendar instant
//         (DateImpossible).
// Method : the catalogue's J2000.0 mean place carried to 0 h UT of the sight
//          date by proper motion and annual precession (CoordEtoile), Hc
//          and Zn by HauteurAzimut, the correction chain without parallax or
//          semi-diameter. No nutation or aberration: the place is a mean
//          place, good to about 0.5' against the almanac's apparent place.
#include "stars/Etoiles.h"
#include "core/ResultatReduction.h"
#include "core/Visee.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSTAR(const Visee& visee, const CatalogueEtoiles& catalogue);

} // namespace pelmora
