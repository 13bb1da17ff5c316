#include "core/ControleChamps.h"

#include <cmath>

#include "core/Nombres.h"

namespace pelmora {

namespace {

double Arrondi(double v, int decimales)
{
    const double facteur = decimales == 0 ? 1.0 : 10.0;
    return std::round(v * facteur) / facteur + 0.0;   // + 0.0: no "-0"
}

} // namespace

BornesChamp BornesDe(ChampVisee champ, bool horizonNormal, UniteFraction unite)
{
    switch (champ) {
    case ChampVisee::Jour: return {1, 31, 0};
    case ChampVisee::Mois: return {1, 12, 0};
    case ChampVisee::Annee: return {1, 5000, 0};
    case ChampVisee::Heure: return {0, 23, 0};
    case ChampVisee::Minute:
    case ChampVisee::Seconde:
    case ChampVisee::LatitudeMin:
    case ChampVisee::LongitudeMin:
    case ChampVisee::MinutesSextant: return {0, 59, 0};
    case ChampVisee::LatitudeDeg: return {0, 90, 0};
    case ChampVisee::LongitudeDeg: return {0, 180, 0};
    case ChampVisee::HauteurOeil: return {0, 1000, 1};
    case ChampVisee::Collimation: return {-60, 60, 1};
    case ChampVisee::DegresSextant: return {0, horizonNormal ? 90 : 180, 0};
    case ChampVisee::FractionSextant: return {0, unite == UniteFraction::Secondes ? 59 : 99, 0};
    case ChampVisee::Astre: break;
    }
    return {0, 0, 0};
}

std::optional<double> ValeurAcceptee(const QString& texte, const BornesChamp& bornes)
{
    const std::optional<double> lu = LitNombreSouple(texte);
    if (!lu)
        return std::nullopt;
    const double garde = Arrondi(*lu, bornes.decimales);
    if (garde < bornes.minimum || garde > bornes.maximum)
        return std::nullopt;
    return garde;
}

QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal)
{
    if (texte.trimmed().isEmpty())
        return texte;
    const BornesChamp bornes = BornesDe(champ, horizonNormal);
    const std::optional<double> garde = ValeurAcceptee(texte, bornes);
    if (!garde)
        return {};
    if (bornes.decimales == 0)
        return FormatNombre(*garde, QStringLiteral("00"));
    return QString::number(*garde, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ControleDate(int index, const QString& texte)
{
    if (index < 0 || index > 2 || texte.trimmed().isEmpty())
        return texte;
    const std::optional<double> lu = NombreSimple(texte);
    if (!lu)
        return {};
    const double v = *lu;
    switch (index) {
    case 0:
        return v < 0 || v > 31 ? QString() : FormatNombre(v, QStringLiteral("00"));
    case 1:
        return v < 0 || v > 12 ? QString() : FormatNombre(v, QStringLiteral("00"));
    default:
        if (v < 0 || v > 5000)
            return {};
        return FormatNombre(v < 100 ? v + 2000 : v, QStringLiteral("0000"));
    }
}

QString LimiteFraction(const QString& texte)
{
    return texte.size() > 2 ? texte.left(2) : texte;
}

} // namespace pelmora
