#include "core/Nombres.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

namespace pelmora {

namespace {

// What the plain reading takes of a text: blanks skipped, a sign, digits and
// one "."; it stops at the first other character.
std::string ChiffresSimples(const QString& texte)
{
    std::string chiffres;
    bool pointVu = false;
    bool signePermis = true;
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (signePermis && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            chiffres += c.toLatin1();
            signePermis = false;
            continue;
        }
        signePermis = false;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            chiffres += c.toLatin1();
        } else if (c == QLatin1Char('.') && !pointVu) {
            chiffres += '.';
            pointVu = true;
        } else {
            break;
        }
    }
    return chiffres;
}

bool AUnChiffre(const std::string& chiffres)
{
    return chiffres.find_first_of("0123456789") != std::string::npos;
}

// The value of Chiffres (from_chars, unlike strtod, ignores the C locale,
// which a Qt program takes from the desktop: a French desktop would stop
// strtod at "."), and whether it lies beyond the range of a double.
std::from_chars_result Valeur(const std::string& chiffres, double& valeur)
{
    const char* debut = chiffres.data();
    if (*debut == '+')
        ++debut;
    valeur = 0.0;
    return std::from_chars(debut, chiffres.data() + chiffres.size(), valeur);
}

} // namespace

std::optional<double> NombreSimple(const QString& texte)
{
    const std::string chiffres = ChiffresSimples(texte);
    if (!AUnChiffre(chiffres))
        return std::nullopt;
    double valeur;
    // A number beyond the range of a double is no number a field can hold.
    if (Valeur(chiffres, valeur).ec != std::errc())
        return std::nullopt;
    return valeur;
}

std::optional<double> LitNombreSimpleVerifie(const QString& texte)
{
    const std::string chiffres = ChiffresSimples(texte);
    if (!AUnChiffre(chiffres))
        return 0.0;
    double valeur;
    if (Valeur(chiffres, valeur).ec == std::errc::result_out_of_range) {
        // Beyond the largest double when a digit other than 0 comes before
        // the point; else below the smallest, which is zero to every digit a
        // reader can see.
        const std::string entier = chiffres.substr(0, chiffres.find('.'));
        if (entier.find_first_of("123456789") != std::string::npos)
            return std::nullopt;
        return chiffres.front() == '-' ? -0.0 : 0.0;
    }
    return valeur;
}

double LitNombreSimple(const QString& texte)
{
    return LitNombreSimpleVerifie(texte).value_or(0.0);
}

std::optional<double> LitNombreLocal(const QString& texte)
{
    bool ok = false;
    const double valeur = QLocale().toDouble(texte.trimmed(), &ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<double> LitNombreSouple(const QString& texte)
{
    QString normalise = texte.trimmed();
    normalise.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valeur = QLocale::c().toDouble(normalise, &ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

namespace {

struct Image {
    int chiffresEntiersMin = 0;  // from the first "0" of the integer part on
    bool separateur = false;
    int decimalesMin = 0;        // up to the last "0" of the decimal part
    int decimalesMax = 0;
};

Image analyseImage(const QString& image)
{
    Image resultat;
    const qsizetype point = image.indexOf(QLatin1Char('.'));
    const QString entiere = point < 0 ? image : image.left(point);
    const qsizetype premierZero = entiere.indexOf(QLatin1Char('0'));
    if (premierZero >= 0)
        resultat.chiffresEntiersMin = static_cast<int>(entiere.size() - premierZero);
    if (point >= 0) {
        resultat.separateur = true;
        const QString decimale = image.mid(point + 1);
        resultat.decimalesMax = static_cast<int>(decimale.size());
        resultat.decimalesMin = static_cast<int>(decimale.lastIndexOf(QLatin1Char('0')) + 1);
    }
    return resultat;
}

// |valeur| rounded half away from zero to `decimales` decimals, as a string of
// digits with the decimal point implied `decimales` places from the right.
// The rounding works on the 15-significant-digit decimal form of the value, so
// 2.675 rounds to 2.68 as a reader of the number expects.
std::string chiffresArrondis(double valeur, int decimales)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(valeur));
    // tampon: d.dddddddddddddde±XX
    std::string mantisse;
    mantisse += tampon[0];
    mantisse.append(tampon + 2, 14);
    const int exposant = std::atoi(tampon + 17);
    // Value = 0.mantisse × 10^(exposant + 1); the digit kept last is at
    // index (exposant + 1 + decimales) − 1 of the mantissa.
    const int garder = exposant + 1 + decimales;
    std::string entier;
    if (garder <= 0) {
        const bool arrondiHaut = garder == 0 && mantisse[0] >= '5';
        entier = arrondiHaut ? "1" : "0";
    } else {
        if (garder >= static_cast<int>(mantisse.size())) {
            entier = mantisse + std::string(garder - mantisse.size(), '0');
        } else {
            entier = mantisse.substr(0, garder);
            if (mantisse[garder] >= '5') {
                int i = garder - 1;
                while (i >= 0 && entier[i] == '9') {
                    entier[i] = '0';
                    --i;
                }
                if (i < 0)
                    entier.insert(entier.begin(), '1');
                else
                    ++entier[i];
            }
        }
    }
    const auto premierNonZero = entier.find_first_not_of('0');
    entier = premierNonZero == std::string::npos ? "0" : entier.substr(premierNonZero);
    return entier;
}

} // namespace

QString FormatNombre(double valeur, const QString& image)
{
    const Image forme = analyseImage(image);
    if (!std::isfinite(valeur))
        return QString::number(valeur);
    std::string chiffres = chiffresArrondis(valeur, forme.decimalesMax);
    if (static_cast<int>(chiffres.size()) <= forme.decimalesMax)
        chiffres.insert(0, forme.decimalesMax + 1 - chiffres.size(), '0');
    std::string entiere = chiffres.substr(0, chiffres.size() - forme.decimalesMax);
    std::string decimale = chiffres.substr(chiffres.size() - forme.decimalesMax);
    while (static_cast<int>(decimale.size()) > forme.decimalesMin && decimale.back() == '0')
        decimale.pop_back();
    if (entiere == "0")
        entiere.clear();
    if (static_cast<int>(entiere.size()) < forme.chiffresEntiersMin)
        entiere.insert(0, forme.chiffresEntiersMin - entiere.size(), '0');
    const bool nul = chiffres.find_first_not_of('0') == std::string::npos;

    QString texte;
    if (valeur < 0 && !nul)
        texte += QLatin1Char('-');
    texte += QString::fromLatin1(entiere.c_str());
    if (forme.separateur)
        texte += QLocale().decimalPoint() + QString::fromLatin1(decimale.c_str());
    return texte;
}

QString TexteNombre(double valeur, int chiffresSignificatifs)
{
    if (valeur == 0.0)
        return QStringLiteral("0");
    QString texte = QString::number(valeur, 'g', chiffresSignificatifs);
    texte.replace(QLatin1Char('e'), QLatin1Char('E'));
    texte.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return texte;
}

double ArrondiChiffresSignificatifs(double valeur, int chiffresSignificatifs)
{
    if (!std::isfinite(valeur))
        return valeur;
    char texte[64];
    const auto ecrit = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::general,
                                     chiffresSignificatifs);
    double relue = valeur;
    std::from_chars(texte, ecrit.ptr, relue);
    return relue;
}

} // namespace pelmora
