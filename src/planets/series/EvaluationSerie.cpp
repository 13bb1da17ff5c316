#include "planets/series/EvaluationSerie.h"

#include <cmath>

namespace pelmora {

double sommeSerie(std::span<const TermeVsop> termes, const double& t, int puissance)
{
    double x = 0.0;
    for (const TermeVsop& terme : termes) {
        const double p = terme.C * t;
        const double a = terme.B + p;
        const double c = std::cos(a);
        const double v = c * terme.A;
        // The flag test of the original cannot be trusted under an optimising
        // compiler; a non-finite term is exactly what it caught.
        if (!std::isfinite(v))
            throw ErreurVirguleFlottante("VSOP87D series: floating-point error in a term");
        x = x + v;
    }
    for (int k = 0; k < puissance; ++k)
        x = x * t;
    return x;
}

} // namespace pelmora
