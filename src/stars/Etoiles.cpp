#include "stars/Etoiles.h"

#include "core/Constantes.h"
#include "core/Conversions.h"
#include "stars/EnregistrementsEtoiles.h"
#include "core/JourJulien.h"
#include "core/Nombres.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace pelmora {

// Proper motions of the navigation stars, in seconds of time (right
// ascension, the rate of the coordinate itself, not multiplied by cos dec)
// and seconds of arc (declination) per year, from the Hipparcos Catalogue
// (ESA 1997, SP-1200): mu alpha = mu alpha* / (15 cos dec), rounded to
// 0.0001 s and 0.0001" (within 0.001"/yr of the catalogue). For the binaries
// (Rigil Kentaurus is alpha Cen A, Castor alpha Gem A) the motion is the
// component's own over the Hipparcos years, orbital motion included.
//   name, catalogue entry, mu alpha (s/yr), mu delta ("/yr)
const std::array<EtoileNavigation, NombreEtoilesNavigation> EtoilesNavigation = {{
    {"Regulus", 119, -0.0170, 0.0049},
    {"Vega", 147, 0.0172, 0.2875},
    {"Dubhe", 60, -0.0192, -0.0352},
    {"Arcturus", 34, -0.0772, -1.9994},
    {"Altair", 29, 0.0362, 0.3855},
    {"Capella", 48, 0.0072, -0.4271},
    {"Canopus", 47, 0.0022, 0.0237},
    {"Sirius", 136, -0.0380, -1.2231},
    {"Rigil Kentaurus", 122, -0.5032, 0.4818},
    {"Rigel", 121, 0.0001, -0.0006},
    {"Procyon", 114, -0.0480, -1.0346},
    {"Achernar", 2, 0.0108, -0.0401},
    {"Pollux", 113, -0.0473, -0.0459},
    {"Fomalhaut", 65, 0.0252, -0.1642},
    {"Deneb", 56, 0.0001, 0.0015},
    {"Acrux", 3, -0.0052, -0.0147},
    {"Betelgeuse", 43, 0.0018, 0.0109},
    {"Polaris", 112, 0.2295, -0.0117},
    {"Aldebaran", 10, 0.0044, -0.1894},
    {"Mirfak", 97, 0.0025, -0.0260},
    {"Albireo", 7, -0.0005, -0.0056},
    {"Denebola", 57, -0.0344, -0.1138},
    {"Alpheratz", 26, 0.0104, -0.1630},
    {"Antares", 32, -0.0008, -0.0232},
    {"Spica", 138, -0.0029, -0.0317},
    {"Castor", 50, -0.0162, -0.1482},
}};

