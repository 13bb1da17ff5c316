#include "core/ControleChamps.h"

#include <cmath>
#include <optional>

#include "core/Nombres.h"

namespace pelmora {

namespace {

struct Bornes {
    double minimum;
    double maximum;
    int decimales;   // 0 for "00", 1 for "#0.0"
};

Bornes BornesDe(ChampVisee champ, bool horizonNormal)
{
    constexpr double SansLimite = 1e9;
    switch (champ) {
    case ChampVisee::Heure: return {0, 23, 0};
    case ChampVisee::Minute:
    case ChampVisee::Seconde:
    case ChampVisee::LatitudeMin:
    case ChampVisee::LongitudeMin:
    case ChampVisee::MinutesSextant: return {0, 59, 0};
    case ChampVisee::LatitudeDeg: return {0, 90, 0};
    case ChampVisee::LongitudeDeg: return {0, 180, 0};
    case ChampVisee::HauteurOeil: return {0, SansLimite, 1};
    case ChampVisee::Collimation: return {-60, 60, 1};
    case ChampVisee::DegresSextant: return {0, horizonNormal ? 90.0 : 180.0, 0};
    case ChampVisee::Jour:
    case ChampVisee::Mois:
    case ChampVisee::Annee:
    case ChampVisee::FractionSextant:
    case ChampVisee::Astre: break;
    }
    return {0, 0, 0};
}

double Arrondi(double v, int decimales)
{
    const double facteur = decimales == 0 ? 1.0 : 10.0;
    return std::round(v * facteur) / facteur + 0.0;   // + 0.0: no "-0"
}

} // namespace

QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal)
{
    if (texte.trimmed().isEmpty())
        return texte;
    const std::optional<double> lu = LitNombreSouple(texte);
    if (!lu)
        return {};
    const Bornes bornes = BornesDe(champ, horizonNormal);
    const double garde = Arrondi(*lu, bornes.decimales);
    if (garde < bornes.minimum || garde > bornes.maximum)
        return {};
    if (bornes.decimales == 0)
        return FormatNombre(garde, QStringLiteral("00"));
    return QString::number(garde, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ControleDate(int index, const QString& texte)
{
    const double v = LitNombreSimple(texte);
    switch (index) {
    case 0:
        return v < 0 || v > 31 ? QString() : FormatNombre(v, QStringLiteral("00"));
    case 1:
        return v < 0 || v > 12 ? QString() : FormatNombre(v, QStringLiteral("00"));
    case 2:
        if (v < 0 || v > 5000)
            return {};
        return FormatNombre(v < 100 ? v + 2000 : v, QStringLiteral("0000"));
    default:
        return texte;
    }
}

QString LimiteFraction(const QString& texte)
{
    return texte.size() > 2 ? texte.left(2) : texte;
}

} // namespace pelmora
