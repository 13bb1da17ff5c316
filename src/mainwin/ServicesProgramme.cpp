#include "mainwin/ServicesProgramme.h"

#include <cmath>
#include <limits>

#include "core/Calcul_DroiteLUN.h"
#include "core/Calcul_DroitePLA.h"
#include "core/Calcul_DroiteSOL.h"
#include "core/Calcul_DroiteSTAR.h"
#include "core/Etoiles.h"
#include "core/Soleil.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"
#include "sky/SourceCielProgramme.h"

namespace pelmora {

namespace {

bool Fini(const InstantLieu& il)
{
    for (double v : {il.jour, il.mois, il.annee, il.heure, il.minute, il.seconde, il.latitudeDeg, il.longitudeDeg})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

std::optional<float> HauteurSoleilPourBord(const InstantLieu& il)
{
    // The year taken to the nearest whole number, as the Sun theory wants it.
    const double annee = std::round(il.annee);
    if (!Fini(il) || std::fabs(annee) > std::numeric_limits<short>::max())
        return std::nullopt;
    const ResultatSoleil soleil = CalculSoleil(il.jour, il.mois, static_cast<short>(annee), il.heureViseeH,
                                               static_cast<float>(il.latitudeDeg), static_cast<float>(il.longitudeDeg));
    const auto hauteur = static_cast<float>(soleil.hauteurDeg);
    return std::isfinite(hauteur) ? std::optional<float>(hauteur) : std::nullopt;
}

std::optional<float> HauteurLunePourBord(const InstantLieu& il)
{
    if (!Fini(il))
        return std::nullopt;
    InstantLune instant;
    instant.jour = il.jour;
    instant.mois = il.mois;   // the month itself: the Moon module shifts January and February
    instant.annee = il.annee;
    instant.heure = il.heure;
    instant.minute = il.minute;
    instant.seconde = static_cast<float>(il.seconde);
    const HauteurAzimutLuneResultat lune = HauteurAzimutLune(
        CalculLune(instant), static_cast<float>(il.latitudeDeg), -static_cast<float>(il.longitudeDeg));
    return std::isfinite(lune.HcLuneDeg) ? std::optional<float>(lune.HcLuneDeg) : std::nullopt;
}

ServicesDonnees ServicesProgramme()
{
    auto catalogue = std::make_shared<const CatalogueEtoiles>();
    ServicesDonnees s;
    s.Calcul_DroiteSOL = [](const Visee& v, const TableMessages& msg) { return pelmora::Calcul_DroiteSOL(v, msg); };
    s.Calcul_DroiteLUN = [](const Visee& v, const TableMessages& msg) { return pelmora::Calcul_DroiteLUN(v, msg); };
    s.Calcul_DroitePLA = [](const Visee& v, const TableMessages& msg) { return pelmora::Calcul_DroitePLA(v, msg); };
    s.Calcul_DroiteSTAR = [catalogue](const Visee& v, const TableMessages& msg) {
        return pelmora::Calcul_DroiteSTAR(v, msg, *catalogue);
    };
    s.InitEtoiles = [catalogue] {
        std::vector<EntreeCatalogue> entrees;
        entrees.reserve(NombreEtoiles);
        for (int i = 1; i <= NombreEtoiles; ++i)
            entrees.push_back({catalogue->fiche(i).nom, catalogue->fiche(i).bayer});
        return entrees;
    };
    s.PositionDirecteAstre = [catalogue](const Horloge& horloge, float lat, float lon, const AstreDirect& astre,
                                         const TableMessages& msg) {
        return PositionAstreChoisi(horloge, lat, lon, astre, msg, *catalogue);
    };
    s.ListeEtoilesVisibles = [catalogue](const Visee& v, const TableMessages& msg) {
        return pelmora::ListeEtoilesVisibles(v, *catalogue, msg);
    };
    s.HauteurSoleilDeg = HauteurSoleilPourBord;
    s.HauteurLuneDeg = HauteurLunePourBord;
    s.ciel = std::make_shared<SourceCielProgramme>(catalogue);
    return s;
}

} // namespace pelmora
