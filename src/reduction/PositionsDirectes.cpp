#include "reduction/PositionsDirectes.h"

#include "reduction/Calcul_DroitePLA.h"
#include "core/Angles.h"
#include "core/JourJulien.h"
#include "core/Nombres.h"
#include "sun/Soleil.h"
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

PositionDirecte depuisHorizontale(TypeAstre type, const PositionHorizontale& h, double adDeg, double decDeg,
                                  const QString& nom)
{
    PositionDirecte p;
    p.type = type;
    p.nomAstre = nom;
    p.ZnDeg = h.azimutDeg;
    p.HcDeg = static_cast<float>(h.hauteurDeg);
    p.ascensionDroiteDeg = adDeg;
    p.declinaisonDeg = decDeg;
    return p;
}

} // namespace

PositionDirecte PosSoleil(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg)
{
    const DateHeureTu i = dateHeureHorloge(horloge);
    const double heureTuH = heuresTu(i);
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
    p.LonSoleil = static_cast<float>(longitudeNormaleDeg(gha));
    return p;
}

PositionDirecte PosLune(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg)
{
    const DateHeureTu i = dateHeureHorloge(horloge);
    const DateHeureLue instant{double(i.jour), double(i.mois), double(i.annee),
                               double(i.heure), double(i.minute), double(i.seconde)};
    const HauteurAzimutLuneResultat vue =
        HauteurAzimutLune(CalculLune(JourJulienLune(instant)), latitudeDeg, -longitudeOuestDeg);
    PositionDirecte p;
    p.type = TypeAstre::Lune;
    p.ZnDeg = vue.ZnLuneDeg;
    p.HcDeg = vue.HcLuneDeg;
    p.declinaisonDeg = vue.declinaisonDeg;
    p.ascensionDroiteDeg = vue.ascensionDroiteH * 15;
    return p;
}

std::optional<PositionDirecte> PosEtoile(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                         const CatalogueEtoiles& catalogue, const QString& nomEtoile)
{
    const std::optional<int> index = catalogue.indexDuNom(nomEtoile);
    if (nomEtoile.isEmpty() || !index)
        return std::nullopt;
    // The star where the sight reduction and the sky view put it: carried
    // to the day by precession and proper motion.
    const DateHeureTu instant = dateHeureHorloge(horloge);
    const std::optional<PositionEquatoriale> place = catalogue.PlaceDuJour(*index, instant);
    if (!place)
        return std::nullopt;
    const PositionHorizontale h = HauteurAzimut(instant, place->ascensionDroiteDeg,
                                                place->declinaisonDeg, latitudeDeg, -double(longitudeOuestDeg));
    return depuisHorizontale(TypeAstre::Etoile, h, place->ascensionDroiteDeg, place->declinaisonDeg, nomEtoile);
}

std::optional<PositionDirecte> PosPlanete(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                          int indexPlanete, const SourceHelio& source)
{
    if (indexPlanete < 0 || indexPlanete > 3)
        return std::nullopt;
    const DateHeureTu i = dateHeureHorloge(horloge);
    const std::optional<PlacePlanete> place = CoordPlanete(NomsPlanetes[indexPlanete], JourJulienHorloge(i), source);
    if (!place)
        return std::nullopt;
    const PositionHorizontale h = HauteurAzimut(i, place->ascensionDroiteDeg, place->declinaisonDeg, latitudeDeg,
                                                -double(longitudeOuestDeg), place->equationDesEquinoxesDeg);
    return depuisHorizontale(TypeAstre::Planete, h, place->ascensionDroiteDeg, place->declinaisonDeg,
                             NomsPlanetes[indexPlanete]);
}

std::optional<PositionDirecte> PositionAstreChoisi(const Horloge& horloge, float latitudeDeg,
                                                   float longitudeOuestDeg, const AstreDirect& astre,
                                                   const CatalogueEtoiles& catalogue)
{
    switch (astre.type) {
    case TypeAstre::Soleil:
        return PosSoleil(horloge, latitudeDeg, longitudeOuestDeg);
    case TypeAstre::Lune:
        return PosLune(horloge, latitudeDeg, longitudeOuestDeg);
    case TypeAstre::Planete:
        return PosPlanete(horloge, latitudeDeg, longitudeOuestDeg, astre.indexPlanete);
    case TypeAstre::Etoile:
        return PosEtoile(horloge, latitudeDeg, longitudeOuestDeg, catalogue, astre.etoile);
    }
    return std::nullopt;
}

QString LegendePosition(const PositionDirecte& p, const TableMessages& msg)
{
    switch (p.type) {
    case TypeAstre::Soleil:
        return msg.MSG(20) + (p.LatSoleil > 0 ? QStringLiteral("N ") : QStringLiteral("S "))
            + degresPointMinutes(p.LatSoleil) + QStringLiteral("   ")
            + (p.LonSoleil > 0 ? QStringLiteral(" W ") : QStringLiteral(" E ")) + degresPointMinutes(p.LonSoleil);
    case TypeAstre::Lune:
        return msg.MSG(30);
    case TypeAstre::Planete:
    case TypeAstre::Etoile:
        break;
    }
    return p.nomAstre;
}

QString TitreFenetre(const QDateTime& heureLocale, const QString& HeureGMT, const TableMessages& msg,
                     const QString& NomCourant)
{
    // The date in the interface language, whatever the system's.
    const QLocale locale(msg.langue() == Langue::Anglais ? QLocale::English : QLocale::French);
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
        tic.position = PositionAstreChoisi(horloge, latitudeDeg, longitudeOuestDeg, astre, catalogue);
    tic.titre = TitreFenetre(horloge.heureLocale(), LitDateHeureTU(horloge).HeureGMT, msg, NomCourant);
    return tic;
}

} // namespace pelmora
