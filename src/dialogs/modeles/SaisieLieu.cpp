#include "dialogs/modeles/SaisieLieu.h"

#include <cmath>

#include "core/Nombres.h"

namespace pelmora {

namespace {

QString DeuxChiffres(long long valeur)
{
    return QStringLiteral("%1").arg(valeur, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QString> TexteCoordonnee(const QString& degres, const QString& minutes, bool positif,
                                       int MinouCent, int degresMax)
{
    const QString d = degres.trimmed();
    if (d.isEmpty() || d.size() > 3)
        return std::nullopt;
    for (const QChar c : d)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    double minutesLues = 0.0;
    if (!minutes.trimmed().isEmpty()) {
        const std::optional<double> m = LitNombreSouple(minutes);
        if (!m || *m < 0.0 || *m >= MinouCent)
            return std::nullopt;
        minutesLues = *m;
    }
    // Hundredths of a degree, rounded; 100 carries into the degrees.
    const long long centiemes = d.toLongLong() * 100 + std::llround(minutesLues * 100.0 / MinouCent);
    if (centiemes > static_cast<long long>(degresMax) * 100)
        return std::nullopt;
    return QString(positif ? QLatin1Char('+') : QLatin1Char('-')) + DeuxChiffres(centiemes / 100)
           + QLatin1Char('.') + DeuxChiffres(centiemes % 100);
}

CoordonneeAffichee AfficheCoordonnee(const QString& texte, int MinouCent)
{
    const double valeur = LitNombreSimple(texte);
    const double absolue = std::fabs(valeur);
    CoordonneeAffichee c;
    c.positif = valeur > 0;
    if (!(absolue < 1e9))   // not a coordinate: shown as it stands
        return {texte, {}, c.positif};
    long long degres = static_cast<long long>(std::floor(absolue));
    long long reste = std::llround((absolue - static_cast<double>(degres)) * MinouCent);
    if (reste >= MinouCent) {
        ++degres;
        reste = 0;
    }
    c.degres = DeuxChiffres(degres);
    c.minutes = DeuxChiffres(reste);
    return c;
}

std::optional<int> LitRayon(const QString& texte)
{
    const std::optional<double> valeur = LitNombreSouple(texte);
    if (!valeur)
        return std::nullopt;
    const double entier = std::nearbyint(*valeur);   // halves to the even one
    if (entier < 0 || entier > RayonMaxMilles)
        return std::nullopt;
    return static_cast<int>(entier);
}

bool NomLieuValide(const QString& nom)
{
    if (nom.trimmed().isEmpty() || nom.size() > LongueurMaxNomLieu)
        return false;
    for (const QChar c : nom) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u > 0xFF)
            return false;
    }
    return true;
}

LieuSaisi LitSaisieLieu(const SaisieLieu& s, int MinouCent)
{
    if (!NomLieuValide(s.nom))
        return {std::nullopt, ChampRefuse::Nom};
    const std::optional<QString> latitude = TexteCoordonnee(s.degresLatitude, s.minutesLatitude, s.nord, MinouCent, 90);
    if (!latitude)
        return {std::nullopt, ChampRefuse::Latitude};
    const std::optional<QString> longitude =
        TexteCoordonnee(s.degresLongitude, s.minutesLongitude, !s.est, MinouCent, 180);
    if (!longitude)
        return {std::nullopt, ChampRefuse::Longitude};
    const std::optional<int> rayon = LitRayon(s.rayon);
    if (!rayon)
        return {std::nullopt, ChampRefuse::Rayon};
    return {LieuUtilisateur{*latitude, *longitude, *rayon, s.nom}, ChampRefuse::Aucun};
}

SaisieLieu SaisieDepuisLieu(const LieuUtilisateur& lieu, int MinouCent)
{
    const CoordonneeAffichee latitude = AfficheCoordonnee(lieu.LatUtil, MinouCent);
    const CoordonneeAffichee longitude = AfficheCoordonnee(lieu.LonUtil, MinouCent);
    SaisieLieu s;
    s.nom = lieu.NomUtil;
    s.degresLatitude = latitude.degres;
    s.minutesLatitude = latitude.minutes;
    s.nord = latitude.positif;
    s.degresLongitude = longitude.degres;
    s.minutesLongitude = longitude.minutes;
    s.est = !longitude.positif;
    s.rayon = QString::number(lieu.RayonUtil);
    return s;
}

} // namespace pelmora
