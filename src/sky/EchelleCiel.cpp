#include "sky/EchelleCiel.h"

#include "core/Constantes.h"
#include "core/Nombres.h"

#include <cmath>
#include <optional>

namespace pelmora {

void TraceEchelleCiel(Surface& surface, const CadreCiel& cadre)
{
    const double W = cadre.largeurTwips;
    const double H = cadre.hauteurTwips;
    const double decalage = decalageTwips(cadre);
    std::optional<PointTwips> precedent;
    for (int pas = 0; pas <= 24; ++pas) {
        const float a = -180.0f + 15.0f * pas;
        for (int hauteur = 3; hauteur <= 7; ++hauteur) {
            const float h = static_cast<float>(hauteur);
            double x = a / 360 * W + decalage;
            if (x > W)
                x -= W;
            if (x < W)
                x += W;
            if (x > W)
                x -= W;
            const double y = H - h / 90 * H;
            if (h > 3 && precedent && std::fabs(precedent->xTwips - x) < 900 && std::fabs(precedent->yTwips - y) < 900)
                surface.ligne(x, y, precedent->xTwips, precedent->yTwips, CouleurEchelleCiel);
            const float az = a < 0 ? a + 360 : a;
            surface.gras(true);
            if (hauteur == 5) {
                surface.couleurTexte(CouleurLegendesEchelle);
                const PointTwips ici = surface.position();
                if (cadre.horizontale) {
                    const double taille = std::fmod(az, 45.0f) == 0 ? 18 : 8;
                    surface.taillePolice(taille);
                    surface.placePosition(ici.xTwips - 15 * taille, ici.yTwips + 200);
                    surface.imprime(QString::number(az) + QStringLiteral("\u00B0"));
                } else {
                    surface.taillePolice(8);
                    surface.placePosition(ici.xTwips - 200, ici.yTwips + 200);
                    surface.imprime(FormatNombre((360 - az) / 15, QStringLiteral("00")) + QLatin1Char('h'));
                }
            }
            precedent = PointTwips{x, y};
        }
    }
}

void MasqueDome(Surface& surface)
{
    const double W = surface.largeurTwips();
    const double H = surface.hauteurTwips();
    const double M = W / 2;
    for (int cote = 0; cote < 2; ++cote)
        for (float h = 1; h <= 90; h += 0.3f) {
            const double y = H - h / 90 * H;
            const double c = std::cos(h * kDegEnRad);
            if (cote == 0)
                surface.ligne(M - M * c, y, 0, y, CouleurFaceBouton);
            else
                surface.ligne(M + (W - M) * c, y, W, y, CouleurFaceBouton);
        }
}

} // namespace pelmora
