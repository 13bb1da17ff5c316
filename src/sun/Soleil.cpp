#include "sun/Soleil.h"

#include "core/Angles.h"
#include "core/Constantes.h"
#include "core/JourJulien.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double k = kDegEnRad;

// The computation with its "single-precision" values held as S: float for the
// sight reduction, double for the live position.
template <typename S>
ResultatSoleilEn<S> calcule(double jour, double mois, short annee, double heureTuH, S latitudeDeg,
                            S longitudeOuestDeg)
{
    ResultatSoleilEn<S> r;
    r.jourJulien0hTu = static_cast<S>(JourJulien0hTU(jour, mois, annee));
    r.siecles = (r.jourJulien0hTu - kJourJulien1900) / kJoursParSiecleJulien;
    r.sieclesInstant = r.siecles + heureTuH / 24 / kJoursParSiecleJulien;
    const double t = r.sieclesInstant;

    const double tempsSideral0hH = 6.6460656 + 2400.051262 * r.siecles;
    double tempsSideralH = tempsSideral0hH + heureTuH * 1.0027389;
    tempsSideralH = tempsSideralH - 24 * std::floor(tempsSideralH / 24);
    r.tempsSideralH = tempsSideralH;

    const S m = static_cast<S>(358.47583 + 35999.04975 * t);
    r.anomalieMoyenneDeg = m;
    const S l = static_cast<S>(279.69668 + 36000.76892 * t + (1.919 - 0.004789 * t) * std::sin(m * k)
                                       + 0.020094 * std::sin(2 * m * k) - 0.00569);
    r.longitudeDeg = l;
    const S epsilon = static_cast<S>(23.452294 - 0.01301 * t);
    r.obliquiteDeg = epsilon;

    S alpha = static_cast<S>(std::atan(std::cos(epsilon * k) * std::tan(l * k)) / k);
    if (std::cos(l * k) < 0)
        alpha = alpha + S(180);
    r.ascensionDroiteDeg = alpha;

    const S s = static_cast<S>(std::sin(epsilon * k) * std::sin(l * k));
    const S delta = static_cast<S>(ASin(s) / k);
    r.declinaisonDeg = delta;

    S gha = static_cast<S>(tempsSideralH * 15 - alpha);
    gha = ramene0a360<S>(gha);
    r.angleHoraireGreenwichDeg = gha;

    const S lha = ramene0a360UnPas<S>(gha - longitudeOuestDeg);
    r.angleHoraireLocalDeg = lha;

    const S x = static_cast<S>(std::sin(delta * k) * std::sin(latitudeDeg * k)
                                       + std::cos(delta * k) * std::cos(latitudeDeg * k) * std::cos(lha * k));
    const double hc = ASin(x) / k;
    r.hauteurDeg = hc;

    const S c = static_cast<S>((std::sin(delta * k) - std::sin(latitudeDeg * k) * std::sin(hc * k))
                                       / (std::cos(latitudeDeg * k) * std::cos(hc * k)));
    S zn = static_cast<S>(ACos(c) / k);
    if (lha < 180)
        zn = S(360) - zn;
    r.azimutDeg = zn;
    return r;
}

} // namespace

ResultatSoleil CalculSoleil(double jour, double mois, short annee, double heureTuH,
                            float latitudeDeg, float longitudeOuestDeg)
{
    return calcule<float>(jour, mois, annee, heureTuH, latitudeDeg, longitudeOuestDeg);
}

ResultatSoleilDouble CalculSoleilDouble(double jour, double mois, short annee, double heureTuH,
                                        double latitudeDeg, double longitudeOuestDeg)
{
    return calcule<double>(jour, mois, annee, heureTuH, latitudeDeg, longitudeOuestDeg);
}

} // namespace pelmora
