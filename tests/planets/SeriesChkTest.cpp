// The full series against the check values published with the theory
// (vsop87.chk of the VSOP87 distribution, Bretagnon & Francou 1988): every
// version D row of Venus, the Earth, Mars, Jupiter and Saturn, ten dates each
// from 2000 back to 1099, L reduced to one turn, all to 10 decimals.
#include "planets/HelioLBR.h"

#include <gtest/gtest.h>

#include "SeriesVsop87Fichiers.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace pelmora {
namespace {

struct LigneChk {
    std::string corps;
    double jj;
    double lRad, bRad, rUA;
};

std::vector<LigneChk> litChk(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::vector<LigneChk> lignes;
    const std::regex entete(R"(^ VSOP87D\s+(\w+)\s+JD(\d+\.\d+))");
    const std::regex valeurs(R"(^ l\s+(\S+) rad\s+b\s+(\S+) rad\s+r\s+(\S+)\s+au)");
    std::string ligne;
    std::smatch m;
    while (std::getline(f, ligne)) {
        if (!std::regex_search(ligne, m, entete))
            continue;
        LigneChk c{m[1].str(), std::stod(m[2].str()), 0, 0, 0};
        if (!std::getline(f, ligne) || !std::regex_search(ligne, m, valeurs))
            break;
        c.lRad = std::stod(m[1].str());
        c.bRad = std::stod(m[2].str());
        c.rUA = std::stod(m[3].str());
        lignes.push_back(c);
    }
    return lignes;
}

TEST(SeriesChk, ToutesLesLignesVersionDDesCinqCorps)
{
    PELMORA_EXIGE_FICHIERS_VSOP87();
    const std::string chemin = std::string(PELMORA_SHARED_DIR) + "/data/vsop87d/vsop87.chk";
    const std::vector<LigneChk> lignes = litChk(chemin);
    const std::map<std::string, Planete> corps = {
        {"VENUS", Planete::Venus}, {"EARTH", Planete::Terre}, {"MARS", Planete::Mars},
        {"JUPITER", Planete::Jupiter}, {"SATURN", Planete::Saturne}};

    const double deuxPi = 2.0 * std::numbers::pi;
    const double tolerance = 5e-11;  // the file's values are rounded to 1e-10
    int vues = 0;
    for (const LigneChk& c : lignes) {
        const auto trouve = corps.find(c.corps);
        if (trouve == corps.end())
            continue;
        ++vues;
        SCOPED_TRACE("vsop87.chk, VSOP87D " + c.corps + " JD " + std::to_string(c.jj));
        const SommesHelio s = sommesSeries(trouve->second, millenairesJ2000(c.jj));
        double l = std::fmod(s.longitudeRad, deuxPi);
        if (l < 0)
            l += deuxPi;
        // Compare across the 0 / 2 pi seam as well.
        double ecartL = std::remainder(l - c.lRad, deuxPi);
        EXPECT_LE(std::fabs(ecartL), tolerance) << "L " << l << " expected " << c.lRad;
        EXPECT_NEAR(s.latitudeRad, c.bRad, tolerance);
        EXPECT_NEAR(s.rayonUA, c.rUA, tolerance);
    }
    EXPECT_EQ(vues, 50) << "rows of version D for the five bodies in " << chemin;
}

} // namespace
} // namespace pelmora
