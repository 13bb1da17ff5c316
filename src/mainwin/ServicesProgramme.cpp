#include "mainwin/ServicesProgramme.h"

#include <cmath>
#include <limits>

#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "stars/Etoiles.h"
#include "sun/Soleil.h"
#include "core/JourJulien.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "sky/SourceCielProgramme.h"

namespace pelmora {

namespace {

bool Fini(const Visee& v)
{
    const DateHeureLue& l = v.lue;
    for (double x : {l.jour, l.mois, l.annee, l.heure, l.minute, l.seconde, double(v.latEstimeeDeg),
                     double(v.lonEstimeeDeg)})
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

std::optional<float> HauteurSoleilPourBord(const Visee& v)
{
    // The year taken to the nearest whole number, as the Sun theory wants it.
    const double annee = std::round(v.lue.annee);
    if (!Fini(v) || std::fabs(annee) > std::numeric_limits<short>::max())
        return std::nullopt;
    const ResultatSoleil soleil = CalculSoleil(v.lue.jour, v.lue.mois, static_cast<short>(annee), v.heureViseeH,
                                               v.latEstimeeDeg, v.lonEstimeeDeg);
    const auto hauteur = static_cast<float>(soleil.hauteurDeg);
    return std::isfinite(hauteur) ? std::optional<float>(hauteur) : std::nullopt;
}

std::optional<float> HauteurLunePourBord(const Visee& v)
{
    if (!Fini(v))
        return std::nullopt;
    // The month itself: the Moon's Julian day shifts January and February.
    const HauteurAzimutLuneResultat lune =
        HauteurAzimutLune(CalculLune(JourJulienLune(v.lue)), v.latEstimeeDeg, -v.lonEstimeeDeg);
    return std::isfinite(lune.HcLuneDeg) ? std::optional<float>(lune.HcLuneDeg) : std::nullopt;
}

ServicesDonnees ServicesProgramme()
{
    auto catalogue = std::make_shared<const CatalogueEtoiles>();
    ServicesDonnees s;
    s.Calcul_DroiteSOL = [](const Visee& v) { return pelmora::Calcul_DroiteSOL(v); };
    s.Calcul_DroiteLUN = [](const Visee& v) { return pelmora::Calcul_DroiteLUN(v); };
    s.Calcul_DroitePLA = [](const Visee& v) { return pelmora::Calcul_DroitePLA(v); };
    s.Calcul_DroiteSTAR = [catalogue](const Visee& v) { return pelmora::Calcul_DroiteSTAR(v, *catalogue); };
    s.InitEtoiles = [catalogue] {
        std::vector<EntreeCatalogue> entrees;
        entrees.reserve(NombreEtoiles);
        for (int i = 1; i <= NombreEtoiles; ++i)
            entrees.push_back({catalogue->fiche(i).nom, catalogue->fiche(i).bayer});
        return entrees;
    };
    s.PositionDirecteAstre = [catalogue](const Horloge& horloge, float lat, float lon, const AstreDirect& astre) {
        return PositionAstreChoisi(horloge, lat, lon, astre, *catalogue);
    };
    s.ListeEtoilesVisibles = [catalogue](const Visee& v) { return pelmora::ListeEtoilesVisibles(v, *catalogue); };
    s.HauteurSoleilDeg = HauteurSoleilPourBord;
    s.HauteurLuneDeg = HauteurLunePourBord;
    s.ciel = std::make_shared<SourceCielProgramme>(catalogue);
    return s;
}

} // namespace pelmora
