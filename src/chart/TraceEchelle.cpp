// TraceEchelle: the nautical-mile scale bar.
#include "chart/TraceEchelle.h"

#include <cmath>

namespace pelmora {
namespace {

struct BandeEchelle {
    int pasNumeros;        // s: numbered every s * 10 miles
    int pasMineurMilles;   // minor ticks every ... miles
};

BandeEchelle bandeEchelle(int zoomMilles, int L)
{
    if (zoomMilles <= 500)
        return {L > 250 ? 2 : 1, 1};
    if (zoomMilles <= 1000)
        return {L > 700 ? 10 : 5, 5};
    if (zoomMilles <= 2000)
        return {L > 1500 ? 20 : 10, 10};
    return {L > 2500 ? 50 : 25, 20};
}

} // namespace

int longueurEchelleMilles(int zoomMilles)
{
    return zoomMilles > 10 ? 10 * static_cast<int>(std::trunc(zoomMilles / 10.0)) : 10;
}

void TraceEchelle(Surface& surface, float echelleYTwipsParMin, int zoomMilles)
{
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    const double EY = echelleYTwipsParMin;
    surface.couleurTexte(CouleurNoire);
    const int L = longueurEchelleMilles(zoomMilles);
    const double x0 = W / 6;
    const double yb = H / 1.08;

    surface.largeurTrait(2);
    surface.ligne(x0, yb, x0 + L * EY, yb, CouleurNoire);
    surface.largeurTrait(1);

    surface.placePosition(x0 + L * EY + W / 100, yb - H / 30 + H / 100);
    surface.imprime(QStringLiteral("Milles Nautiques "));

    auto trait = [&](int d, double hauteur) {
        const double x = x0 + d * EY;
        surface.ligne(x, yb, x, yb - hauteur, CouleurNoire);
    };

    const BandeEchelle bande = bandeEchelle(zoomMilles, L);
    for (int i = 0; i <= L / 10; i += bande.pasNumeros) {
        const int d = 10 * i;
        trait(d, H / 40);
        surface.placePosition(x0 + d * EY - W / 100 - 50, yb - H / 30 - W / 60);
        surface.imprimeNombre(d);
    }
    if (zoomMilles <= 500) {
        for (int d = 0; d <= L; ++d)
            trait(d, H / 90);
        for (int d = 0; d <= L; d += 5)
            trait(d, H / 60);
    } else {
        for (int d = 0; d <= L; d += bande.pasMineurMilles)
            trait(d, H / 60);
    }
}

} // namespace pelmora
