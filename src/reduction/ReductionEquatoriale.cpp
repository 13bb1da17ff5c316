#include "reduction/ReductionEquatoriale.h"

#include "core/Constantes.h"
#include "core/LectureVisee.h"
#include "core/TempsSideral.h"
#include "reduction/CorrectionsHauteur.h"
#include "reduction/ReductionCommune.h"

namespace pelmora {

DebutReduction commenceReductionEquatoriale(const Visee& visee, bool astreChoisi)
{
    DebutReduction debut;
    if (!astreChoisi) {
        debut.resultat = sansDroite({ChampVisee::Astre, MotifRefus::AstreAChoisir}, false);
        return debut;
    }
    if (const std::optional<Refus> refus = refusSextant(visee)) {
        debut.resultat = sansDroite(*refus, true);
        return debut;
    }
    if (!visee.instant) {
        debut.resultat = sansDroite({ChampVisee::Jour, MotifRefus::DateImpossible}, true);
        return debut;
    }
    debut.instant = visee.instant;
    debut.resultat.sextantLu = true;
    return debut;
}

double hauteurObserveeEquatoriale(const Visee& visee, ResultatReduction& resultat,
                                  double parallaxeHorizontaleMinArc)
{
    const CorrectionsHauteur<double> c =
        corrigeHauteur<double>(visee.hsDeg, *visee.hauteurOeilM, *visee.collimationMinArc, visee.horizon,
                               Bord::Centre, parallaxeHorizontaleMinArc, 0.0);
    resultat.depressionDeg = c.depressionDeg;
    resultat.refractionDeg = c.refractionDeg;
    resultat.parallaxeDeg = c.parallaxeDeg;
    resultat.hauteurObserveeDeg = c.hauteurObserveeDeg;
    return c.hauteurObserveeDeg;
}

void termineReductionEquatoriale(ResultatReduction& resultat, const Visee& visee, TypeAstre type, int indexAstre,
                                 const DateHeureTu& instant, double adDeg, double decDeg, double hoDeg,
                                 double equationDesEquinoxesDeg)
{
    const PositionHorizontale position = HauteurAzimut(instant, adDeg, decDeg, visee.latEstimeeDeg,
                                                       -double(visee.lonEstimeeDeg), equationDesEquinoxesDeg);
    const float zn = position.azimutDeg;
    const float hc = static_cast<float>(position.hauteurDeg);
    resultat.ascensionDroiteDeg = adDeg;
    resultat.declinaisonDeg = position.declinaisonRad / kDegEnRad;
    const float intercept = static_cast<float>(60 * (hoDeg - hc));
    termineReduction(resultat, visee, type, indexAstre, zn, hc, intercept);
}

} // namespace pelmora
