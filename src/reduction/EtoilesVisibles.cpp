#include "reduction/EtoilesVisibles.h"

#include "core/TempsSideral.h"

namespace pelmora {

ListeVisible ListeEtoilesVisibles(const Visee& visee, const CatalogueEtoiles& catalogue)
{
    ListeVisible liste;
    if (!visee.instant) {
        liste.refus = Refus{ChampVisee::Jour, MotifRefus::DateImpossible};
        return liste;
    }
    for (int i = 1; i <= NombreEtoiles; ++i) {
        if (!catalogue.etoileNavigation(i))
            continue;
        const std::optional<PositionEquatoriale> place = catalogue.CoordEtoile(i, false);
        if (!place)
            continue;
        const PositionHorizontale h = HauteurAzimut(*visee.instant, place->ascensionDroiteDeg, place->declinaisonDeg,
                                                    visee.latEstimeeDeg, -double(visee.lonEstimeeDeg));
        if (static_cast<float>(h.hauteurDeg) > 0)
            liste.noms.append(catalogue.fiche(i).nom);
    }
    return liste;
}

} // namespace pelmora
