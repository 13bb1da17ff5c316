#include "sky/SourceCielProgramme.h"

#include "core/Calcul_DroitePLA.h"
#include "planets/EphemPlanete.h"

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

std::optional<PositionEquatoriale> SourceCielProgramme::CoordEtoile(int index, const DateHeure& instant) const
{
    return catalogue_->CoordEtoile(index, true, DateVisee{double(instant.jour), double(instant.mois),
                                                          double(instant.annee)});
}

PositionHorizontale SourceCielProgramme::HauteurAzimut(const DateHeure& instant, double adDeg, double decDeg,
                                                       double latDeg, double lonEstDeg) const
{
    return pelmora::HauteurAzimut(instant, adDeg, decDeg, latDeg, lonEstDeg);
}

PositionDirecte SourceCielProgramme::PosSoleil(const Horloge& horloge, float latitudeDeg,
                                               float longitudeOuestDeg) const
{
    return pelmora::PosSoleil(horloge, latitudeDeg, longitudeOuestDeg, msg_);
}

PositionDirecte SourceCielProgramme::PosLune(const Horloge& horloge, float latitudeDeg,
                                             float longitudeOuestDeg) const
{
    return pelmora::PosLune(horloge, latitudeDeg, longitudeOuestDeg, msg_);
}

std::optional<PositionEquatoriale> SourceCielProgramme::PlacePlanete(int indexPlanete,
                                                                     const DateHeure& instant) const
{
    if (indexPlanete < 0 || indexPlanete > 3)
        return std::nullopt;
    const DateHeureTu tu{instant.annee, instant.mois, instant.jour, instant.heure, instant.minute, instant.seconde};
    const auto place = CoordPlanete(NomsPlanetes[indexPlanete], JourJulien(tu, true));
    if (!place)
        return std::nullopt;
    return PositionEquatoriale{place->ascensionDroiteDeg, place->declinaisonDeg};
}

} // namespace pelmora
