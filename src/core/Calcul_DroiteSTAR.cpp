#include "core/Calcul_DroiteSTAR.h"

#include "core/Nombres.h"
#include "core/ReductionEquatoriale.h"

namespace pelmora {

ResultatReduction Calcul_DroiteSTAR(const Visee& visee, const TableMessages& msg,
                                    const CatalogueEtoiles& catalogue)
{
    ResultatReduction r;
    const std::optional<int> index = catalogue.indexDuNom(visee.etoile);
    const std::optional<DebutReduction> debut =
        commenceReductionEquatoriale(visee, msg, !visee.etoile.isEmpty() && index.has_value(), r);
    if (!debut)
        return r;
    const DateVisee date{LitNombreSimple(visee.jour), LitNombreSimple(visee.mois), LitNombreSimple(visee.annee)};
    const std::optional<PositionEquatoriale> place = catalogue.CoordEtoile(*index, true, date);
    if (!place) {
        r.message = messageAstreAChoisir();
        return r;
    }
    const double ho = hauteurObserveeEquatoriale(debut->reglages, visee, msg, r, 0.0);  // no parallax for a star
    r.lignesDetail[2] = msg.MSG(16) + QStringLiteral("0.0'");
    // A mean place: mean sidereal time.
    termineReductionEquatoriale(r, msg, visee, debut->instant, place->ascensionDroiteDeg, place->declinaisonDeg, ho,
                                0.0);
    return r;
}

} // namespace pelmora
