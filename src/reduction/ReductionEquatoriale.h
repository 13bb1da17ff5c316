#pragma once
// What the planet and star reductions share: the opening (a body chosen,
// the sextant settings, the calendar instant), the observed altitude
// without semi-diameter, and the reduction of a right ascension and
// declination to Zn, Hc and the intercept through HauteurAzimut.
#include "core/DateHeure.h"
#include "core/ResultatReduction.h"
#include "core/Visee.h"

#include <optional>

namespace pelmora {

// The opening of a planet or star reduction, in this order: the body must be
// chosen (astreChoisi, else AstreAChoisir on the list), the sextant read
// (refusSextant), the fields must form a calendar instant (else
// DateImpossible on the day). Returns the instant and the result begun, or
// no instant and the result without a line that says why.
struct DebutReduction {
    std::optional<DateHeureTu> instant;
    ResultatReduction resultat;
};
DebutReduction commenceReductionEquatoriale(const Visee& visee, bool astreChoisi);

// Dip, refraction, the parallax in altitude and Ho in double precision,
// with no semi-diameter (negligible for the planets and stars): into the
// result, and Ho returned. The parallax in altitude of a body of equatorial
// horizontal parallax parallaxeHorizontaleMinArc (minutes of arc: a planet's
// from its distance, 0 for a star) is HP cos h, added after the refraction
// at the altitude the refraction is taken at, as for the Sun.
double hauteurObserveeEquatoriale(const Visee& visee, ResultatReduction& resultat,
                                  double parallaxeHorizontaleMinArc);

// Hc and Zn of the body of right ascension adDeg and declination decDeg for
// the estimated position at the instant (HauteurAzimut), the intercept
// 60 (Ho - Hc), and the line. The declination kept is the one carried to
// the altitude (in radians with pi to twelve decimals, back to degrees by
// kDegEnRad). equationDesEquinoxesDeg: 0 for a mean place (a star), Delta
// psi cos epsilon for an apparent place (a planet), see HauteurAzimut.
void termineReductionEquatoriale(ResultatReduction& resultat, const Visee& visee, TypeAstre type, int indexAstre,
                                 const DateHeureTu& instant, double adDeg, double decDeg, double hoDeg,
                                 double equationDesEquinoxesDeg);

} // namespace pelmora
