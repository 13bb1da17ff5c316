#pragma once
// What the planet and star reductions share: the opening (a body chosen,
// the sextant settings, the calendar instant), the observed altitude
// without parallax or semi-diameter, and the reduction of a right ascension
// and declination to Zn, Hc and the intercept through HauteurAzimut.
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

// Dip, refraction and Ho in double precision, with no parallax and no
// semi-diameter (negligible for the planets and stars): into the result,
// and Ho returned.
double hauteurObserveeSansParallaxe(const Visee& visee, ResultatReduction& resultat);

// Hc and Zn of the body of right ascension adDeg and declination decDeg for
// the estimated position at the instant (HauteurAzimut), the intercept
// 60 (Ho - Hc), and the line. The declination kept is the one carried to
// the altitude (in radians with pi to twelve decimals, back to degrees by
// kDegEnRad).
void termineReductionEquatoriale(ResultatReduction& resultat, const Visee& visee, TypeAstre type, int indexAstre,
                                 const DateHeureTu& instant, double adDeg, double decDeg, double hoDeg);

} // namespace pelmora
