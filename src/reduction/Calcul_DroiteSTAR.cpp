#include "reduction/Calcul_DroiteSTAR.h"

#include "reduction/ReductionCommune.h"
#include "reduction/ReductionEquatoriale.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSTAR(const Visee& visee, const CatalogueEtoiles& catalogue)
{
    const std::optional<int> index = catalogue.indexDuNom(visee.etoile);
    const DebutReduction debut = commenceReductionEquatoriale(visee, !visee.etoile.isEmpty() && index.has_value());
    if (!debut.instant)
        return debut.resultat;
    const std::optional<PositionEquatoriale> place = catalogue.CoordEtoile(*index, true, visee.lue);
    if (!place)
        return sansDroite({ChampVisee::Astre, MotifRefus::AstreAChoisir}, true);
    ResultatReduction r = debut.resultat;
    const double ho = hauteurObserveeEquatoriale(visee, r, 0.0);   // no parallax for a star
    // A mean place: mean sidereal time.
    termineReductionEquatoriale(r, visee, TypeAstre::Etoile, *index, *debut.instant, place->ascensionDroiteDeg,
                                place->declinaisonDeg, ho, 0.0);
    return r;
}

} // namespace pelmora
