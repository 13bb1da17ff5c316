#include "core/Calcul_DroiteSTAR.h"

#include "core/Nombres.h"
#include "core/ReductionEquatoriale.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSTAR(const Visee& visee, const TableMessages& msg,
                                    const CatalogueEtoiles& catalogue)
{
    ResultatReduction r;
    const std::optional<int> index = catalogue.indexDuNom(visee.etoile);
    if (visee.etoile.isEmpty() || !index) {
        r.message = messageAstreAChoisir();
        return r;
    }
    const std::optional<ReglagesLus> reglages = litReglages(visee, msg, r);
    if (!reglages)
        return r;
    const std::optional<DateHeure> instant = instantVisee(visee);
    if (!instant) {
        r.message = messageDateImpossible(msg);
        return r;
    }
    const DateVisee date{LitNombreSimple(visee.jour), LitNombreSimple(visee.mois), LitNombreSimple(visee.annee)};
    const std::optional<PositionEquatoriale> place = catalogue.CoordEtoile(*index, true, date);
    if (!place) {
        r.message = messageAstreAChoisir();
        return r;
    }
    const double ho = hauteurObserveeSansParallaxe(*reglages, visee, msg, r);
    r.lignesDetail[2] = msg.MSG(16) + QStringLiteral("0.0'");
    termineReductionEquatoriale(r, msg, visee, *instant, place->ascensionDroiteDeg, place->declinaisonDeg, ho);
    return r;
}

} // namespace pelmora
