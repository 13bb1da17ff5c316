#include "core/Soleil.h"

#include "core/Conversions.h"
#include "core/JourJulien.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double k = kDegEnRad;

// [0, 360) in single precision, as the hour angle is held.
float ramene0a360(float angleDeg)
{
    return angleDeg - std::floor(angleDeg / 360.0f) * 360.0f;
}

} // namespace

ResultatSoleil CalculSoleil(double jour, double mois, short annee, double heureTuH,
                            float latitudeDeg, float longitudeOuestDeg)
{
    ResultatSoleil r;
    r.jourJulien0hTu = static_cast<float>(JourJulien0hTU(jour, mois, annee));
    r.siecles = (r.jourJulien0hTu - 2415020.0) / 36525;
    r.sieclesInstant = r.siecles + heureTuH / 24 / 36525;
    const double t = r.sieclesInstant;

    const double tempsSideral0hH = 6.6460656 + 2400.051262 * r.siecles;
    double tempsSideralH = tempsSideral0hH + heureTuH * 1.0027389;
    tempsSideralH = tempsSideralH - 24 * std::floor(tempsSideralH / 24);
    r.tempsSideralH = tempsSideralH;

    const float m = static_cast<float>(358.47583 + 35999.04975 * t);
    r.anomalieMoyenneDeg = m;
    const float l = static_cast<float>(279.69668 + 36000.76892 * t + (1.919 - 0.004789 * t) * std::sin(m * k)
                                       + 0.020094 * std::sin(2 * m * k) - 0.00569);
    r.longitudeDeg = l;
    const float epsilon = static_cast<float>(23.452294 - 0.01301 * t);
    r.obliquiteDeg = epsilon;

    float alpha = static_cast<float>(std::atan(std::cos(epsilon * k) * std::tan(l * k)) / k);
    if (std::cos(l * k) < 0)
        alpha = alpha + 180.0f;
    r.ascensionDroiteDeg = alpha;

    const float s = static_cast<float>(std::sin(epsilon * k) * std::sin(l * k));
    const float delta = static_cast<float>(ASin(s) / k);
    r.declinaisonDeg = delta;

    float gha = static_cast<float>(tempsSideralH * 15 - alpha);
    gha = ramene0a360(gha);
    r.angleHoraireGreenwichDeg = gha;

    float lha = gha - longitudeOuestDeg;
    if (lha < 0)
        lha = lha + 360.0f;
    if (lha > 360)
        lha = lha - 360.0f;
    r.angleHoraireLocalDeg = lha;

    const float x = static_cast<float>(std::sin(delta * k) * std::sin(latitudeDeg * k)
                                       + std::cos(delta * k) * std::cos(latitudeDeg * k) * std::cos(lha * k));
    const double hc = ASin(x) / k;
    r.hauteurDeg = hc;

    const float c = static_cast<float>((std::sin(delta * k) - std::sin(latitudeDeg * k) * std::sin(hc * k))
                                       / (std::cos(latitudeDeg * k) * std::cos(hc * k)));
    float zn = static_cast<float>(ACos(c) / k);
    if (lha < 180)
        zn = 360.0f - zn;
    r.azimutDeg = zn;
    return r;
}

} // namespace pelmora
