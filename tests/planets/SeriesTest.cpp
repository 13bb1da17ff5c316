// The VSOP87D series functions, each checked against the published tables
// (Bretagnon & Francou 1988, Astron. Astrophys. 202, 309; files VSOP87D.ear,
// .ven, .mar, .jup, .sat) and against reference evaluations of those tables.
#include "planets/series/CatalogueSeries.h"
#include "planets/series/SeriesVsop87.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace pelmora {
namespace {

const FonctionSerie* chercheFonction(std::string_view nom)
{
    for (const FonctionSerie& f : catalogueSeries())
        if (nom == f.nom)
            return &f;
    return nullptr;
}

// A long-double evaluation of one function straight from the formula
// sum(A cos(B + C T)) T^n, with its own rounding, for comparison.
long double referenceLongue(const FonctionSerie& f, double t)
{
    long double somme = 0.0L;
    for (const TermeVsop& terme : f.termes)
        somme += static_cast<long double>(terme.A)
                 * std::cos(static_cast<long double>(terme.B)
                            + static_cast<long double>(terme.C) * static_cast<long double>(t));
    long double puissance = 1.0L;
    for (int k = 0; k < f.puissance; ++k)
        puissance *= t;
    return somme * puissance;
}

// Error bound of the double evaluation: each term's argument is rounded to
// about one unit in the last place, and each of the N additions may lose half
// a unit of a running sum no larger than the sum of the amplitudes.
double toleranceSomme(const FonctionSerie& f, double t)
{
    const double eps = std::numeric_limits<double>::epsilon();
    double parTerme = 0.0;
    double amplitudes = 0.0;
    for (const TermeVsop& terme : f.termes) {
        const double argument = std::fabs(terme.B) + std::fabs(terme.C * t);
        parTerme += terme.A * (argument + 1.0);
        amplitudes += terme.A;
    }
    const double borne = 4.0 * eps * parTerme + static_cast<double>(f.termes.size()) * eps * amplitudes;
    return borne * std::pow(std::fabs(t), f.puissance) + 1e-300;
}

// Number of terms of every series, from the headers of the published files.
struct TailleSerie {
    Planete planete;
    char coordonnee;
    int puissance;
    int nombre;
    int pieces;
};

const TailleSerie taillesPubliees[] = {
    {Planete::Terre, 'L', 0, 559, 2}, {Planete::Terre, 'L', 1, 341, 1},
    {Planete::Terre, 'L', 2, 142, 1}, {Planete::Terre, 'L', 3, 22, 1},
    {Planete::Terre, 'L', 4, 11, 1}, {Planete::Terre, 'L', 5, 5, 1},
    {Planete::Terre, 'B', 0, 184, 1}, {Planete::Terre, 'B', 1, 99, 1},
    {Planete::Terre, 'B', 2, 49, 1}, {Planete::Terre, 'B', 3, 11, 1},
    {Planete::Terre, 'B', 4, 5, 1}, {Planete::Terre, 'R', 0, 526, 2},
    {Planete::Terre, 'R', 1, 292, 1}, {Planete::Terre, 'R', 2, 139, 1},
    {Planete::Terre, 'R', 3, 27, 1}, {Planete::Terre, 'R', 4, 10, 1},
    {Planete::Terre, 'R', 5, 3, 1},
    {Planete::Venus, 'L', 0, 367, 1}, {Planete::Venus, 'L', 1, 215, 1},
    {Planete::Venus, 'L', 2, 70, 1}, {Planete::Venus, 'L', 3, 9, 1},
    {Planete::Venus, 'L', 4, 5, 1}, {Planete::Venus, 'L', 5, 5, 1},
    {Planete::Venus, 'B', 0, 210, 1}, {Planete::Venus, 'B', 1, 133, 1},
    {Planete::Venus, 'B', 2, 59, 1}, {Planete::Venus, 'B', 3, 15, 1},
    {Planete::Venus, 'B', 4, 5, 1}, {Planete::Venus, 'B', 5, 4, 1},
    {Planete::Venus, 'R', 0, 330, 1}, {Planete::Venus, 'R', 1, 180, 1},
    {Planete::Venus, 'R', 2, 63, 1}, {Planete::Venus, 'R', 3, 7, 1},
    {Planete::Venus, 'R', 4, 3, 1}, {Planete::Venus, 'R', 5, 2, 1},
    {Planete::Mars, 'L', 0, 1217, 3}, {Planete::Mars, 'L', 1, 686, 2},
    {Planete::Mars, 'L', 2, 310, 1}, {Planete::Mars, 'L', 3, 129, 1},
    {Planete::Mars, 'L', 4, 36, 1}, {Planete::Mars, 'L', 5, 15, 1},
    {Planete::Mars, 'B', 0, 441, 1}, {Planete::Mars, 'B', 1, 287, 1},
    {Planete::Mars, 'B', 2, 130, 1}, {Planete::Mars, 'B', 3, 41, 1},
    {Planete::Mars, 'B', 4, 11, 1}, {Planete::Mars, 'B', 5, 5, 1},
    {Planete::Mars, 'R', 0, 1118, 3}, {Planete::Mars, 'R', 1, 596, 2},
    {Planete::Mars, 'R', 2, 313, 1}, {Planete::Mars, 'R', 3, 111, 1},
    {Planete::Mars, 'R', 4, 28, 1}, {Planete::Mars, 'R', 5, 9, 1},
    {Planete::Jupiter, 'L', 0, 760, 2}, {Planete::Jupiter, 'L', 1, 369, 1},
    {Planete::Jupiter, 'L', 2, 191, 1}, {Planete::Jupiter, 'L', 3, 109, 1},
    {Planete::Jupiter, 'L', 4, 45, 1}, {Planete::Jupiter, 'L', 5, 10, 1},
    {Planete::Jupiter, 'B', 0, 249, 1}, {Planete::Jupiter, 'B', 1, 141, 1},
    {Planete::Jupiter, 'B', 2, 81, 1}, {Planete::Jupiter, 'B', 3, 42, 1},
    {Planete::Jupiter, 'B', 4, 12, 1}, {Planete::Jupiter, 'B', 5, 5, 1},
    {Planete::Jupiter, 'R', 0, 745, 2}, {Planete::Jupiter, 'R', 1, 381, 1},
    {Planete::Jupiter, 'R', 2, 190, 1}, {Planete::Jupiter, 'R', 3, 98, 1},
    {Planete::Jupiter, 'R', 4, 46, 1}, {Planete::Jupiter, 'R', 5, 9, 1},
    {Planete::Saturne, 'L', 0, 1152, 3}, {Planete::Saturne, 'L', 1, 642, 2},
    {Planete::Saturne, 'L', 2, 321, 1}, {Planete::Saturne, 'L', 3, 148, 1},
    {Planete::Saturne, 'L', 4, 68, 1}, {Planete::Saturne, 'L', 5, 27, 1},
    {Planete::Saturne, 'B', 0, 500, 2}, {Planete::Saturne, 'B', 1, 260, 1},
    {Planete::Saturne, 'B', 2, 111, 1}, {Planete::Saturne, 'B', 3, 58, 1},
    {Planete::Saturne, 'B', 4, 26, 1}, {Planete::Saturne, 'B', 5, 11, 1},
    {Planete::Saturne, 'R', 0, 1205, 3}, {Planete::Saturne, 'R', 1, 639, 2},
    {Planete::Saturne, 'R', 2, 342, 1}, {Planete::Saturne, 'R', 3, 157, 1},
    {Planete::Saturne, 'R', 4, 64, 1}, {Planete::Saturne, 'R', 5, 28, 1},
};

TEST(SeriesVsop87, ChaqueSerieEstEntiereEtCoupeeTousLes500Termes)
{
    int total = 0;
    int fonctionsVues = 0;
    for (const TailleSerie& s : taillesPubliees) {
        SCOPED_TRACE(std::string(1, s.coordonnee) + std::to_string(s.puissance) + " of body "
                     + std::to_string(static_cast<int>(s.planete)));
        int rangSuivant = 1;
        int pieces = 0;
        for (const FonctionSerie& f : catalogueSeries()) {
            if (f.planete != s.planete || f.coordonnee != s.coordonnee || f.puissance != s.puissance)
                continue;
            ++pieces;
            ++fonctionsVues;
            EXPECT_EQ(f.premierTerme, rangSuivant) << f.nom;
            EXPECT_EQ(static_cast<int>(f.termes.size()), f.nombreTermes) << f.nom;
            EXPECT_LE(f.nombreTermes, 500) << f.nom;
            // Every piece but the last holds exactly 500 terms.
            if (rangSuivant + f.nombreTermes <= s.nombre) {
                EXPECT_EQ(f.nombreTermes, 500) << f.nom;
            }
            rangSuivant += f.nombreTermes;
        }
        EXPECT_EQ(rangSuivant - 1, s.nombre);
        EXPECT_EQ(pieces, s.pieces);
        total += s.nombre;
    }
    EXPECT_EQ(total, 18832);
    EXPECT_EQ(fonctionsVues, static_cast<int>(catalogueSeries().size()));
}

// Terms quoted from the published tables: first and last of every function,
// the constant terms, the terms on either side of each cut. NaN: not quoted.
struct TermePublie {
    const char* fonction;
    int rang;  // rank within the whole series
    double A, B, C;
    const char* source;
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const TermePublie termesPublies[] = {
    {"Terre_L0a", 1, 1.75347045673, 0, 0, "VSOP87D.ear L0 term 1, first"},
    {"Terre_L0b", 559, 4.9e-10, 2.44790934886, 13613.804277336, "VSOP87D.ear L0 term 559, last"},
    {"Terre_L1", 1, 6283.31966747491, 0, 0, "VSOP87D.ear L1 term 1, first"},
    {"Terre_L1", 341, 2.5e-10, 5.71466092822, 25934.1243310894, "VSOP87D.ear L1 term 341, last"},
    {"Terre_L2", 1, 0.0005291887, 0, 0, "VSOP87D.ear L2 term 1, first"},
    {"Terre_L2", 142, 1e-10, 4.93364992366, 12352.8526045448, "VSOP87D.ear L2 term 142, last"},
    {"Terre_L3", 1, 2.89226e-06, 5.84384198723, 6283.0758499914, "VSOP87D.ear L3 term 1, first"},
    {"Terre_L3", 22, 5e-11, 4.28412873331, 6275.9623029906, "VSOP87D.ear L3 term 22, last"},
    {"Terre_L4", 1, 1.14084e-06, 3.14159265359, 0, "VSOP87D.ear L4 term 1, first"},
    {"Terre_L4", 11, 2e-11, 0.54912904658, 6438.4962494256, "VSOP87D.ear L4 term 11, last"},
    {"Terre_L5", 1, 8.78e-09, 3.14159265359, 0, "VSOP87D.ear L5 term 1, first"},
    {"Terre_L5", 5, 5e-11, 1.75600058765, 18849.2275499742, "VSOP87D.ear L5 term 5, last"},
    {"Terre_B0", 1, 2.7962e-06, 3.19870156017, 84334.6615813083, "VSOP87D.ear B0 term 1, first"},
    {"Terre_B0", 184, 3.9e-10, 3.1123991069, 96900.8132812911, "VSOP87D.ear B0 term 184, last"},
    {"Terre_B1", 1, 9.03e-08, 3.8972906189, 5507.5532386674, "VSOP87D.ear B1 term 1, first"},
    {"Terre_B1", 99, 1.9e-10, 0.85407021371, 14712.317116458, "VSOP87D.ear B1 term 99, last"},
    {"Terre_B2", 1, 1.662e-08, 1.62703209173, 84334.6615813083, "VSOP87D.ear B2 term 1, first"},
    {"Terre_B2", 49, 9e-11, 5.94191743597, 7632.9432596502, "VSOP87D.ear B2 term 49, last"},
    {"Terre_B3", 1, 1.1e-10, 0.23877262399, 7860.4193924392, "VSOP87D.ear B3 term 1, first"},
    {"Terre_B3", 11, 7e-11, 2.73399865247, 6309.3741697912, "VSOP87D.ear B3 term 11, last"},
    {"Terre_B4", 1, 4e-11, 0.79662198849, 6438.4962494256, "VSOP87D.ear B4 term 1, first"},
    {"Terre_B4", 5, 3e-11, 2.89822201212, 6127.6554505572, "VSOP87D.ear B4 term 5, last"},
    {"Terre_R0a", 1, 1.00013988799, 0, 0, "VSOP87D.ear R0 term 1, first"},
    {"Terre_R0b", 526, 5e-10, 6.15760345261, 78051.3419138334, "VSOP87D.ear R0 term 526, last"},
    {"Terre_R1", 1, 0.00103018608, 1.10748969588, 6283.0758499914, "VSOP87D.ear R1 term 1, first"},
    {"Terre_R1", 292, 2e-10, 5.91915117116, 48739.859897083, "VSOP87D.ear R1 term 292, last"},
    {"Terre_R2", 1, 4.359385e-05, 5.78455133738, 6283.0758499914, "VSOP87D.ear R2 term 1, first"},
    {"Terre_R2", 139, 9e-11, 4.91488110218, 213.299095438, "VSOP87D.ear R2 term 139, last"},
    {"Terre_R3", 1, 1.44595e-06, 4.27319435148, 6283.0758499914, "VSOP87D.ear R3 term 1, first"},
    {"Terre_R3", 27, 5e-11, 3.71102966917, 6290.1893969922, "VSOP87D.ear R3 term 27, last"},
    {"Terre_R4", 1, 3.858e-08, 2.56384387339, 6283.0758499914, "VSOP87D.ear R4 term 1, first"},
    {"Terre_R4", 10, 3e-11, 1.28175749811, 6286.5989683404, "VSOP87D.ear R4 term 10, last"},
    {"Terre_R5", 1, 8.6e-10, 1.21579741687, 6283.0758499914, "VSOP87D.ear R5 term 1, first"},
    {"Terre_R5", 3, 1e-11, 0.38068797142, 18849.2275499742, "VSOP87D.ear R5 term 3, last"},
    {"Terre_L0a", 500, 1.26e-09, 3.21642544972, 305281.943071049, "VSOP87D.ear L0 term 500, either side of the piece cut"},
    {"Terre_L0b", 501, 9.4e-10, 0.6899787606, 7834.1210726394, "VSOP87D.ear L0 term 501, either side of the piece cut"},
    {"Terre_R0a", 500, 5e-10, 2.13285524146, 12573.2652469836, "VSOP87D.ear R0 term 500, either side of the piece cut"},
    {"Terre_R0b", 501, 4.1e-10, 1.32190847146, 2547.8375382324, "VSOP87D.ear R0 term 501, either side of the piece cut"},
    {"Terre_L3", 2, 3.4955e-07, 0, 0, "VSOP87D.ear L3 term 2, constant"},
    {"Terre_B0", 61, 1.039e-08, 3.14159265359, 0, "VSOP87D.ear B0 term 61, constant"},
    {"Terre_B1", 44, 1.43e-09, 0, 0, "VSOP87D.ear B1 term 44, constant"},
    {"Terre_R1", 3, 7.02215e-06, 3.14159265359, 0, "VSOP87D.ear R1 term 3, constant"},
    {"Terre_R2", 3, 1.2341e-07, 3.14159265359, 0, "VSOP87D.ear R2 term 3, constant"},
    {"Terre_R3", 3, 7.74e-09, 0, 0, "VSOP87D.ear R3 term 3, constant"},
    {"Jupiter_L0a", 1, 0.59954691495, 0, 0, "VSOP87D.jup L0 term 1, first"},
    {"Jupiter_L0a", 2, 0.09695898711, 5.06191793105, 529.6909650946, "VSOP87D.jup L0 term 2, largest periodic"},
    {"Jupiter_L0a", 500, 4.14e-09, 1.54298025443, 115.6229471908, "VSOP87D.jup L0 term 500, last"},
    {"Jupiter_L0b", 501, 4.24e-09, 0.12699448931, 1268.7488723641, "VSOP87D.jup L0 term 501, first"},
    {"Jupiter_L0b", 760, 7.9e-10, 2.9060220289, 2114.8317071153, "VSOP87D.jup L0 term 760, last"},
    {"Jupiter_L1", 1, 529.93480757497, 0, 0, "VSOP87D.jup L1 term 1, first"},
    {"Jupiter_L1", 369, 7.5e-10, 4.26526686574, 1058.4187223427, "VSOP87D.jup L1 term 369, last"},
    {"Jupiter_L2", 1, 0.00047233598, 4.32148323554, 7.1135470008, "VSOP87D.jup L2 term 1, first"},
    {"Jupiter_L2", 3, 0.0003896555, 0, 0, "VSOP87D.jup L2 term 3, constant"},
    {"Jupiter_L2", 191, 8.6e-10, 4.34444949905, 1069.6768709277, "VSOP87D.jup L2 term 191, last"},
    {"Jupiter_L3", 1, 6.501665e-05, 2.59862880482, 7.1135470008, "VSOP87D.jup L3 term 1, first"},
    {"Jupiter_L3", 9, 4.4378e-07, 0, 0, "VSOP87D.jup L3 term 9, constant"},
    {"Jupiter_L3", 109, 7.7e-10, 3.80503143236, 1603.2999892854, "VSOP87D.jup L3 term 109, last"},
    {"Jupiter_L4", 1, 6.69483e-06, 0.8528242109, 7.1135470008, "VSOP87D.jup L4 term 1, first"},
    {"Jupiter_L4", 3, 1.14019e-06, 3.14159265359, 0, "VSOP87D.jup L4 term 3, constant, negative"},
    {"Jupiter_L4", 45, 7.5e-10, 3.13198879608, 632.7837393132, "VSOP87D.jup L4 term 45, last"},
    {"Jupiter_L5", 1, 4.9577e-07, 5.25658966184, 7.1135470008, "VSOP87D.jup L5 term 1, first"},
    {"Jupiter_L5", 7, 8.45e-09, 3.14159265359, 0, "VSOP87D.jup L5 term 7, constant, negative"},
    {"Jupiter_L5", 10, 9e-10, 0.2117811971, 529.6909650946, "VSOP87D.jup L5 term 10, last"},
    {"Jupiter_B0", 1, 0.02268615703, 3.55852606718, 529.6909650946, "VSOP87D.jup B0 term 1, first"},
    {"Jupiter_B0", 3, 0.00110090358, 0, 0, "VSOP87D.jup B0 term 3, constant"},
    {"Jupiter_B0", 249, 9.5e-10, 1.66362447044, 1151.4290041439, "VSOP87D.jup B0 term 249, last"},
    {"Jupiter_B1", 1, 0.00177351787, 5.70166488486, 529.6909650946, "VSOP87D.jup B1 term 1, first"},
    {"Jupiter_B1", 5, 1.694232e-05, 3.14159265359, 0, "VSOP87D.jup B1 term 5, constant, negative"},
    {"Jupiter_B1", 141, 7.8e-10, 5.97323507836, 1585.8915015461, "VSOP87D.jup B1 term 141, last"},
    {"Jupiter_B2", 1, 8.094051e-05, 1.46322843658, 529.6909650946, "VSOP87D.jup B2 term 1, first"},
    {"Jupiter_B2", 3, 8.13244e-06, 3.14159265359, 0, "VSOP87D.jup B2 term 3, constant, negative"},
    {"Jupiter_B2", 81, 8e-10, 0.62129648755, 831.8557407496, "VSOP87D.jup B2 term 81, last"},
    {"Jupiter_B3", 1, 2.51624e-06, 3.38087923084, 529.6909650946, "VSOP87D.jup B3 term 1, first"},
    {"Jupiter_B3", 9, 2.798e-08, 3.14159265359, 0, "VSOP87D.jup B3 term 9, constant, negative"},
    {"Jupiter_B3", 42, 9.8e-10, 2.00704668688, 1574.8458012822, "VSOP87D.jup B3 term 42, last"},
    {"Jupiter_B4", 1, 1.505e-07, 4.52956999637, 522.5774180938, "VSOP87D.jup B4 term 1, first"},
    {"Jupiter_B4", 4, 3.422e-08, 0, 0, "VSOP87D.jup B4 term 4, constant"},
    {"Jupiter_B4", 12, 1.12e-09, 1.16718383135, 14.2270940016, "VSOP87D.jup B4 term 12, last"},
    {"Jupiter_B5", 1, 1.445e-08, 0.09198554072, 522.5774180938, "VSOP87D.jup B5 term 1, first"},
    {"Jupiter_B5", 5, 9.5e-10, 1.29305954542, 543.9180590962, "VSOP87D.jup B5 term 5, last"},
    {"Jupiter_R0a", 1, 5.20887429471, 0, 0, "VSOP87D.jup R0 term 1, first"},
    {"Jupiter_R0a", 2, 0.2520932702, 3.49108640015, 529.6909650946, "VSOP87D.jup R0 term 2, largest periodic"},
    {"Jupiter_R0a", 500, 8.71e-09, 5.7975111015, 594.6507036754, "VSOP87D.jup R0 term 500, last"},
    {"Saturne_R0c", 1001, 1.188e-08, 2.10062104535, 423.8898778903, "VSOP87D.sat R0 term 1001, first"},
    {"Saturne_R0c", 1205, 7.35e-09, 3.05650026582, 66.9172920411, "VSOP87D.sat R0 term 1205, last"},
    {"Saturne_R1a", 1, 0.06182981282, 0.25843515034, 213.299095438, "VSOP87D.sat R1 term 1, first"},
    {"Saturne_R1a", 5, 0.0018626154, 3.14159265359, 0, "VSOP87D.sat R1 term 5, constant"},
    {"Saturne_R1a", 500, 1.716e-08, 3.96056093028, 1699.2792165032, "VSOP87D.sat R1 term 500, last"},
    {"Saturne_R1b", 501, 1.682e-08, 0.3974767032, 17.4084877393, "VSOP87D.sat R1 term 501, first"},
    {"Saturne_R1b", 639, 7.21e-09, 1.62872794201, 2200.5159935946, "VSOP87D.sat R1 term 639, last"},
    {"Saturne_R2", 1, 0.00436902464, 4.78671673044, 213.299095438, "VSOP87D.sat R2 term 1, first"},
    {"Saturne_R2", 14, 2.326801e-05, 0, 0, "VSOP87D.sat R2 term 14, constant"},
    {"Saturne_R2", 342, 7.45e-09, 6.22304530635, 1269.4996318895, "VSOP87D.sat R2 term 342, last"},
    {"Saturne_R3", 1, 0.00020315005, 3.02186626038, 213.299095438, "VSOP87D.sat R3 term 1, first"},
    {"Saturne_R3", 11, 3.93174e-06, 0, 0, "VSOP87D.sat R3 term 11, constant"},
    {"Saturne_R3", 157, 6.91e-09, 3.13193109668, 56.6223513026, "VSOP87D.sat R3 term 157, last"},
    {"Saturne_R4", 1, 1.20205e-05, 1.41499446465, 220.4126424388, "VSOP87D.sat R4 term 1, first"},
    {"Saturne_R4", 25, 9.552e-08, 3.14159265359, 0, "VSOP87D.sat R4 term 25, constant"},
    {"Saturne_R4", 64, 7.16e-09, 1.11042181341, 1169.5882514086, "VSOP87D.sat R4 term 64, last"},
    {"Saturne_R5", 1, 1.28612e-06, 5.91282565136, 220.4126424388, "VSOP87D.sat R5 term 1, first"},
    {"Saturne_R5", 22, 1.678e-08, 0, 0, "VSOP87D.sat R5 term 22, constant"},
    {"Saturne_R5", 28, 8.37e-09, 5.04769794123, 124.433415221, "VSOP87D.sat R5 term 28, last"},
    {"Jupiter_R1", 5, 0.00041390257, 0, 0, "VSOP87D.jup R1 term 5, "},
    {"Jupiter_R2", 11, 4.9792e-06, 3.14159265359, 0, "VSOP87D.jup R2 term 11, "},
    {"Jupiter_R3", 8, 8.9729e-07, 3.14159265359, 0, "VSOP87D.jup R3 term 8, "},
    {"Jupiter_R4", 22, 1.697e-08, 0, 0, "VSOP87D.jup R4 term 22, "},
    {"Mars_L0a", 1, 6.20347711583, 0, 0, "VSOP87D.mar L0 term 1, "},
    {"Mars_L0a", 2, 0.186563681, 5.05037100303, 3340.6124266998, "VSOP87D.mar L0 term 2, "},
    {"Mars_L0a", 500, 6.35e-09, 3.85231847116, 6.0659156298, "VSOP87D.mar L0 term 500, "},
    {"Mars_L0b", 501, 8.19e-09, 6.04967230806, 19402.7969528166, "VSOP87D.mar L0 term 501, "},
    {"Mars_L0b", 1000, 1.02e-09, 1.20624870972, 11986.6759069534, "VSOP87D.mar L0 term 1000, "},
    {"Mars_L0c", 1001, 1.02e-09, 2.97579561878, 29822.7832363242, "VSOP87D.mar L0 term 1001, "},
    {"Mars_L0c", 1217, 3.9e-10, 4.91767933978, 8034.6153814074, "VSOP87D.mar L0 term 1217, "},
    {"Jupiter_R0b", 501, 1.044e-08, 0.31244551729, 528.7971932173, "VSOP87D.jup R0 term 501, first"},
    {"Jupiter_R0b", 745, 5.09e-09, 5.53328407404, 1128.534454464, "VSOP87D.jup R0 term 745, last"},
    {"Jupiter_R1", 1, 0.01271801596, 2.64937511122, 529.6909650946, "VSOP87D.jup R1 term 1, first"},
    {"Jupiter_R1", 381, 4.16e-09, 3.81408093105, 3156.8051495652, "VSOP87D.jup R1 term 381, last"},
    {"Jupiter_R2", 1, 0.00079644833, 1.35865896596, 529.6909650946, "VSOP87D.jup R2 term 1, first"},
    {"Jupiter_R2", 190, 3.78e-09, 0.8612245094, 525.0250986486, "VSOP87D.jup R2 term 190, last"},
    {"Jupiter_R3", 1, 3.519257e-05, 6.05800633846, 529.6909650946, "VSOP87D.jup R3 term 1, first"},
    {"Jupiter_R3", 98, 5.06e-09, 0.18719982992, 10.2949407385, "VSOP87D.jup R3 term 98, last"},
    {"Jupiter_R4", 1, 1.28628e-06, 0.08419309557, 536.8045120954, "VSOP87D.jup R4 term 1, first"},
    {"Jupiter_R4", 46, 5.21e-09, 0.24011424451, 433.7117378768, "VSOP87D.jup R4 term 46, last"},
    {"Jupiter_R5", 1, 1.1188e-07, 4.75249399945, 536.8045120954, "VSOP87D.jup R5 term 1, first"},
    {"Jupiter_R5", 9, 1.033e-08, 4.50671820436, 529.6909650946, "VSOP87D.jup R5 term 9, last"},
    {"Mars_L1a", 1, 3340.85627474342, 0, 0, "VSOP87D.mar L1 term 1, first"},
    {"Mars_L1a", 500, 1.03e-09, 0.11158194413, 11.0457002639, "VSOP87D.mar L1 term 500, last"},
    {"Mars_L1b", 501, 1.13e-09, 2.41110151532, 5244.049239201, "VSOP87D.mar L1 term 501, first"},
    {"Mars_L1b", 686, 3.2e-10, 3.37195631109, 2284.7536148596, "VSOP87D.mar L1 term 686, last"},
    {"Mars_L2", 1, 0.00058015791, 2.04979463279, 3340.6124266998, "VSOP87D.mar L2 term 1, first"},
    {"Mars_L2", 310, 2e-10, 5.41519706836, 3205.5473466644, "VSOP87D.mar L2 term 310, last"},
    {"Mars_L2", 2, 0.00054187645, 0, 0, "VSOP87D.mar L2 term 2, constant"},
    {"Mars_L3", 1, 1.482423e-05, 0.44434694876, 3340.6124266998, "VSOP87D.mar L3 term 1, first"},
    {"Mars_L3", 129, 1.4e-10, 0.23027665815, 3767.2106175758, "VSOP87D.mar L3 term 129, last"},
    {"Mars_L3", 6, 2.5994e-07, 0, 0, "VSOP87D.mar L3 term 6, constant"},
    {"Mars_L4", 1, 1.13969e-06, 3.14159265359, 0, "VSOP87D.mar L4 term 1, first"},
    {"Mars_L4", 36, 7e-11, 4.23894194106, 4535.0594369244, "VSOP87D.mar L4 term 36, last"},
    {"Mars_L5", 1, 7.1e-09, 4.04089996521, 6681.2248533996, "VSOP87D.mar L5 term 1, first"},
    {"Mars_L5", 15, 1.2e-10, 1.93859256739, 6525.8044539654, "VSOP87D.mar L5 term 15, last"},
    {"Mars_L5", 2, 8.68e-09, 3.14159265359, 0, "VSOP87D.mar L5 term 2, constant"},
    {"Mars_B0", 1, 0.03197134986, 3.76832042432, 3340.6124266998, "VSOP87D.mar B0 term 1, first"},
    {"Mars_B0", 441, 3.6e-10, 0.84102576439, 23937.856389741, "VSOP87D.mar B0 term 441, last"},
    {"Mars_B0", 3, 0.00289104742, 0, 0, "VSOP87D.mar B0 term 3, constant"},
    {"Mars_B1", 1, 0.00350068845, 5.36847836211, 3340.6124266998, "VSOP87D.mar B1 term 1, first"},
    {"Mars_B1", 287, 3.2e-10, 2.13597148493, 9468.267877257, "VSOP87D.mar B1 term 287, last"},
    {"Mars_B1", 2, 0.0001411603, 3.14159265359, 0, "VSOP87D.mar B1 term 2, constant"},
    {"Mars_B2", 1, 0.0001672669, 0.60221392419, 3340.6124266998, "VSOP87D.mar B2 term 1, first"},
    {"Mars_B2", 130, 1.5e-10, 0.54135050421, 640.8776073822, "VSOP87D.mar B2 term 130, last"},
    {"Mars_B2", 2, 4.986799e-05, 3.14159265359, 0, "VSOP87D.mar B2 term 2, constant"},
    {"Mars_B3", 1, 6.06506e-06, 1.98050633529, 3340.6124266998, "VSOP87D.mar B3 term 1, first"},
    {"Mars_B3", 41, 1.4e-10, 1.06654064248, 6836.6452528338, "VSOP87D.mar B3 term 41, last"},
    {"Mars_B3", 2, 4.2611e-07, 0, 0, "VSOP87D.mar B3 term 2, constant"},
    {"Mars_B4", 1, 1.1334e-07, 3.45724352586, 3340.6124266998, "VSOP87D.mar B4 term 1, first"},
    {"Mars_B4", 11, 1e-10, 0.959895956, 3894.1818295422, "VSOP87D.mar B4 term 11, last"},
    {"Mars_B4", 2, 1.3369e-07, 0, 0, "VSOP87D.mar B4 term 2, constant"},
    {"Mars_B5", 1, 4.57e-09, 4.86794125358, 3340.6124266998, "VSOP87D.mar B5 term 1, first"},
    {"Mars_B5", 5, 7e-11, 0, 0, "VSOP87D.mar B5 term 5, last"},
    {"Mars_R0a", 1, 1.53033488276, 0, 0, "VSOP87D.mar R0 term 1, first"},
    {"Mars_R0a", 500, 0.00000000373, 2.71286157688, 3472.1543883862, "VSOP87D.mar R0 term 500, last"},
    {"Mars_R0b", 501, 0.00000000334, 1.10569460106, 59.3738619136, "VSOP87D.mar R0 term 501, first"},
    {"Mars_R0b", 1000, 0.00000000096, 6.24132708357, 11.0457002639, "VSOP87D.mar R0 term 1000, last"},
    {"Mars_R0c", 1001, 0.00000000074, 3.37882325472, 8006.1661939396, "VSOP87D.mar R0 term 1001, first"},
    {"Mars_R0c", 1118, 0.00000000068, 5.74655335863, 987.746272928, "VSOP87D.mar R0 term 1118, last"},
    {"Mars_R1a", 1, 0.0110743334, 2.0325052495, 3340.6124266998, "VSOP87D.mar R1 term 1, first"},
    {"Mars_R1a", 500, 0.00000000069, 3.6257698172, 15906.7641266826, "VSOP87D.mar R1 term 500, last"},
    {"Mars_R1b", 501, 0.00000000058, 4.15993379336, 1854.6323056346, "VSOP87D.mar R1 term 501, first"},
    {"Mars_R1b", 596, 0.00000000038, 0.73199792046, 26084.0218062162, "VSOP87D.mar R1 term 596, last"},
    {"Mars_R2", 1, 0.00044242247, 0.47930603943, 3340.6124266998, "VSOP87D.mar R2 term 1, first"},
    {"Mars_R2", 313, 0.00000000024, 4.96463811748, 26087.9031415742, "VSOP87D.mar R2 term 313, last"},
    {"Mars_R3", 1, 0.00001113107, 5.14987350142, 3340.6124266998, "VSOP87D.mar R3 term 1, first"},
    {"Mars_R3", 111, 0.00000000016, 5.28427106012, 3333.498879699, "VSOP87D.mar R3 term 111, last"},
    {"Mars_R4", 1, 0.00000019552, 3.58211650473, 3340.6124266998, "VSOP87D.mar R4 term 1, first"},
    {"Mars_R4", 28, 0.00000000011, 5.47381242145, 3738.761430108, "VSOP87D.mar R4 term 28, last"},
    {"Mars_R5", 1, 0.00000000476, 2.47617204701, 6681.2248533996, "VSOP87D.mar R5 term 1, first"},
    {"Mars_R5", 9, 0.00000000012, 3.14159265359, 0, "VSOP87D.mar R5 term 9, last"},
    {"Mars_R1a", 3, 0.000128772, 0, 0, "VSOP87D.mar R1 term 3, constant"},
    {"Mars_R2", 6, 0.00000052396, 3.14159265359, 0, "VSOP87D.mar R2 term 6, constant"},
    {"Mars_R3", 6, 0.00000004693, 3.14159265359, 0, "VSOP87D.mar R3 term 6, constant"},
    {"Mars_R4", 9, 0.00000000148, 0, 0, "VSOP87D.mar R4 term 9, constant"},
    {"Saturne_L0a", 1, 0.87401354029, nan, nan, "VSOP87D.sat L0 term 1, amplitude only"},
    {"Saturne_L0a", 2, 0.1110765978, nan, nan, "VSOP87D.sat L0 term 2, amplitude only"},
    {"Saturne_L0a", 500, 1.742e-8, nan, nan, "VSOP87D.sat L0 term 500, amplitude only"},
    {"Saturne_L0b", 501, 1.483e-8, nan, nan, "VSOP87D.sat L0 term 501, amplitude only"},
    {"Saturne_L0b", 1000, 1.76e-9, nan, nan, "VSOP87D.sat L0 term 1000, amplitude only"},
    {"Saturne_L0c", 1001, 1.7e-9, nan, nan, "VSOP87D.sat L0 term 1001, amplitude only"},
    {"Saturne_L0c", 1152, 7.2e-10, nan, nan, "VSOP87D.sat L0 term 1152, amplitude only"},
    {"Saturne_L1a", 1, 213.54295595986, nan, nan, "VSOP87D.sat L1 term 1, amplitude only"},
    {"Saturne_L1a", 2, 0.01296855005, nan, nan, "VSOP87D.sat L1 term 2, amplitude only"},
    {"Saturne_L1a", 500, 2.64e-9, nan, nan, "VSOP87D.sat L1 term 500, amplitude only"},
    {"Saturne_L1b", 501, 2.73e-9, nan, nan, "VSOP87D.sat L1 term 501, amplitude only"},
    {"Saturne_L1b", 642, 7.9e-10, nan, nan, "VSOP87D.sat L1 term 642, amplitude only"},
    {"Saturne_L2", 1, 0.00116441181, nan, nan, "VSOP87D.sat L2 term 1, amplitude only"},
    {"Saturne_L2", 2, 0.00091920844, nan, nan, "VSOP87D.sat L2 term 2, amplitude only"},
    {"Saturne_L2", 3, 0.00090592251, nan, nan, "VSOP87D.sat L2 term 3, amplitude only"},
    {"Saturne_L2", 321, 7.1e-10, nan, nan, "VSOP87D.sat L2 term 321, amplitude only"},
    {"Saturne_L3", 38, 0.00000003701, 3.14159265359, 0, "VSOP87D.sat L3 term 38, constant"},
    {"Saturne_L3", 1, 0.00016038734, 5.73945377424, 7.1135470008, "VSOP87D.sat L3 term 1, first"},
    {"Saturne_L3", 148, 0.00000000076, 3.33892447677, 195.8906076987, "VSOP87D.sat L3 term 148, last"},
    {"Saturne_L4", 6, 0.00000113953, 3.14159265359, 0, "VSOP87D.sat L4 term 6, constant"},
    {"Saturne_L4", 1, 0.00001661894, 3.99826248978, 7.1135470008, "VSOP87D.sat L4 term 1, first"},
    {"Saturne_L4", 68, 0.00000000088, 4.48383632427, 423.4167971383, "VSOP87D.sat L4 term 68, last"},
    {"Saturne_L5", 15, 0.00000001007, 3.14159265359, 0, "VSOP87D.sat L5 term 15, constant"},
    {"Saturne_L5", 1, 0.00000123615, 2.25923345732, 7.1135470008, "VSOP87D.sat L5 term 1, first"},
    {"Saturne_L5", 27, 0.00000000102, 0.49450039082, 117.3198682202, "VSOP87D.sat L5 term 27, last"},
    {"Saturne_B0a", 3, 0.00084745939, 0, 0, "VSOP87D.sat B0 term 3, constant"},
    {"Saturne_B0a", 1, 0.0433067804, 3.60284428399, 213.299095438, "VSOP87D.sat B0 term 1, first"},
    {"Saturne_B0a", 500, 0.00000000083, 0.11133738383, 402.2191684878, "VSOP87D.sat B0 term 500, last"},
    {"Saturne_B1", 2, 0.00049478641, 3.14159265359, 0, "VSOP87D.sat B1 term 2, constant"},
    {"Saturne_B1", 1, 0.00397554998, 5.33289992556, 213.299095438, "VSOP87D.sat B1 term 1, first"},
    {"Saturne_B1", 260, 0.00000000087, 2.71469794199, 617.8058857862, "VSOP87D.sat B1 term 260, last"},
    {"Saturne_B2", 4, 0.00001346067, 0, 0, "VSOP87D.sat B2 term 4, constant"},
    {"Saturne_B2", 1, 0.00020629977, 0.50482422817, 213.299095438, "VSOP87D.sat B2 term 1, first"},
    {"Saturne_B2", 111, 0.00000000072, 5.47328223678, 337.732510659, "VSOP87D.sat B2 term 111, last"},
    {"Saturne_B3", 3, 0.00000398051, 0, 0, "VSOP87D.sat B3 term 3, constant"},
    {"Saturne_B3", 1, 0.00000666252, 1.99006340181, 213.299095438, "VSOP87D.sat B3 term 1, first"},
    {"Saturne_B3", 58, 0.00000000084, 4.10158366806, 224.3447957019, "VSOP87D.sat B3 term 58, last"},
    {"Saturne_B4", 4, 0.00000011844, 3.14159265359, 0, "VSOP87D.sat B4 term 4, constant"},
    {"Saturne_B4", 1, 0.00000080384, 1.11918414679, 206.1855484372, "VSOP87D.sat B4 term 1, first"},
    {"Saturne_B4", 26, 0.00000000115, 0.44589613974, 110.2063212194, "VSOP87D.sat B4 term 26, last"},
    {"Saturne_B5", 4, 0.00000000967, 3.14159265359, 0, "VSOP87D.sat B5 term 4, constant"},
    {"Saturne_B5", 1, 0.00000007895, 2.81927558645, 206.1855484372, "VSOP87D.sat B5 term 1, first"},
    {"Saturne_B5", 11, 0.00000000089, 0.5839686453, 213.299095438, "VSOP87D.sat B5 term 11, last"},
    {"Saturne_R0a", 2, 0.52921382465, 2.39226219733, 213.299095438, "VSOP87D.sat R0 term 2, largest periodic"},
    {"Saturne_R0a", 500, 0.00000005399, 4.57611449409, 238.9019581036, "VSOP87D.sat R0 term 500, last"},
    {"Saturne_R0b", 501, 0.00000005161, 0.14436456585, 2413.8150890326, "VSOP87D.sat R0 term 501, first"},
    {"Saturne_R0b", 1000, 0.00000001127, 3.6345849801, 582.3811631341, "VSOP87D.sat R0 term 1000, last"},
    {"Saturne_R0a", 1, 9.55758135801, 0, 0, "VSOP87D.sat R0 term 1, constant"},
    {"Venus_L0", 1, 3.17614666774, nan, nan, "VSOP87D.ven L0 term 1, first, amplitude only"},
    {"Venus_L0", 367, 0.00000000037, nan, nan, "VSOP87D.ven L0 term 367, last, amplitude only"},
    {"Venus_L0", 1, nan, 0, 0, "VSOP87D.ven L0 term 1, constant, positive"},
    {"Venus_L1", 1, 10213.529430529, nan, nan, "VSOP87D.ven L1 term 1, first, amplitude only"},
    {"Venus_L1", 215, 0.00000000031, nan, nan, "VSOP87D.ven L1 term 215, last, amplitude only"},
    {"Venus_L1", 1, nan, 0, 0, "VSOP87D.ven L1 term 1, constant, positive"},
    {"Venus_L2", 1, 0.00054127076, nan, nan, "VSOP87D.ven L2 term 1, first, amplitude only"},
    {"Venus_L2", 70, 0.00000000014, nan, nan, "VSOP87D.ven L2 term 70, last, amplitude only"},
    {"Venus_L2", 1, nan, 0, 0, "VSOP87D.ven L2 term 1, constant, positive"},
    {"Venus_L3", 1, 0.00000135742, nan, nan, "VSOP87D.ven L3 term 1, first, amplitude only"},
    {"Venus_L3", 9, 0.00000000006, nan, nan, "VSOP87D.ven L3 term 9, last, amplitude only"},
    {"Venus_L3", 3, nan, 0, 0, "VSOP87D.ven L3 term 3, constant, positive"},
    {"Venus_L4", 1, 0.00000114016, nan, nan, "VSOP87D.ven L4 term 1, first, amplitude only"},
    {"Venus_L4", 5, 0.00000000023, nan, nan, "VSOP87D.ven L4 term 5, last, amplitude only"},
    {"Venus_L4", 1, nan, 3.14159265359, 0, "VSOP87D.ven L4 term 1, constant, negative"},
    {"Venus_L5", 1, 0.00000000874, nan, nan, "VSOP87D.ven L5 term 1, first, amplitude only"},
    {"Venus_L5", 5, 0.00000000002, nan, nan, "VSOP87D.ven L5 term 5, last, amplitude only"},
    {"Venus_L5", 1, nan, 3.14159265359, 0, "VSOP87D.ven L5 term 1, constant, negative"},
    {"Venus_B0", 1, 0.05923638472, nan, nan, "VSOP87D.ven B0 term 1, first, amplitude only"},
    {"Venus_B0", 210, 0.00000000051, nan, nan, "VSOP87D.ven B0 term 210, last, amplitude only"},
    {"Venus_B0", 3, nan, 3.14159265359, 0, "VSOP87D.ven B0 term 3, constant, negative"},
    {"Venus_B1", 1, 0.00513347602, nan, nan, "VSOP87D.ven B1 term 1, first, amplitude only"},
    {"Venus_B1", 133, 0.00000000019, nan, nan, "VSOP87D.ven B1 term 133, last, amplitude only"},
    {"Venus_B1", 4, nan, 0, 0, "VSOP87D.ven B1 term 4, constant, positive"},
    {"Venus_B2", 1, 0.00022377665, nan, nan, "VSOP87D.ven B2 term 1, first, amplitude only"},
    {"Venus_B2", 59, 0.00000000011, nan, nan, "VSOP87D.ven B2 term 59, last, amplitude only"},
    {"Venus_B2", 2, nan, 0, 0, "VSOP87D.ven B2 term 2, constant, positive"},
    {"Venus_B3", 1, 0.00000646671, nan, nan, "VSOP87D.ven B3 term 1, first, amplitude only"},
    {"Venus_B3", 15, 0.00000000006, nan, nan, "VSOP87D.ven B3 term 15, last, amplitude only"},
    {"Venus_B3", 2, nan, 3.14159265359, 0, "VSOP87D.ven B3 term 2, constant, negative"},
    {"Venus_B4", 1, 0.00000014102, nan, nan, "VSOP87D.ven B4 term 1, first, amplitude only"},
    {"Venus_B4", 5, 0.00000000004, nan, nan, "VSOP87D.ven B4 term 5, last, amplitude only"},
    {"Venus_B4", 4, nan, 3.14159265359, 0, "VSOP87D.ven B4 term 4, constant, negative"},
    {"Venus_B5", 1, 0.00000000239, nan, nan, "VSOP87D.ven B5 term 1, first, amplitude only"},
    {"Venus_B5", 4, 0.00000000009, nan, nan, "VSOP87D.ven B5 term 4, last, amplitude only"},
    {"Venus_B5", 2, nan, 0, 0, "VSOP87D.ven B5 term 2, constant, positive"},
    {"Venus_R0", 1, 0.72334820905, nan, nan, "VSOP87D.ven R0 term 1, first, amplitude only"},
    {"Venus_R0", 330, 0.00000000026, nan, nan, "VSOP87D.ven R0 term 330, last, amplitude only"},
    {"Venus_R0", 1, nan, 0, 0, "VSOP87D.ven R0 term 1, constant, positive"},
    {"Venus_R1", 1, 0.00034551039, nan, nan, "VSOP87D.ven R1 term 1, first, amplitude only"},
    {"Venus_R1", 180, 0.00000000013, nan, nan, "VSOP87D.ven R1 term 180, last, amplitude only"},
    {"Venus_R1", 3, nan, 3.14159265359, 0, "VSOP87D.ven R1 term 3, constant, negative"},
    {"Venus_R2", 1, 0.00001406587, nan, nan, "VSOP87D.ven R2 term 1, first, amplitude only"},
    {"Venus_R2", 63, 0.00000000009, nan, nan, "VSOP87D.ven R2 term 63, last, amplitude only"},
    {"Venus_R2", 3, nan, 0, 0, "VSOP87D.ven R2 term 3, constant, positive"},
    {"Venus_R3", 1, 0.00000049582, nan, nan, "VSOP87D.ven R3 term 1, first, amplitude only"},
    {"Venus_R3", 7, 0.00000000005, nan, nan, "VSOP87D.ven R3 term 7, last, amplitude only"},
    {"Venus_R3", 3, nan, 3.14159265359, 0, "VSOP87D.ven R3 term 3, constant, negative"},
    {"Venus_R4", 1, 0.00000000573, nan, nan, "VSOP87D.ven R4 term 1, first, amplitude only"},
    {"Venus_R4", 3, 0.00000000006, nan, nan, "VSOP87D.ven R4 term 3, last, amplitude only"},
    {"Venus_R4", 3, nan, 3.14159265359, 0, "VSOP87D.ven R4 term 3, constant, negative"},
    {"Venus_R5", 1, 0.00000000045, nan, nan, "VSOP87D.ven R5 term 1, first, amplitude only"},
    {"Venus_R5", 2, 0.00000000002, nan, nan, "VSOP87D.ven R5 term 2, last, amplitude only"},
};

TEST(SeriesVsop87, LesTermesCitesSontCeuxDesTablesPubliees)
{
    for (const TermePublie& c : termesPublies) {
        SCOPED_TRACE(c.source);
        const FonctionSerie* f = chercheFonction(c.fonction);
        ASSERT_NE(f, nullptr) << c.fonction;
        const int indice = c.rang - f->premierTerme;
        ASSERT_GE(indice, 0) << c.fonction << " term " << c.rang;
        ASSERT_LT(indice, f->nombreTermes) << c.fonction << " term " << c.rang;
        const TermeVsop& t = f->termes[static_cast<std::size_t>(indice)];
        if (!std::isnan(c.A)) {
            EXPECT_EQ(t.A, c.A) << c.fonction << " term " << c.rang;
        }
        if (!std::isnan(c.B)) {
            EXPECT_EQ(t.B, c.B) << c.fonction << " term " << c.rang;
        }
        if (!std::isnan(c.C)) {
            EXPECT_EQ(t.C, c.C) << c.fonction << " term " << c.rang;
        }
    }
}

TEST(SeriesVsop87, LesTermesConstantsDonnentExactementPlusOuMoinsA)
{
    // In the published tables a constant term has C = 0 and B = 0 (+A) or
    // B = 3.14159265359 (-A, the cosine of that phase rounding to -1).
    int constants = 0;
    for (const FonctionSerie& f : catalogueSeries()) {
        for (const TermeVsop& terme : f.termes) {
            if (terme.C != 0.0)
                continue;
            ++constants;
            ASSERT_TRUE(terme.B == 0.0 || terme.B == 3.14159265359) << f.nom;
            const double attendu = terme.B == 0.0 ? terme.A : -terme.A;
            for (double t : {0.0, -0.9, 1.0, 123.4}) {
                const double seul = sommeSerie(std::span<const TermeVsop>(&terme, 1), t, 0);
                EXPECT_EQ(seul, attendu) << f.nom << " at T = " << t;
            }
        }
    }
    // One constant term in each of the 89 series, except Earth B2, B3, B4, R4
    // and R5, Venus R5, Jupiter B5 and R5, which hold none.
    EXPECT_EQ(constants, 89 - 8);
}

TEST(SeriesVsop87, ChaqueFonctionAuxInstantsNulNegatifEtPositif)
{
    for (const FonctionSerie& f : catalogueSeries()) {
        SCOPED_TRACE(f.nom);
        // T = 0: nothing but the power-0 series survives.
        const double enZero = f.evalue(0.0);
        if (f.puissance > 0) {
            EXPECT_EQ(enZero, 0.0);
        } else {
            EXPECT_NEAR(enZero, static_cast<double>(referenceLongue(f, 0.0)),
                        toleranceSomme(f, 0.0));
        }
        // Negative and positive T against the long-double formula.
        for (double t : {-0.9, -0.37, 0.0100136893, 0.5, 1.0}) {
            EXPECT_NEAR(f.evalue(t), static_cast<double>(referenceLongue(f, t)),
                        toleranceSomme(f, t))
                << "T = " << t;
        }
    }
}

TEST(SeriesVsop87, LaPuissanceDeTEstAppliqueeUneMultiplicationApresLAutre)
{
    // At T = 0.5 each multiplication by T halves the sum exactly, so the
    // result is the plain sum divided by 2^n to the last bit.
    const double t = 0.5;
    for (const FonctionSerie& f : catalogueSeries()) {
        const double somme = sommeSerie(f.termes, t, 0);
        EXPECT_EQ(f.evalue(t), std::ldexp(somme, -f.puissance)) << f.nom;
        // At T = 1 the power changes nothing.
        EXPECT_EQ(f.evalue(1.0), sommeSerie(f.termes, 1.0, 0)) << f.nom;
    }
}

TEST(SeriesVsop87, UnTNonFiniLeveLErreurVirguleFlottante)
{
    const double infini = std::numeric_limits<double>::infinity();
    const double pasUnNombre = std::numeric_limits<double>::quiet_NaN();
    for (const FonctionSerie& f : catalogueSeries()) {
        for (double t : {infini, -infini, pasUnNombre, 1e308}) {
            if (f.nombreTermes == 0) {
                EXPECT_EQ(f.evalue(t), 0.0) << f.nom << " holds no term and does not read T";
            } else {
                EXPECT_THROW(f.evalue(t), ErreurVirguleFlottante) << f.nom << " at T = " << t;
            }
        }
    }
}

TEST(SeriesVsop87, DeuxAppelsDonnentLesMemesBits)
{
    for (const FonctionSerie& f : catalogueSeries()) {
        const double t = -0.2718281828;
        const double premier = f.evalue(t);
        const double second = f.evalue(t);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(premier), std::bit_cast<std::uint64_t>(second))
            << f.nom;
        EXPECT_EQ(t, -0.2718281828);
    }
}

// Values of single functions, 12 significant digits, from an independent
// evaluation of the published tables in double precision.
struct ValeurFonction {
    const char* fonction;
    double t;  // Julian millennia from J2000.0
    double attendu;
    const char* source;
};

const ValeurFonction valeursFonctions[] = {
    {"Terre_L0a", 0.1, 1.75158381918, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L0a", -0.1, 1.75236365369, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L0a", 1.0, 1.74831485994, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L0b", 0.1, -2.35371331929e-09, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L0b", -0.1, 3.60037321717e-10, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L0b", 1.0, 7.10084828872e-09, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L1", 0.1, 628.331779085, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L1", -0.1, -628.331777535, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L1", 1.0, 6283.31790366, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L2", 0.1, 5.7415610657e-06, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L2", -0.1, 5.72215538301e-06, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L2", 1.0, 0.000581254713051, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L3", 0.1, 3.06637678374e-09, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L3", -0.1, -3.08827585046e-09, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L3", 1.0, 2.86785331106e-06, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L4", 0.1, -1.1947805322e-10, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L4", -0.1, -1.19198684465e-10, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L4", 1.0, -1.19527903037e-06, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L5", 0.1, -1.04071132068e-13, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_L5", -0.1, 1.02847225795e-13, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_L5", 1.0, -9.94086877909e-09, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_B0", 0.1, -1.00172925416e-06, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_B0", -0.1, -5.56399276702e-07, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_B0", 1.0, 5.99060336262e-08, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_B1", 0.1, -1.13921870394e-08, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_B1", -0.1, -1.16589617933e-08, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_B1", 1.0, -2.23024028836e-08, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_B2", 0.1, -7.69149913226e-11, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_B2", -0.1, 1.58727978285e-10, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_B2", 1.0, -1.09845244102e-08, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_B3", 0.1, 5.28263073763e-13, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_B3", -0.1, -2.94176040234e-13, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_B3", 1.0, 2.36739803217e-10, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_B4", 0.1, -1.02631038332e-15, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_B4", -0.1, -5.65656388543e-15, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_B4", 1.0, 7.08619728232e-11, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R0a", 0.1, 0.983303685923, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R0a", -0.1, 0.983313759763, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R0a", 1.0, 0.983478525327, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R0b", 0.1, 3.10553463644e-09, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R0b", -0.1, -8.12613334007e-10, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R0b", 1.0, -4.20760833276e-10, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R1", 0.1, 4.72357237354e-05, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R1", -0.1, -4.51749896464e-05, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R1", 1.0, 0.00056316697541, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R2", 0.1, 3.88468071299e-07, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R2", -0.1, 3.93211718596e-07, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R2", 1.0, 3.64583472604e-05, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R3", 0.1, -6.73089505553e-10, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R3", -0.1, 6.41578519921e-10, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R3", 1.0, -8.0562111339e-07, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R4", 0.1, -3.39842298915e-12, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R4", -0.1, -3.45053798932e-12, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R4", 1.0, -3.17156083992e-08, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_R5", 0.1, 4.13795938789e-15, "Earth series at T = 0.1 (JD 2488070.0)"},
    {"Terre_R5", -0.1, -3.92694462585e-15, "Earth series at T = -0.1 (JD 2415020.0)"},
    {"Terre_R5", 1.0, 5.03921709219e-10, "Earth series at T = 1 (JD 2816795.0)"},
    {"Terre_L0a", 0.0, 1.75192387198, "Earth series at T = 0 (JD 2451545.0)"},
    {"Terre_L0b", 0.0, -3.8629508046e-09, "Earth series at T = 0 (JD 2451545.0)"},
    {"Terre_B0", 0.0, -3.96557157217e-06, "Earth series at T = 0 (JD 2451545.0)"},
    {"Terre_R0a", 0.0, 0.983327681901, "Earth series at T = 0 (JD 2451545.0)"},
    {"Terre_R0b", 0.0, 9.11298141815e-12, "Earth series at T = 0 (JD 2451545.0)"},
    {"Saturne_L3", 0.1, 1.88315395523e-07, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_L3", -0.1, -1.69320514665e-08, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_L4", 0.1, 3.06540955087e-10, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_L4", -0.1, -1.47026429156e-09, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_L5", 0.1, -1.51431421784e-11, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_L5", -0.1, -1.04756597584e-12, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B0a", 0.1, 0.0432267386074, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B0a", -0.1, 0.0188591293157, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B1", 0.1, -3.42487818554e-05, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B1", -0.1, 0.000412016404981, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B2", 0.1, -1.73485174767e-06, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B2", -0.1, -9.98421677492e-07, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B3", 0.1, 4.13564053442e-09, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B3", -0.1, -6.45799229857e-09, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B4", 0.1, -4.67175137799e-11, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B4", -0.1, 8.42277657872e-11, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B5", 0.1, -2.36357813526e-13, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_B5", -0.1, -1.61214960432e-13, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_R0a", 0.1, 9.67283240975, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_R0a", -0.1, 10.0633092353, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_R0b", 0.1, -4.9600698126e-07, "Saturn series at T = 0.1 (JD 2488070.0)"},
    {"Saturne_R0b", -0.1, 2.70579691553e-07, "Saturn series at T = -0.1 (JD 2415020.0)"},
    {"Saturne_B0a", 0.0, -0.0401984149011, "Saturn series at T = 0 (JD 2451545.0)"},
    {"Saturne_R0a", 0.0, 9.18384807376, "Saturn series at T = 0 (JD 2451545.0)"},
    {"Saturne_R0b", 0.0, 9.00832791683e-08, "Saturn series at T = 0 (JD 2451545.0)"},
};

// One unit of the twelfth significant digit of v.
double uniteDouzeChiffres(double v)
{
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 11.0);
}

