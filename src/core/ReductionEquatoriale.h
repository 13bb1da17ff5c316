#pragma once
// What the planet and star reductions share: the sight instant formed from
// the date and UT fields, the observed altitude without semi-diameter, and
// the reduction of a right ascension and declination to
// Zn, Hc and the intercept through HauteurAzimut.
#include "core/ReductionCommune.h"
#include "core/TempsSideral.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"

#include <optional>

namespace pelmora {

// The sight instant: day, month and year from TDate(0..2), hour, minute and
// second from Text3 to Text5, each read with the plain reading and taken to
// the whole unit. Empty when they form no calendar date and time of day
// (the 31st of a 30-day month, a day or month of 0, hour 24...).
std::optional<DateHeure> instantVisee(const Visee& visee);

// The refusal of an impossible sight instant.
QString messageDateImpossible(const TableMessages& msg);

// The opening of a planet or star reduction: the body must be chosen
// (astreChoisi, else "sélectionnez un astre dans la liste"), the sextant
// settings read (litReglages) and the instant formed (instantVisee). Empty
// when no line can come of the sight; resultat then says why.
struct DebutReduction {
    ReglagesLus reglages;
    DateHeure instant;
};
std::optional<DebutReduction> commenceReductionEquatoriale(const Visee& visee, const TableMessages& msg,
                                                           bool astreChoisi, ResultatReduction& resultat);

// The text a reduction shows when no body is chosen in its list.
QString messageAstreAChoisir();

// Lines 0, 1 and 3 (dip, refraction, Ho) and Ho, in double precision, with
// no semi-diameter. The parallax in altitude of a body of equatorial
// horizontal parallax parallaxeHorizontaleMinArc (minutes of arc: a planet's
// from its distance, 0 for a star) is HP cos h, added after the refraction
// at the altitude the refraction is taken at, as for the Sun.
double hauteurObserveeEquatoriale(const ReglagesLus& reglages, const Visee& visee, const TableMessages& msg,
                                  ResultatReduction& resultat, double parallaxeHorizontaleMinArc);

// Hc and Zn of the body of right ascension adDeg and declination decDeg for
// the estimated position at the instant, then lines 6 (MSG 33 and the right
// ascension in hours), 7 (MSG 18 and the declination), 5 (MSG 34), the
// intercept 60 (Ho − Hc) and the closing texts. equationDesEquinoxesDeg: 0
// for a mean place (a star), Delta psi cos epsilon for an apparent place (a
// planet), see HauteurAzimut.
void termineReductionEquatoriale(ResultatReduction& resultat, const TableMessages& msg, const Visee& visee,
                                 const DateHeure& instant, double adDeg, double decDeg, double hoDeg,
                                 double equationDesEquinoxesDeg);

} // namespace pelmora
