// The apparent geocentric place of a planet: light time, FK5, nutation,
// obliquity, equatorial coordinates, phase, diameter and magnitude.
#include "planets/CorrectionsEcliptique.h"
#include "planets/EphemPlanete.h"
#include "planets/TextesAngle.h"

#include "core/Angles.h"
#include "core/JourJulien.h"
#include "core/TempsSideral.h"
#include "core/TempsUniversel.h"
#include "core/Visee.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

const double UnQuartPi = std::atan(1.0);   // pi/4, the full pi of the planet places

double enRadians(double deg) { return degresVersRadiansArcTan(deg); }
double enDegres(double rad) { return radiansVersDegresArcTan(rad); }

// Light time per astronomical unit, days (499.0048 s).
constexpr double TempsLumiereJourParUA = 0.00577551830441213;

struct Rectangulaire {
    double x, y, z;
};

Rectangulaire rectangulaire(const LBRHelio& p)
{
    const double l = enRadians(p.longitudeDeg);
    const double b = enRadians(p.latitudeDeg);
    return {p.rayonUA * std::cos(b) * std::cos(l), p.rayonUA * std::cos(b) * std::sin(l), p.rayonUA * std::sin(b)};
}

// Apparent semi-diameter at 1 AU (") and magnitude (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 41 and 55; Saturn without its rings).
struct Photometrie {
    const char* cle;
    double s0SecArc;
    double (*magnitude)(double logRDelta, double iDeg, double deltaUA);
};

const Photometrie photometries[] = {
    {"VENUS", 8.41,
     [](double l, double i, double) { return -4.4 + 5 * l + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i; }},
    {"MARS", 4.68, [](double l, double i, double) { return -1.52 + 5 * l + 0.016 * i; }},
    {"JUPITER", 98.44, [](double l, double i, double) { return -9.4 + 5 * l + 0.005 * i; }},
    {"SATURNE", 82.73, [](double l, double, double delta) { return -7.4 + 5 * l - 2 * (8 / delta); }},
};

const Photometrie* photometrie(const QString& cle)
{
    for (const Photometrie& p : photometries) {
        if (cle == QLatin1String(p.cle))
            return &p;
    }
    return nullptr;
}

// The angle of (x, y) in [0, 2pi): atan(y / x), plus pi for x < 0, plus 2pi
// when still negative.
double angleTour(double y, double x)
{
    if (x == 0.0)
        return y >= 0 ? 2 * UnQuartPi : 6 * UnQuartPi;
    double a = std::atan(y / x);
    if (x < 0)
        a += 4 * UnQuartPi;
    if (a < 0)
        a += 8 * UnQuartPi;
    return a;
}

} // namespace

QString ClePlanete(const QString& nom)
{
    const QString cle = nom.trimmed().toUpper();
    return photometrie(cle) ? cle : QString();
}

std::optional<PlacePlanete> CoordPlanete(const QString& planete, double jj, const SourceHelio& source)
{
    const QString cle = ClePlanete(planete);
    if (cle.isEmpty())
        return std::nullopt;
    const QString terre = QStringLiteral("EARTH");

    // Earth and planet at JD: geometric distance, light time.
    const std::optional<LBRHelio> terre0 = source(terre, jj);
    const std::optional<LBRHelio> planete0 = source(cle, jj);
    if (!terre0 || !planete0)
        return std::nullopt;
    Rectangulaire t = rectangulaire(*terre0);
    Rectangulaire p = rectangulaire(*planete0);
    double x = p.x - t.x, y = p.y - t.y, z = p.z - t.z;
    const double delta = std::sqrt(x * x + y * y + z * z);
    const double r = planete0->rayonUA;
    const double rTerre = terre0->rayonUA;
    const double tau = TempsLumiereJourParUA * delta;

    // Both bodies again at JD - tau.
    const std::optional<LBRHelio> terre1 = source(terre, jj - tau);
    const std::optional<LBRHelio> planete1 = source(cle, jj - tau);
    if (!terre1 || !planete1)
        return std::nullopt;
    t = rectangulaire(*terre1);
    p = rectangulaire(*planete1);
    x = p.x - t.x;
    y = p.y - t.y;
    z = p.z - t.z;

    double lambda = enDegres(angleTour(y, x));
    double beta = enDegres(std::atan(z / std::sqrt(x * x + y * y)));
    const double dL = CorrFK5Long(jj, lambda, beta);
    const double dB = CorrFK5Lat(jj, lambda);
    beta += dB;
    lambda += dL;
    const double epsilonDeg = ObliquiteVraie(jj);
    const double epsilon = enRadians(epsilonDeg);
    const double nutationDeg = NutationLong(jj);
    lambda += nutationDeg;

    PlacePlanete place;
    // Phase angle Sun-planet-Earth; the arccosine is bounded for aligned bodies.
    double c = (r * r + delta * delta - rTerre * rTerre) / (2 * r * delta);
    c = std::clamp(c, -1.0, 1.0);
    place.anglePhaseDeg = std::fabs(c) == 1.0 ? (c > 0 ? 0.0 : 180.0)
                                               : enDegres(std::atan(-c / std::sqrt(1 - c * c)) + 2 * UnQuartPi);

    const Photometrie* ph = photometrie(cle);
    place.diametreDeg = ph->s0SecArc / 1800 / delta;
    place.magnitude = ph->magnitude(Log10(r * delta), place.anglePhaseDeg, delta);

    const double l = enRadians(lambda);
    const double b = enRadians(beta);
    place.ascensionDroiteDeg = enDegres(angleTour(std::sin(l) * std::cos(epsilon) - std::tan(b) * std::sin(epsilon),
                                                  std::cos(l)));
    place.declinaisonDeg = enDegres(ASin(std::sin(b) * std::cos(epsilon) + std::cos(b) * std::sin(epsilon) * std::sin(l)));
    place.distanceUA = delta;
    place.distanceKm = UAenKm(delta);
    place.rayonHelioUA = r;
    place.longitudeApparenteDeg = lambda;
    place.latitudeDeg = beta;
    place.obliquiteVraieDeg = epsilonDeg;
    place.equationDesEquinoxesDeg = equationDesEquinoxesDeg(nutationDeg, epsilon);
    return place;
}

std::optional<PlacePlanete> EphemPlanete(const QString& planete, bool utiliserMaintenant, const Horloge& horloge,
                                         const Visee& visee, const SourceHelio& source)
{
    if (utiliserMaintenant)
        return CoordPlanete(planete, JourJulienHorloge(dateHeureHorloge(horloge)), source);
    const std::optional<DateHeureTu>& instant = visee.instant;
    if (!instant || instant->annee < -4712 || instant->annee > 9999)
        return std::nullopt;
    return CoordPlanete(planete, JourJulien(*instant), source);
}

} // namespace pelmora
