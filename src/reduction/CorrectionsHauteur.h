#pragma once
// The altitude-correction chain of a sextant sight: from the sextant reading
// Hs to the observed altitude Ho.
//
// Sea horizon (Horizon::Normal), in this order and with this arithmetic:
//     Ho = Hs − dip − R + P + collimation / 60 + SD
// where the refraction R and the parallax in altitude P are taken at Hs as
// read (before dip and index correction).
//
// Artificial horizon (Horizon::Artificiel): the sextant measures the angle
// between the body and its reflection, twice the apparent altitude. So
//     Ha = (Hs + collimation / 60) / 2,   Ho = Ha − R(Ha) + P(Ha) + SD
// with no dip and the full semi-diameter of the limb brought into contact.
//
// Every angle is in degrees unless its name says otherwise; sines and
// cosines take degrees × kDegEnRad (0.017453292, core/Constantes.h, the
// factor the sight reductions use throughout). The chain is written once for the two
// precisions the reductions work in: single for the Sun, double for the
// Moon, the planets and the stars.
//
// Refraction: Bennett's formula for the apparent altitude, with Sæmundsson's
// small correction term (Meeus, Astronomical Algorithms, 2nd ed., 1998,
// ch. 16, eq. 16.4 and the note after it): 0.06 × sin(14.7 R′ + 13°).
// Dip: 0.0321° × √(eye in metres), i.e. 1.926′ × √h, with no allowance for
// terrestrial refraction.
#include "core/Constantes.h"
#include "core/Visee.h"

#include <cmath>

namespace pelmora {

// Sun's mean horizontal parallax, minutes of arc.
inline constexpr double ParallaxeHorizontaleSoleilMinArc = 0.147;
// Sun's mean semi-diameter, degrees.
inline constexpr double DemiDiametreSoleilDeg = 0.26666;
// Dip of the sea horizon, degrees per square root of a metre.
inline constexpr double DepressionDegParRacineM = 0.0321;

// Dip of the sea horizon for a height of eye in metres; 0 for a negative
// height (no square root).
template <typename T>
T depressionHorizonDeg(T hauteurOeilM)
{
    if (!(hauteurOeilM >= T(0)))
        return T(0);
    return static_cast<T>(DepressionDegParRacineM * std::sqrt(static_cast<double>(hauteurOeilM)));
}

// Astronomical refraction, degrees, for an apparent altitude in degrees.
// Each step is computed in double precision; the argument, R′ (minutes)
// and R are each held in T.
template <typename T>
T refractionDeg(T hauteurApparenteDeg)
{
    const double h = hauteurApparenteDeg;
    const T argument = static_cast<T>(h + 7.31 / (h + 4.4));
    const T rPrimeMinArc = static_cast<T>(1.0 / std::tan(static_cast<double>(argument) * kDegEnRad));
    const T r = static_cast<T>(
        (rPrimeMinArc - 0.06 * std::sin((14.7 * rPrimeMinArc + 13) * kDegEnRad)) / 60);
    return r;
}

// Parallax in altitude, degrees, for a horizontal parallax in minutes of arc.
template <typename T>
T parallaxeHauteurDeg(T hauteurDeg, double parallaxeHorizontaleMinArc)
{
    return static_cast<T>(parallaxeHorizontaleMinArc * std::cos(static_cast<double>(hauteurDeg) * kDegEnRad) / 60);
}

// Semi-diameter correction, degrees: subtracted for the upper limb, added
// for the lower limb, nothing for the centre or no limb.
template <typename T>
T demiDiametreSelonBordDeg(Bord bord, T demiDiametreDeg)
{
    if (bord == Bord::Superieur)
        return -demiDiametreDeg;
    if (bord == Bord::Inferieur)
        return demiDiametreDeg;
    return T(0);
}

// The corrections of one sight, each in degrees, as the detail lines show them.
template <typename T>
struct CorrectionsHauteur {
    T depressionDeg = 0;    // dip of the height of eye (shown even with an artificial horizon)
    T refractionDeg = 0;
    T parallaxeDeg = 0;
    T demiDiametreDeg = 0;  // signed by limb
    T hauteurObserveeDeg = 0; // Ho
};

// Runs the chain. parallaxeHorizontaleMinArc is 0.147 for the Sun, the
// planet's own (from its distance) for a planet, and 0 for a body whose
// parallax is already in its computed altitude (the Moon) or negligible (the
// stars); demiDiametreDeg is the body's semi-diameter (0 for planets and
// stars).
template <typename T>
CorrectionsHauteur<T> corrigeHauteur(T hsDeg, T hauteurOeilM, T collimationMinArc, Horizon horizon,
                                     Bord bord, double parallaxeHorizontaleMinArc, T demiDiametreDeg)
{
    CorrectionsHauteur<T> c;
    c.depressionDeg = depressionHorizonDeg<T>(hauteurOeilM);
    c.demiDiametreDeg = demiDiametreSelonBordDeg<T>(bord, demiDiametreDeg);
    if (horizon == Horizon::Normal) {
        c.refractionDeg = refractionDeg<T>(hsDeg);
        c.parallaxeDeg = parallaxeHauteurDeg<T>(hsDeg, parallaxeHorizontaleMinArc);
        c.hauteurObserveeDeg = hsDeg - c.depressionDeg - c.refractionDeg + c.parallaxeDeg
            + collimationMinArc / T(60) + c.demiDiametreDeg;
    } else {
        const T apparenteDeg = (hsDeg + collimationMinArc / T(60)) / T(2);
        c.refractionDeg = refractionDeg<T>(apparenteDeg);
        c.parallaxeDeg = parallaxeHauteurDeg<T>(apparenteDeg, parallaxeHorizontaleMinArc);
        c.hauteurObserveeDeg = apparenteDeg - c.refractionDeg + c.parallaxeDeg + c.demiDiametreDeg;
    }
    return c;
}

} // namespace pelmora