std::optional<double> LitAscensionDroite(const QString& texte)
{
    // hh:mm,m | hh:mm:ss | hh:mm:ss,s | hh:mm:ss.s
    static const QRegularExpression forme(QStringLiteral(
        "^(\\d\\d):(\\d\\d)(?:,(\\d)|:(\\d\\d)(?:[,.](\\d))?)$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const double heures = m.captured(1).toDouble();
    const double minutes = m.captured(2).toDouble();
    double secondes = 0.0;
    if (m.hasCaptured(3)) {
        // A tenth of a minute is six seconds.
        secondes = m.captured(3).toDouble() * 6;
    } else {
        secondes = m.captured(4).toDouble();
        if (m.hasCaptured(5))
            secondes += m.captured(5).toDouble() / 10;
    }
    if (minutes >= 60 || secondes >= 60 || heures >= 24)
        return std::nullopt;
    return HeuresEnDegres(heures, minutes, secondes);
}

std::optional<double> LitDeclinaison(const QString& texte)
{
    // +dd:mm | +dd,mm | +dd:mm:ss | +dd:mm:s
    static const QRegularExpression forme(QStringLiteral(
        "^([+-]\\d\\d)[:,](\\d\\d)(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const double minutes = m.captured(2).toDouble();
    const double secondes = m.hasCaptured(3) ? m.captured(3).toDouble() : 0.0;
    if (minutes >= 60 || secondes >= 60)
        return std::nullopt;
    const double declinaison = DMSEnDegres(m.captured(1), minutes, secondes);
    if (std::fabs(declinaison) > 90)
        return std::nullopt;
    return declinaison;
}

CatalogueEtoiles::CatalogueEtoiles()
{
    InitEtoiles();
}

void CatalogueEtoiles::InitEtoiles()
{
    fiches_.assign(NombreEtoiles + 1, FicheEtoile{});
    for (int i = 1; i <= NombreEtoiles; ++i)
        fiches_[i].enregistrement = QString::fromLatin1(EnregistrementsEtoiles[i - 1]);
    DecoupeEtoiles();
}

void CatalogueEtoiles::DecoupeEtoiles()
{
    noms_.clear();
    positions_.assign(NombreEtoiles + 1, PositionEquatoriale{});
    navigation_.assign(NombreEtoiles + 1, nullptr);
    for (int i = 1; i <= NombreEtoiles; ++i) {
        FicheEtoile& fiche = fiches_[i];
        const QString& e = fiche.enregistrement;
        fiche.bayer = e.mid(1, 5);
        const qsizetype p = e.indexOf(QLatin1Char('X'));
        fiche.nom = e.mid(7, p - 7);
        fiche.adDec = e.mid(p + 1);
        if (!fiche.nom.isEmpty())
            noms_.append(fiche.nom);

        const qsizetype x = fiche.adDec.indexOf(QLatin1Char('X'));
        const std::optional<double> ad = LitAscensionDroite(fiche.adDec.left(x));
        const std::optional<double> dec = LitDeclinaison(fiche.adDec.mid(x + 1));
        // The records are the program's own: a record that does not read is
        // a fault in them, caught by the catalogue tests.
        if (!ad || !dec)
            throw std::logic_error("star record does not read: " + e.toStdString());
        positions_[i] = {*ad, *dec};

        for (const EtoileNavigation& etoile : EtoilesNavigation) {
            if (!fiche.nom.isEmpty() && fiche.nom == QLatin1String(etoile.nom))
                navigation_[i] = &etoile;
        }
    }
}

const FicheEtoile& CatalogueEtoiles::fiche(int index) const
{
    return fiches_.at(index);
}

std::optional<int> CatalogueEtoiles::indexDuNom(const QString& nom) const
{
    if (nom.isEmpty())
        return std::nullopt;
    for (int i = 1; i <= NombreEtoiles; ++i) {
        if (fiches_[i].nom == nom)
            return i;
    }
    return std::nullopt;
}

const EtoileNavigation* CatalogueEtoiles::etoileNavigation(int index) const
{
    if (index < 1 || index > NombreEtoiles)
        return nullptr;
    return navigation_[index];
}

std::optional<PositionEquatoriale> CatalogueEtoiles::CoordEtoile(int index, bool precession,
                                                                 const DateHeureLue& date) const
{
    if (index < 1 || index > NombreEtoiles)
        return std::nullopt;
    PositionEquatoriale position = positions_[index];
    if (!precession)
        return position;

    double muAlphaS = 0.0;
    double muDeltaSecArc = 0.0;
    if (const EtoileNavigation* etoile = etoileNavigation(index)) {
        muAlphaS = etoile->muAlphaSParAn;
        muDeltaSecArc = etoile->muDeltaSecArcParAn;
    }
    const double jj0 = JourJulien0hTU(date.jour, date.mois, date.annee);
    const double t = sieclesDepuisJ2000(jj0);
    const double mS = 3.07496 + 0.00186 * t;
    const double nS = 1.33621 - 0.00057 * t;
    const double nSecArc = 20.0431 - 0.0085 * t;
    const double alpha = position.ascensionDroiteDeg;
    const double delta = position.declinaisonDeg;
    const double deltaAlphaS = (mS + nS * std::sin(alpha * kDegEnRad) * std::tan(delta * kDegEnRad) + muAlphaS) * 100 * t;
    const double deltaDeltaSecArc = (nSecArc * std::cos(alpha * kDegEnRad) + muDeltaSecArc) * 100 * t;
    position.ascensionDroiteDeg = alpha + deltaAlphaS / 3600 * 15;
    position.declinaisonDeg = delta + deltaDeltaSecArc / 3600;
    return position;
}

std::optional<PositionEquatoriale> CatalogueEtoiles::PlaceDuJour(int index, const DateHeureTu& instant) const
{
    DateHeureLue date;
    date.jour = instant.jour;
    date.mois = instant.mois;
    date.annee = instant.annee;
    return CoordEtoile(index, true, date);
}

} // namespace pelmora
