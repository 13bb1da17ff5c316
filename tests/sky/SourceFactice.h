#pragma once
// A sky source whose places the test sets: each star, planet, the Sun and
// the Moon stand where the test says, and "HauteurAzimut" reads the right
// ascension as the azimuth and the declination as the altitude, so that a
// place set in degrees is the place on either map. Names, Bayer fields and
// the navigation stars are the program's catalogue's.
#include "stars/Etoiles.h"
#include "sky/SourceCiel.h"

#include <map>

namespace pelmora::test {

class SourceFactice final : public SourceCiel {
public:
    QString NomEtoile(int index) const override { return catalogue.fiche(index).nom; }
    QString Bayer(int index) const override { return catalogue.fiche(index).bayer; }
    bool EtoileNavigation(int index) const override { return catalogue.etoileNavigation(index) != nullptr; }
    // Unset stars stand below the horizon, spread across the map.
    std::optional<PositionEquatoriale> CoordEtoile(int index, const DateHeureTu&) const override
    {
        const auto trouve = etoiles.find(index);
        return trouve != etoiles.end() ? trouve->second : PositionEquatoriale{index * 1.4, -20.0};
    }
    PositionHorizontale HauteurAzimut(const DateHeureTu&, double adDeg, double decDeg, double, double) const override
    {
        PositionHorizontale h;
        h.azimutDeg = static_cast<float>(adDeg);
        h.hauteurDeg = decDeg;
        return h;
    }
    PositionDirecte PosSoleil(const Horloge&, float, float) const override { return soleil; }
    PositionDirecte PosLune(const Horloge&, float, float) const override { return lune; }
    std::optional<PositionDirecte> PosPlanete(const Horloge&, float, float, int indexPlanete) const override
    {
        const std::optional<PositionEquatoriale>& p = planetes[indexPlanete];
        return p ? std::optional<PositionDirecte>(corps(p->ascensionDroiteDeg, p->declinaisonDeg)) : std::nullopt;
    }

    // A body at azimuth = right ascension, altitude = declination.
    static PositionDirecte corps(double azimutDeg, double hauteurDeg)
    {
        PositionDirecte p;
        p.ZnDeg = azimutDeg;
        p.HcDeg = hauteurDeg;
        p.ascensionDroiteDeg = azimutDeg;
        p.declinaisonDeg = hauteurDeg;
        return p;
    }

    CatalogueEtoiles catalogue;
    std::map<int, PositionEquatoriale> etoiles;
    PositionDirecte soleil = corps(100, 20);
    PositionDirecte lune = corps(200, 30);
    std::optional<PositionEquatoriale> planetes[4] = {PositionEquatoriale{90, 45}, PositionEquatoriale{10, 5},
                                                      PositionEquatoriale{300, 60}, PositionEquatoriale{200, -10}};
};

} // namespace pelmora::test
