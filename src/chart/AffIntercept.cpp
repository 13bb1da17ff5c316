// AffIntercept: the intercept, its mile ticks, the line of position and its
// label.
#include "chart/AffIntercept.h"

#include "core/Nombres.h"

#include <cmath>

namespace pelmora {
namespace {
constexpr double InterceptMaxMilles = 10800.0;
}

void preparerIntercept(EtatCarte& etat, double hauteurTwips, float ZnDeg, float InterceptMilles)
{
    etat.angleAzimutRad = static_cast<float>((90.0 - ZnDeg) * kPiDouzeDecimales / 180.0);
    etat.longueurInterceptTwips =
        static_cast<float>(hauteurTwips / etat.cadre.zoomMilles * InterceptMilles);
}

bool traitsIntercept(int zoomMilles)
{
    return zoomMilles < 250;
}

QString texteIntercept(float InterceptMilles)
{
    return FormatNombre(InterceptMilles, QStringLiteral("#0.0#")) + QStringLiteral(" '");
}

void AffIntercept(const EtatCarte& etat, Surface& surface, double xRTwips, double yRTwips,
                  Couleur couleur, float InterceptMilles)
{
    const double H = surface.hauteurTwips();
    const bool traits = traitsIntercept(etat.cadre.zoomMilles);
    const double A = etat.angleAzimutRad;
    const double ux = std::cos(A), uy = -std::sin(A);
    const double vx = std::sin(A), vy = std::cos(A);

    const double px = xRTwips + etat.longueurInterceptTwips * ux;
    const double py = yRTwips + etat.longueurInterceptTwips * uy;
    const double demiLigne = H / 3;
    surface.ligne(px + demiLigne * vx, py + demiLigne * vy, px - demiLigne * vx,
                  py - demiLigne * vy, couleur);

    if (!etat.transportEnCours && traits) {
        const double valeur = std::fabs(static_cast<double>(InterceptMilles));
        // No intercept exceeds half a great circle (10800'); a corrupt value
        // must not spin out millions of ticks.
        const long n = static_cast<long>(std::trunc(std::fmin(valeur, InterceptMaxMilles)));
        const double signe = InterceptMilles < 0 ? -1.0 : 1.0;
        const double demiTrait = H / 50;
        for (long k = 1; k <= n; ++k) {
            const double d = signe * k * etat.cadre.echelleYTwipsParMin;
            const double qx = xRTwips + d * ux, qy = yRTwips + d * uy;
            surface.ligne(qx + demiTrait * vx, qy + demiTrait * vy, qx - demiTrait * vx,
                          qy - demiTrait * vy, CouleurMagenta);
        }
    }

    surface.placePosition(px + H / 10 * vx, py + H / 10 * vy);
    surface.imprime(texteIntercept(InterceptMilles));
}

} // namespace pelmora
