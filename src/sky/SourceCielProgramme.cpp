#include "sky/SourceCielProgramme.h"


namespace pelmora {

SourceCielProgramme::SourceCielProgramme(std::shared_ptr<const CatalogueEtoiles> catalogue)
    : catalogue_(std::move(catalogue))
{
}

QString SourceCielProgramme::NomEtoile(int index) const
{
    return index >= 1 && index <= NombreEtoiles ? catalogue_->fiche(index).nom : QString();
}

QString SourceCielProgramme::Bayer(int index) const
{
    return index >= 1 && index <= NombreEtoiles ? catalogue_->fiche(index).bayer : QString();
}

bool SourceCielProgramme::EtoileNavigation(int index) const
{
    return index >= 1 && index <= NombreEtoiles && catalogue_->etoileNavigation(index) != nullptr;
}

std::optional<PositionEquatoriale> SourceCielProgramme::CoordEtoile(int index, const DateHeureTu& instant) const
{
    return catalogue_->PlaceDuJour(index, instant);
}

PositionHorizontale SourceCielProgramme::HauteurAzimut(const DateHeureTu& instant, double adDeg, double decDeg,
                                                       double latDeg, double lonEstDeg) const
{
    return pelmora::HauteurAzimut(instant, adDeg, decDeg, latDeg, lonEstDeg);
}

PositionDirecte SourceCielProgramme::PosSoleil(const Horloge& horloge, float latitudeDeg,
                                               float longitudeOuestDeg) const
{
    return pelmora::PosSoleil(horloge, latitudeDeg, longitudeOuestDeg);
}

PositionDirecte SourceCielProgramme::PosLune(const Horloge& horloge, float latitudeDeg,
                                             float longitudeOuestDeg) const
{
    return pelmora::PosLune(horloge, latitudeDeg, longitudeOuestDeg);
}

std::optional<PositionDirecte> SourceCielProgramme::PosPlanete(const Horloge& horloge, float latitudeDeg,
                                                               float longitudeOuestDeg, int indexPlanete) const
{
    return pelmora::PosPlanete(horloge, latitudeDeg, longitudeOuestDeg, indexPlanete);
}

} // namespace pelmora
