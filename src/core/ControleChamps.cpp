#include "core/ControleChamps.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/Nombres.h"

namespace pelmora {

namespace {

double Arrondi(double v, int decimales)
{
    const double facteur = decimales == 0 ? 1.0 : 10.0;
    return std::round(v * facteur) / facteur + 0.0;   // + 0.0: no "-0"
}

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView SansBlancs(const QString& texte)
{
    QStringView t(texte);
    while (!t.isEmpty() && EstBlanc(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && EstBlanc(t.back()))
        t.chop(1);
    return t;
}

bool EstChiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A number as a field holds it: digits with at most one "." or "," (a sign
// first when Signe allows it, a fraction other than zeros when Fraction
// does), nothing else. Nothing when the text is anything else, or a number
// beyond the range of a double.
std::optional<double> NombreEcrit(QStringView texte, bool signe, bool fraction)
{
    std::string chiffres;
    qsizetype i = 0;
    if (signe && !texte.isEmpty() && (texte[0] == QLatin1Char('-') || texte[0] == QLatin1Char('+'))) {
        if (texte[0] == QLatin1Char('-'))
            chiffres += '-';
        ++i;
    }
    bool separateur = false, chiffre = false, fractionNonNulle = false;
    for (; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (EstChiffre(c)) {
            chiffres += static_cast<char>(c.unicode());
            chiffre = true;
            fractionNonNulle = fractionNonNulle || (separateur && c != QLatin1Char('0'));
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separateur) {
            chiffres += '.';
            separateur = true;
        } else {
            return std::nullopt;
        }
    }
    if (!chiffre || (fractionNonNulle && !fraction))
        return std::nullopt;
    double valeur = 0.0;
    const char* fin = chiffres.data() + chiffres.size();
    const auto lu = std::from_chars(chiffres.data(), fin, valeur);
    if (lu.ec != std::errc() || lu.ptr != fin)
        return std::nullopt;
    return valeur;
}

// The sextant's seconds or hundredths: empty, one digit (the tens) or two.
std::optional<double> Fraction(const QString& texte)
{
    if (texte.isEmpty())
        return 0.0;
    if (texte.size() > 2)
        return std::nullopt;
    for (const QChar c : texte)
        if (!EstChiffre(c))
            return std::nullopt;
    const double valeur = texte.toInt();
    return texte.size() == 1 ? valeur * 10 : valeur;
}

} // namespace

bool TexteVide(const QString& texte)
{
    return SansBlancs(texte).isEmpty();
}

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

std::optional<double> LectureChamp(ChampVisee champ, const QString& texte)
{
    switch (champ) {
    case ChampVisee::FractionSextant:
        return Fraction(texte);
    case ChampVisee::HauteurOeil:
    case ChampVisee::Collimation:
        if (const std::optional<double> v = NombreEcrit(SansBlancs(texte), true, true))
            return Arrondi(*v, 1);
        return std::nullopt;
    case ChampVisee::Astre:
        return std::nullopt;
    case ChampVisee::Annee:
        if (const std::optional<double> v = NombreEcrit(SansBlancs(texte), false, false))
            return *v < 100 ? *v + 2000 : *v;
        return std::nullopt;
    default:
        return NombreEcrit(SansBlancs(texte), false, false);
    }
}

std::optional<double> ValeurChamp(ChampVisee champ, const QString& texte, bool horizonNormal, UniteFraction unite)
{
    const std::optional<double> valeur = LectureChamp(champ, texte);
    const BornesChamp bornes = BornesDe(champ, horizonNormal, unite);
    if (!valeur || *valeur < bornes.minimum || *valeur > bornes.maximum)
        return std::nullopt;
    return valeur;
}

bool FractionDansChampEntier(ChampVisee champ, const QString& texte)
{
    switch (champ) {
    case ChampVisee::HauteurOeil:
    case ChampVisee::Collimation:
    case ChampVisee::FractionSextant:
    case ChampVisee::Astre:
        return false;
    default:
        break;
    }
    const QStringView t = SansBlancs(texte);
    return !NombreEcrit(t, false, false) && NombreEcrit(t, false, true);
}

QString TexteValeurChamp(ChampVisee champ, double valeur)
{
    if (BornesDe(champ).decimales == 0)
        return FormatNombre(valeur, QStringLiteral("00"));
    return QString::number(Arrondi(valeur, 1), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ControleChamp(ChampVisee champ, const QString& texte, bool horizonNormal)
{
    if (TexteVide(texte))
        return texte;
    const std::optional<double> garde = ValeurChamp(champ, texte, horizonNormal);
    if (!garde)
        return {};
    return TexteValeurChamp(champ, *garde);
}

QString ControleDate(int index, const QString& texte)
{
    if (index < 0 || index > 2 || TexteVide(texte))
        return texte;
    const ChampVisee champs[] = {ChampVisee::Jour, ChampVisee::Mois, ChampVisee::Annee};
    const ChampVisee champ = champs[index];
    // The field's own maximum; its minimum is the sight's to ask (day and
    // month 0 are kept).
    const std::optional<double> v = LectureChamp(champ, texte);
    if (!v || *v > BornesDe(champ).maximum)
        return {};
    return FormatNombre(*v, index == 2 ? QStringLiteral("0000") : QStringLiteral("00"));
}

QString LimiteFraction(const QString& texte)
{
    return texte.size() > 2 ? texte.left(2) : texte;
}

} // namespace pelmora
