#pragma once
// What the sky view asks of the computations: the star catalogue, the
// altitude-azimuth routine, the live Sun and Moon positions and the planets'
// places. Injected, so that the sky map can be built on a frozen clock or on
// places made up for a test; SourceCielProgramme is the program's.
//
// Units: degrees; latitudes North positive; the live positions take the
// West-positive longitude of the estimated position, HauteurAzimut an
// East-positive one. Instants in UT to the whole second.
#include "stars/Etoiles.h"
#include "reduction/PositionsDirectes.h"
#include "core/TempsSideral.h"
#include "platform/Horloge.h"

#include <QString>
#include <optional>

namespace pelmora {

class SourceCiel {
public:
    virtual ~SourceCiel() = default;

    // Catalogue entry i, 1 to 246: its name (empty for entries 157 to 246)
    // and its five-character Bayer field.
    virtual QString NomEtoile(int index) const = 0;
    virtual QString Bayer(int index) const = 0;
    // True for the 26 navigation stars, the stars a sight may be taken of.
    virtual bool EtoileNavigation(int index) const = 0;
    // The star's place carried from J2000.0 to the date of the instant
    // (proper motion and precession), as the star sight reduction takes it.
    virtual std::optional<PositionEquatoriale> CoordEtoile(int index, const DateHeureTu& instant) const = 0;

    virtual PositionHorizontale HauteurAzimut(const DateHeureTu& instant, double adDeg, double decDeg,
                                              double latDeg, double lonEstDeg) const = 0;

    // The Sun and the Moon now, seen from the place: azimuth, altitude,
    // declination and right ascension (the Sun's in (-90, 270) as its theory
    // gives it).
    virtual PositionDirecte PosSoleil(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg) const = 0;
    virtual PositionDirecte PosLune(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg) const = 0;

    // Planet 0 Venus, 1 Mars, 2 Jupiter, 3 Saturne now, seen from the place
    // (its apparent place of date); nothing when it cannot be computed.
    virtual std::optional<PositionDirecte> PosPlanete(const Horloge& horloge, float latitudeDeg,
                                                      float longitudeOuestDeg, int indexPlanete) const = 0;
};

} // namespace pelmora
