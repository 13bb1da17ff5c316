#pragma once
// The list of every VSOP87D series function, in each body's calling order
// (L pieces and powers, then B, then R), with the terms it holds. Read by the
// tests and the benchmark; the summations call the functions by name.
#include "planets/HelioLBR.h"
#include "planets/series/EvaluationSerie.h"

#include <span>

namespace pelmora {

struct FonctionSerie {
    const char* nom;                   // "Terre_L0a", "Saturne_B0b"...
    Planete planete;
    char coordonnee;                   // 'L', 'B' or 'R'
    int puissance;                     // power of T, 0 to 5
    int premierTerme;                  // rank in the series of the first term held (1, 501, 1001)
    int nombreTermes;                  // terms held (0 for Saturne_B0b)
    std::span<const TermeVsop> termes; // the terms, in the published order
    double (*evalue)(const double& t);
};

std::span<const FonctionSerie> catalogueSeries();

} // namespace pelmora
