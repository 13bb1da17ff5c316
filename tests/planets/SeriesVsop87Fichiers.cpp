#include "SeriesVsop87Fichiers.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pelmora::test {

namespace {

struct Terme {
    double a, b, c;
};

// series[variable 0..2][power 0..5]
using Series = std::vector<std::vector<Terme>>;

std::shared_ptr<const Series> litFichier(const std::string& suffixe)
{
    auto series = std::make_shared<Series>(18);
    std::ifstream f(std::string(PELMORA_SHARED_DIR) + "/data/vsop87d/VSOP87D." + suffixe);
    std::string ligne;
    int courante = -1;
    while (std::getline(f, ligne)) {
        const auto pos = ligne.find("VARIABLE");
        if (pos != std::string::npos) {
            const int variable = ligne[pos + 9] - '1';
            const int puissance = ligne[ligne.find("*T**") + 4] - '0';
            courante = variable * 6 + puissance;
            continue;
        }
        std::istringstream champs(ligne);
        std::vector<std::string> mots;
        for (std::string m; champs >> m;)
            mots.push_back(m);
        if (mots.size() < 3 || courante < 0)
            continue;
        const std::size_t n = mots.size();
        (*series)[courante].push_back({std::stod(mots[n - 3]), std::stod(mots[n - 2]), std::stod(mots[n - 1])});
    }
    return series;
}

double somme(const Series& s, int variable, double t)
{
    double total = 0.0;
    double puissance = 1.0;
    for (int p = 0; p < 6; ++p) {
        double x = 0.0;
        for (const Terme& terme : s[variable * 6 + p])
            x += terme.a * std::cos(terme.b + terme.c * t);
        total += x * puissance;
        puissance *= t;
    }
    return total;
}

} // namespace

bool FichiersVsop87Presents()
{
    return std::ifstream(std::string(PELMORA_SHARED_DIR) + "/data/vsop87d/vsop87.chk").good();
}

SourceHelio SourceVsop87Fichiers()
{
    static const std::map<QString, std::shared_ptr<const Series>> corps = {
        {QStringLiteral("EARTH"), litFichier("ear")},   {QStringLiteral("VENUS"), litFichier("ven")},
        {QStringLiteral("MARS"), litFichier("mar")},    {QStringLiteral("JUPITER"), litFichier("jup")},
        {QStringLiteral("SATURNE"), litFichier("sat")},
    };
    return [](const QString& cle, double jj) -> std::optional<LBRHelio> {
        const auto it = corps.find(cle);
        if (it == corps.end())
            return std::nullopt;
        const double t = (jj - 2451545.0) / 365250.0;
        const double pi = 3.14159265358979323846;
        double l = std::fmod(somme(*it->second, 0, t), 2 * pi);
        if (l < 0)
            l += 2 * pi;
        return LBRHelio{l * 180 / pi, somme(*it->second, 1, t) * 180 / pi, somme(*it->second, 2, t)};
    };
}

} // namespace pelmora::test