TEST(SeriesVsop87, ValeursDeReferenceDouzeChiffres)
{
    for (const ValeurFonction& c : valeursFonctions) {
        SCOPED_TRACE(std::string(c.source) + ", " + c.fonction);
        const FonctionSerie* f = chercheFonction(c.fonction);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->evalue(c.t), c.attendu, 0.5 * uniteDouzeChiffres(c.attendu));
    }
}

TEST(SeriesVsop87, SommesBrutesDesPuissancesTroisACinqDeSaturneEnTZero)
{
    // The sums of A cos B before the power of T; the functions themselves
    // give 0 at T = 0. Independent evaluation, 12 significant digits.
    const struct {
        const char* fonction;
        double somme;
    } cas[] = {
        {"Saturne_L3", 0.00014700159046},
        {"Saturne_L4", -1.81874236399e-05},
        {"Saturne_L5", -7.60487497459e-07},
    };
    for (const auto& c : cas) {
        const FonctionSerie* f = chercheFonction(c.fonction);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(sommeSerie(f->termes, 0.0, 0), c.somme, 0.5 * uniteDouzeChiffres(c.somme))
            << c.fonction;
        EXPECT_EQ(f->evalue(0.0), 0.0) << c.fonction;
    }
}

} // namespace
} // namespace pelmora
