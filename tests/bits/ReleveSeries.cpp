// Writes, as exact bit patterns, every series function and every body's
// heliocentric position at a few instants. The tests build this program at
// two optimisation levels and require the same output: the series must give
// the same bits in every build.
#include "planets/HelioLBR.h"
#include "planets/series/CatalogueSeries.h"

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

void ecrit(const char* nom, double t, double valeur)
{
    std::printf("%s %.17g %016" PRIx64 "\n", nom, t, std::bit_cast<std::uint64_t>(valeur));
}

} // namespace

int main()
{
    using namespace pelmora;
    const double instants[] = {-0.73, -0.1, 0.0, 0.0123456789, 0.1, 0.5, 1.0};
    for (const double t : instants) {
        for (const FonctionSerie& f : catalogueSeries())
            ecrit(f.nom, t, f.evalue(t));
        for (const Planete p : {Planete::Venus, Planete::Terre, Planete::Mars, Planete::Jupiter, Planete::Saturne}) {
            const SommesHelio s = sommesSeries(p, t);
            ecrit("L", t, s.longitudeRad);
            ecrit("B", t, s.latitudeRad);
            ecrit("R", t, s.rayonUA);
        }
    }
    return 0;
}
