#pragma once
// What a sight reduction gives back: the line of position, or the refusal
// that says why there is none, and every number on the way, named.
//
// The texts the navigator reads (detail lines, tooltip, result boxes) are
// built from these numbers by the formatter of the body
// (reduction/TextesReduction.h), not by the reduction.
#include "core/DroiteHauteur.h"
#include "core/Visee.h"

#include <optional>

namespace pelmora {

// A computed altitude below this, in degrees, puts the body under the horizon
// at the sight's time and place, beyond what refraction and dip can lift:
// no sextant sees it, so a field is almost surely mistyped.
inline constexpr double HauteurCalculeeMinDeg = -1.0;

struct ResultatReduction {
    DroiteHauteur droite;           // droite.existe false: no line
    std::optional<Refus> refus;     // set when there is no line
    // The reduction read the sextant fields (the planet and star reductions
    // do only once a body is chosen): the seconds field then shows as the
    // reading took it (Visee::texteFraction).
    bool sextantLu = false;
    // A line whose computed altitude is below HauteurCalculeeMinDeg: drawn
    // all the same, with a word to the navigator.
    bool sousHorizon = false;

    // The numbers of a reduction with a line, degrees unless named
    // otherwise; a body leaves at 0 what it has not. Values a reduction
    // holds in single precision are given as held.
    double depressionDeg = 0.0;          // dip of the height of eye
    double refractionDeg = 0.0;
    double parallaxeDeg = 0.0;           // Sun and planets: parallax in altitude
    double parallaxeHorizontaleSecArc = 0.0; // planets: equatorial horizontal parallax HP
    double demiDiametreMinArc = 0.0;     // Moon: semi-diameter seen from the Earth's centre (0.2725 HP)
    double hauteurObserveeDeg = 0.0;     // Ho
    double hauteurCalculeeDeg = 0.0;     // Hc, as the intercept was formed with it
    double declinaisonDeg = 0.0;
    double ascensionDroiteDeg = 0.0;     // planets and stars
    double ascensionDroiteH = 0.0;       // Moon, topocentric, hours
    double angleHoraireLocalDeg = 0.0;   // Sun
    double angleHoraireGreenwichDeg = 0.0; // Sun
    // The height of eye and index correction as the reduction used them.
    double hauteurOeilM = 0.0;
    double collimationMinArc = 0.0;
};

} // namespace pelmora
