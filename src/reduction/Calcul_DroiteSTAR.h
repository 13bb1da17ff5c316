#pragma once
// Calcul_DroiteSTAR: reduction of a star sight to a line of position.
//
// Given : the sight (star chosen by its name in the catalogue list, empty
//         when none; date and UT fields; the estimated position; sextant
//         fields, height of eye, index correction, horizon), the message
//         table and the star catalogue.
// Returns: Zn, Hc, Intercept (nautical miles, positive toward the star),
//         detail lines 0 to 7 (dip, refraction, "0.0'", Ho, Hc, MSG 34,
//         right ascension, declination), the tooltip, the two boxes and
//         Text25; Text10 and Text11 are left as typed. No line, with a
//         message, when no star is chosen, the settings are unreadable or the
//         date and time form no calendar instant; no line and no message
//         for a reading of 0.
// Method : the catalogue's J2000.0 mean place carried to 0 h UT of the sight
//          date by proper motion and annual precession (CoordEtoile), Hc
//          and Zn by HauteurAzimut, the correction chain without parallax or
//          semi-diameter. No nutation or aberration: the place is a mean
//          place, good to about 0.5' against the almanac's apparent place.
#include "stars/Etoiles.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSTAR(const Visee& visee, const TableMessages& msg,
                                    const CatalogueEtoiles& catalogue);

} // namespace pelmora
