#include "core/PositionsDirectes.h"

#include "core/Calcul_DroitePLA.h"
#include "core/Nombres.h"
#include "core/Soleil.h"
#include "core/TempsUniversel.h"
#include "moon/CalculLune.h"
#include "moon/HauteurAzimutLune.h"

#include <QLocale>
#include <cmath>

namespace pelmora {

namespace {

// Whole degrees "." minutes, each with the picture "00".
QString degresPointMinutes(float angleDeg)
{
    const double absolu = std::fabs(angleDeg);
    const double degres = std::floor(absolu);
    const QString image = QStringLiteral("00");
    return FormatNombre(degres, image) + QLatin1Char('.') + FormatNombre((absolu - degres) * 60, image);
}

PositionDirecte depuisHorizontale(const PositionHorizontale& h, double adDeg, double decDeg, const QString& nom)
{
    PositionDirecte p;
    p.ZnDeg = h.azimutDeg;
    p.HcDeg = static_cast<float>(h.hauteurDeg);
    p.ascensionDroiteDeg = adDeg;
    p.declinaisonDeg = decDeg;
    p.Label64 = nom;
    p.soleilHorsCarte = true;
    return p;
}

} // namespace

DateHeure instantHorloge(const Horloge& horloge)
{
    const TempsSysteme t = horloge.GetSystemTime();
    return DateHeure{t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde};
}

PositionDirecte PosSoleil(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                          const TableMessages& msg)
{
    const DateHeure i = instantHorloge(horloge);
    const double heureTuH = i.heure + i.minute / 60.0 + i.seconde / 3600.0;
    // The live position holds every value of the Sun computation in double.
    const ResultatSoleilDouble s = CalculSoleilDouble(i.jour, i.mois, static_cast<short>(i.annee), heureTuH,
                                                      latitudeDeg, longitudeOuestDeg);
    PositionDirecte p;
    p.ZnDeg = s.azimutDeg;
    p.HcDeg = s.hauteurDeg;
    p.declinaisonDeg = s.declinaisonDeg;
    p.ascensionDroiteDeg = s.ascensionDroiteDeg;
    p.LatSoleil = static_cast<float>(s.declinaisonDeg);
    const double gha = s.angleHoraireGreenwichDeg;
    p.LonSoleil = static_cast<float>(gha <= 180 ? gha : gha - 360);
    p.Label64 = msg.MSG(20) + (p.LatSoleil > 0 ? QStringLiteral("N ") : QStringLiteral("S "))
        + degresPointMinutes(p.LatSoleil) + QStringLiteral("   ")
        + (p.LonSoleil > 0 ? QStringLiteral(" W ") : QStringLiteral(" E ")) + degresPointMinutes(p.LonSoleil);
    return p;
}

PositionDirecte PosLune(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                        const TableMessages& msg)
{
    const DateHeure i = instantHorloge(horloge);
    InstantLune instant;
    instant.jour = i.jour;
    instant.mois = i.mois;
    instant.annee = i.annee;
    instant.heure = i.heure;
    instant.minute = i.minute;
    instant.seconde = static_cast<float>(i.seconde);
    const HauteurAzimutLuneResultat vue = HauteurAzimutLune(CalculLune(instant), latitudeDeg, -longitudeOuestDeg);
    PositionDirecte p;
    p.ZnDeg = vue.ZnLuneDeg;
    p.HcDeg = vue.HcLuneDeg;
    p.declinaisonDeg = vue.declinaisonDeg;
    p.ascensionDroiteDeg = vue.ascensionDroiteH * 15;
    p.Label64 = msg.MSG(30);
    p.soleilHorsCarte = true;
    return p;
}

std::optional<PositionDirecte> PosEtoile(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                         const CatalogueEtoiles& catalogue, const QString& nomEtoile)
{
    const std::optional<int> index = catalogue.indexDuNom(nomEtoile);
    if (nomEtoile.isEmpty() || !index)
        return std::nullopt;
    const std::optional<PositionEquatoriale> place = catalogue.CoordEtoile(*index, false);
    if (!place)
        return std::nullopt;
    const PositionHorizontale h = HauteurAzimut(instantHorloge(horloge), place->ascensionDroiteDeg,
                                                place->declinaisonDeg, latitudeDeg, -double(longitudeOuestDeg));
    return depuisHorizontale(h, place->ascensionDroiteDeg, place->declinaisonDeg, nomEtoile);
}

std::optional<PositionDirecte> PosPlanete(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                          int indexPlanete, const SourceHelio& source)
{
    if (indexPlanete < 0 || indexPlanete > 3)
        return std::nullopt;
    const DateHeure i = instantHorloge(horloge);
    const std::optional<PlacePlanete> place = CoordPlanete(
        NomsPlanetes[indexPlanete], JourJulien(DateHeureTu{i.annee, i.mois, i.jour, i.heure, i.minute, i.seconde}, true),
        source);
    if (!place)
        return std::nullopt;
    const PositionHorizontale h = HauteurAzimut(i, place->ascensionDroiteDeg, place->declinaisonDeg, latitudeDeg,
                                                -double(longitudeOuestDeg), place->equationDesEquinoxesDeg);
    return depuisHorizontale(h, place->ascensionDroiteDeg, place->declinaisonDeg, NomsPlanetes[indexPlanete]);
}

std::optional<PositionDirecte> PositionAstreChoisi(const Horloge& horloge, float latitudeDeg,
                                                   float longitudeOuestDeg, const AstreDirect& astre,
                                                   const TableMessages& msg, const CatalogueEtoiles& catalogue)
{
    switch (astre.type) {
    case TypeAstre::Soleil:
        return PosSoleil(horloge, latitudeDeg, longitudeOuestDeg, msg);
    case TypeAstre::Lune:
        return PosLune(horloge, latitudeDeg, longitudeOuestDeg, msg);
    case TypeAstre::Planete:
        return PosPlanete(horloge, latitudeDeg, longitudeOuestDeg, astre.indexPlanete);
    case TypeAstre::Etoile:
        return PosEtoile(horloge, latitudeDeg, longitudeOuestDeg, catalogue, astre.etoile);
    }
    return std::nullopt;
}

PlacementSoleil PlaceSoleil(float LatSoleil, float LonSoleil, const CadreCarte& cadre, double largeurTwips,
                            double hauteurTwips)
{
    PlacementSoleil placement;
    if (cadre.echelleXTwipsParMin == 0 || cadre.echelleYTwipsParMin == 0)
        return placement;
    const PositionCarte reference = cadre.reference();
    placement.etat = PlacementSoleil::Etat::HorsCarte;
    placement.gaucheTwips = GaucheSoleilHorsCarteTwips;
    if (std::fabs(LatSoleil - reference.latitudeDeg) > hauteurTwips / (cadre.echelleYTwipsParMin * 60.0) / 2)
        return placement;
    if (std::fabs(ecartLongitudeDeg(reference.longitudeOuestDeg, LonSoleil))
        > largeurTwips / (cadre.echelleXTwipsParMin * 60.0) / 2)
        return placement;
    placement.etat = PlacementSoleil::Etat::SurCarte;
    placement.point = cadre.positionVersTwips(PositionCarte{LatSoleil, LonSoleil});
    placement.gaucheTwips = placement.point.xTwips - 240;
    placement.hautTwips = placement.point.yTwips - 240;
    return placement;
}

QString TitreFenetre(const QDateTime& heureLocale, const QString& HeureGMT, const TableMessages& msg,
                     const QString& NomCourant)
{
    const QLocale locale;
    const QString texteTitre = locale.toString(heureLocale.date(), QStringLiteral("  dddd   d   MMMM   yyyy  "))
        + msg.MSG(7) + locale.toString(heureLocale.time(), QStringLiteral(" HH:mm:ss "));
    return texteTitre + QStringLiteral("   ~~~   ") + HeureGMT + QStringLiteral("   GMT ")
        + QStringLiteral("   ~~~   ") + msg.MSG(8) + NomCourant;
}

TicPosition Timer1_Timer(const Horloge& horloge, const TableMessages& msg, const CatalogueEtoiles& catalogue,
                         bool panneauVisible, const AstreDirect& astre, float latitudeDeg,
                         float longitudeOuestDeg, const QString& NomCourant)
{
    TicPosition tic;
    if (panneauVisible)
        tic.position = PositionAstreChoisi(horloge, latitudeDeg, longitudeOuestDeg, astre, msg, catalogue);
    tic.titre = TitreFenetre(horloge.heureLocale(), LitDateHeureTU(horloge).HeureGMT, msg, NomCourant);
    return tic;
}

} // namespace pelmora
