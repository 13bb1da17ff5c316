// The Moon's topocentric place, altitude and azimuth for the observer.
#include "moon/HauteurAzimutLune.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/Nombres.h"
#include "core/TempsSideral.h"
#include "moon/AnglesLune.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelmora {

// The routine turns degrees into radians two ways: pi / 180 with pi to twelve
// decimals (kRadParDegPiDouze) for the observer and the sidereal time, the
// nine-decimal kDegEnRad for everything else.

HauteurAzimutLuneResultat HauteurAzimutLune(const PositionLune& lune, float latitudeDeg,
                                            float longitudeEstDeg)
{
    HauteurAzimutLuneResultat r;

    // Local apparent sidereal time (Meeus eq. 12.4, the equation of the
    // equinoxes, since the Moon's longitude includes the nutation, and the
    // East longitude), [0, 360]. A whole number of turns above 0 ends on 360,
    // as repeated subtraction would leave it.
    const double theta = ramene0a360Inclus(280.46061837 + 360.98564736629 * (lune.jjTu - kJourJulienJ2000)
                                           + 0.000387933 * lune.t2Siecles - lune.t3Siecles / 38710000
                                           + longitudeEstDeg
                                           + equationDesEquinoxesDeg(lune.nutationLongitudeSecArc / 3600,
                                                                     lune.epsilonRad));
    r.tempsSideralLocalDeg = theta;

    r.demiDiametreLuneMinArc = static_cast<float>(0.2725 * lune.parallaxeRad / kDegEnRad * 60);

    // Geocentric equatorial rectangular coordinates in Earth radii.
    const double rayon = 1 / std::sin(lune.parallaxeRad);
    const double x = rayon * std::cos(lune.lambdaRad) * std::cos(lune.betaRad);
    const double y = rayon * std::sin(lune.lambdaRad) * std::cos(lune.betaRad);
    const double z = rayon * std::sin(lune.betaRad);
    const double X = x;
    const double Y = y * std::cos(lune.epsilonRad) - z * std::sin(lune.epsilonRad);
    const double Z = y * std::sin(lune.epsilonRad) + z * std::cos(lune.epsilonRad);

    // The observer on a spherical Earth of radius 1.
    const double phi = latitudeDeg * kRadParDegPiDouze;
    const double thetaRad = ramene0a2PiDouze(static_cast<float>(theta * kRadParDegPiDouze));
    const double Xp = X - std::cos(phi) * std::cos(thetaRad);
    const double Yp = Y - std::cos(phi) * std::sin(thetaRad);
    const double Zp = Z - std::sin(phi);

    const double alphaDeg = ArcTan2(Yp, Xp) / kDegEnRad;
    r.declinaisonDeg = std::atan(Zp / std::sqrt(Xp * Xp + Yp * Yp)) / kDegEnRad;
    r.ascensionDroiteH = alphaDeg / 15;

    double h = ArrondiChiffresSignificatifs(theta - r.ascensionDroiteH * 15);
    // The hour angle is held to 15 significant digits at each turn added or
    // taken away, as the routine has always held it (not a plain wrap).
    while (h < 0 || h > 360)
        h = ArrondiChiffresSignificatifs(h < 0 ? h + 360 : h - 360);
    r.angleHoraireLocalDeg = h;

    const double k = kDegEnRad;
    const double lat = latitudeDeg;
    const double hc = ASin(std::sin(lat * k) * std::sin(r.declinaisonDeg * k)
                             + std::cos(lat * k) * std::cos(r.declinaisonDeg * k) * std::cos(h * k))
                      / k;
    // The azimuth cosine is clamped to [-1, 1] by ACos: on the meridian the
    // azimuth is 0 or 180, never a sentinel. At the zenith (or a pole) no
    // azimuth is defined and 0 is given.
    const double cosZ = (std::sin(r.declinaisonDeg * k) - std::sin(lat * k) * std::sin(hc * k))
                        / (std::cos(lat * k) * std::cos(hc * k));
    const double z0 = std::isnan(cosZ) ? 0.0 : ACos(cosZ) / k;
    float zn = static_cast<float>(std::sin(h * k) < 0 ? z0 : 360 - z0);
    if (zn >= 360.0f)
        zn -= 360.0f;
    r.hauteurDeg = hc;
    r.HcLuneDeg = static_cast<float>(hc);
    r.ZnLuneDeg = zn;
    return r;
}

} // namespace pelmora
