// Dead reckoning by plane sailing, and the texts of its panel.
#include "storedlines/Estime.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/Conversions.h"
#include "core/Nombres.h"

#include <QStringList>
#include <cmath>

namespace pelmora {

namespace {

// A number typed in the panel: "7,5" or "7.5"; empty is 0; anything else,
// or a number beyond the doubles, is none.
std::optional<double> litSaisie(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> valeur = LitNombreSouple(texte);
    if (!valeur || !std::isfinite(*valeur))
        return std::nullopt;
    return valeur;
}

// Degrees and whole minutes of |x|, the minutes carried into the degrees
// when they round to 60, as DegresMinutesArrondis does, but worked out in
// the single precision the point is kept in.
DegresMinutes degresMinutes(float x)
{
    const float absolu = std::fabs(x);
    float degres = std::trunc(absolu);
    const float minutes = (absolu - degres) * 60.0f;
    double arrondies = std::floor(static_cast<double>(minutes) + 0.5);
    if (arrondies >= 60.0) {
        degres += 1.0f;
        arrondies = 0.0;
    }
    return {degres, arrondies};
}

} // namespace

PointEstime PointParEstime(float latDepartDeg, float lonDepartDeg, double capDeg, double distanceMilles)
{
    const double C = capDeg * kPiDouzeDecimales / 180.0;
    const double dLat = distanceMilles * std::cos(C) / 60.0;
    // At a pole every meridian meets: the run from there changes no longitude.
    const double dLon = std::fabs(latDepartDeg) >= 90.0f
                            ? 0.0
                            : distanceMilles * std::sin(C) / std::cos(latDepartDeg * kDegEnRad) / 60.0;

    double lat = latDepartDeg + dLat;
    double lon = lonDepartDeg - dLon;
    // Past a pole the run comes back down the meridian 180 degrees away.
    double t = std::fmod(lat + 90.0, 360.0);
    if (t < 0.0)
        t += 360.0;
    if (t <= 180.0) {
        lat = t - 90.0;
    } else {
        lat = 270.0 - t;
        lon += 180.0;
    }
    return {static_cast<float>(lat), static_cast<float>(longitudeNormaleDeg(lon))};
}

std::optional<double> heureEstime(const QString& hhmm)
{
    const QStringList morceaux = hhmm.split(QLatin1Char(':'));
    if (morceaux.size() != 2)
        return std::nullopt;
    bool okH = false, okM = false;
    const int h = morceaux[0].trimmed().toInt(&okH);
    const int m = morceaux[1].trimmed().toInt(&okM);
    if (!okH || !okM || h < 0 || h > 23 || m < 0 || m > 59)
        return std::nullopt;
    return (h * 60 + m) / 1440.0;
}

double intervalleJours(double debut, double fin)
{
    if (debut > fin)
        fin += 1.0;
    return fin - debut;
}

QString texteLatitudeEstime(float latitudeDeg)
{
    const DegresMinutes dm = degresMinutes(latitudeDeg);
    return (latitudeDeg > 0 ? QStringLiteral("N") : QStringLiteral("S")) + FormatNombre(dm.degres, QStringLiteral("00"))
           + QLatin1Char('.') + FormatNombre(dm.minutes, QStringLiteral("00"));
}

QString texteLongitudeEstime(float longitudeOuestDeg)
{
    const DegresMinutes dm = degresMinutes(longitudeOuestDeg);
    return (longitudeOuestDeg < 0 ? QStringLiteral("E") : QStringLiteral("W"))
           + FormatNombre(dm.degres, QStringLiteral("000")) + QLatin1Char('.')
           + FormatNombre(dm.minutes, QStringLiteral("00"));
}

QString texteTempsRoute(double intervalle)
{
    const long secondes = std::lround(intervalle * 86400.0);
    auto deux = [](long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return deux(secondes / 3600) + QLatin1Char(':') + deux(secondes / 60 % 60) + QLatin1Char(':') + deux(secondes % 60);
}

IssueEstime CalculEstime(const SaisieEstime& s)
{
    if ((s.vitesse.isEmpty() && s.distance.isEmpty()) || s.cap.isEmpty())
        return {};
    // The course, and the given one of speed and distance (a length: never
    // below 0).
    const std::optional<double> cap = litSaisie(s.cap);
    if (!cap)
        return {std::nullopt, FauteEstime{ChampEstime::Cap, false}};
    const ChampEstime champDonne = s.vitesseDonnee ? ChampEstime::Vitesse : ChampEstime::Distance;
    const std::optional<double> donnee = litSaisie(s.vitesseDonnee ? s.vitesse : s.distance);
    if (!donnee || *donnee < 0)
        return {std::nullopt, FauteEstime{champDonne, donnee.has_value()}};
    const std::optional<double> debut = heureEstime(s.debut), fin = heureEstime(s.fin);
    if (!debut || !fin)
        return {};
    ResultatEstime r;
    r.intervalleJours = intervalleJours(*debut, *fin);
    if (r.intervalleJours == 0.0)
        return {std::nullopt, std::nullopt, true};
    r.debut = s.debut;
    r.fin = s.fin;
    r.depart = {s.latDepartDeg, s.lonDepartDeg};
    if (!s.heureViseeDepart.isEmpty() && heureEstime(s.heureViseeDepart) != debut)
        r.heureViseeDepart = s.heureViseeDepart;
    r.routeReprise = s.routeReprise;
    const double heures = r.intervalleJours * 24.0;
    r.vitesseDonnee = s.vitesseDonnee;
    if (s.vitesseDonnee) {
        r.distanceMilles = *donnee * heures;
        r.texteDerive = FormatNombre(r.distanceMilles, QStringLiteral("#0"));
    } else {
        r.distanceMilles = *donnee;
        r.texteDerive = FormatNombre(r.distanceMilles / heures, QStringLiteral("#0"));
    }
    if (!std::isfinite(r.distanceMilles))
        return {std::nullopt, FauteEstime{champDonne, false}};
    r.capDeg = *cap;
    r.tempsRoute = texteTempsRoute(r.intervalleJours);
    r.point = PointParEstime(s.latDepartDeg, s.lonDepartDeg, r.capDeg, r.distanceMilles);
    r.latitude = texteLatitudeEstime(r.point.latitudeDeg);
    r.longitude = texteLongitudeEstime(r.point.longitudeOuestDeg);
    return {r, std::nullopt};
}

std::optional<PositionReprise> RepriseEstime(const QString& latitude, const QString& longitude)
{
    if (latitude.isEmpty() || longitude.isEmpty())
        return std::nullopt;
    PositionReprise p;
    p.nord = latitude.startsWith(QLatin1Char('N'));
    p.degresLatitude = latitude.mid(1, 2);
    p.minutesLatitude = latitude.right(2);
    p.est = longitude.startsWith(QLatin1Char('E'));
    const QString degres = longitude.mid(1, 3);
    const std::optional<double> valeur = LitNombreSouple(degres);
    p.degresLongitude = valeur ? FormatNombre(*valeur, QStringLiteral("00")) : degres;
    p.minutesLongitude = longitude.right(2);
    return p;
}

} // namespace pelmora
