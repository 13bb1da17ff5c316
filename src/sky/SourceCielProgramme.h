#pragma once
// The sky view's computations as the program runs them: the built-in
// catalogue, HauteurAzimut, the live Sun and Moon positions and the planet
// pipeline (VSOP87D).
#include "sky/SourceCiel.h"

#include <memory>

namespace pelmora {

class SourceCielProgramme final : public SourceCiel {
public:
    explicit SourceCielProgramme(std::shared_ptr<const CatalogueEtoiles> catalogue);

    QString NomEtoile(int index) const override;
    QString Bayer(int index) const override;
    bool EtoileNavigation(int index) const override;
    std::optional<PositionEquatoriale> CoordEtoile(int index, const DateHeureTu& instant) const override;
    PositionHorizontale HauteurAzimut(const DateHeureTu& instant, double adDeg, double decDeg, double latDeg,
                                      double lonEstDeg) const override;
    PositionDirecte PosSoleil(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg) const override;
    PositionDirecte PosLune(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg) const override;
    std::optional<PositionDirecte> PosPlanete(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                              int indexPlanete) const override;

private:
    std::shared_ptr<const CatalogueEtoiles> catalogue_;
};

} // namespace pelmora
