#include "reduction/ReductionCommune.h"

#include "core/Angles.h"

namespace pelmora {

ResultatReduction sansDroite(const Refus& refus, bool sextantLu)
{
    ResultatReduction resultat;
    resultat.refus = refus;
    resultat.sextantLu = sextantLu;
    return resultat;
}

void termineReduction(ResultatReduction& resultat, const Visee& visee, TypeAstre type, int indexAstre, float znDeg,
                      double hcDeg, float interceptMilles)
{
    DroiteHauteur& d = resultat.droite;
    d.existe = true;
    d.latEstimeeDeg = visee.latEstimeeDeg;
    d.lonEstimeeDeg = visee.lonEstimeeDeg;
    // The body's azimuth as the theories give it may be a full turn (the
    // Sun seen from the pole gives 360): the line's Zn lies in [0, 360).
    d.ZnDeg = ramene0a360(znDeg);
    d.InterceptMilles = interceptMilles;
    d.type = type;
    d.indexAstre = indexAstre;
    d.instant = visee.lue;
    resultat.hauteurCalculeeDeg = hcDeg;
    resultat.sousHorizon = hcDeg < HauteurCalculeeMinDeg;
    resultat.refus.reset();
}

} // namespace pelmora
