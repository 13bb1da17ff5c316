#include "reduction/TextesReduction.h"

#include "core/ControleChamps.h"
#include "core/Conversions.h"
#include "core/Nombres.h"
#include "moon/TextesLune.h"

#include <cmath>

namespace pelmora {

QString texteCorrectionMinutes(double correctionDeg)
{
    return FormatNombre(correctionDeg * 60, QStringLiteral("00.00")) + QStringLiteral(" '");
}

QString texteDegresMinutes(double angleDeg)
{
    const double degres = std::floor(angleDeg);
    const double minutes = std::floor((angleDeg - degres) * 60);
    return TexteNombre(degres) + QStringLiteral("° ") + TexteNombre(minutes) + QStringLiteral("'");
}

QString texteHauteurCalculeeSignee(double hcDeg)
{
    return (hcDeg < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + texteDegresMinutes(std::fabs(hcDeg));
}

QString infoBulleHauteurCalculee(double hcDeg)
{
    return QStringLiteral("He =  ") + texteDegresMinutes(hcDeg);
}

QString texteAffichageIntercept(double interceptMilles)
{
    return FormatNombre(interceptMilles, QStringLiteral("#0.0#"));
}

QString texteAffichageAzimut(double znDeg)
{
    return FormatNombre(znDeg, QStringLiteral("##0.0#"));
}

namespace {

QString ligneMinutes(const TableMessages& msg, int n, double valeurDeg)
{
    return msg.MSG(n) + texteCorrectionMinutes(valeurDeg);
}

// What every body shows alike: the tooltip, the result boxes, and the
// corrections of lines 0 and 1.
DetailsReduction detailsCommuns(const ResultatReduction& r, const TableMessages& msg)
{
    DetailsReduction d;
    d.lignes[0] = ligneMinutes(msg, 14, r.depressionDeg);
    d.lignes[1] = ligneMinutes(msg, 15, r.refractionDeg);
    d.infoBulleHauteur = infoBulleHauteurCalculee(r.hauteurCalculeeDeg);
    d.intercept = texteAffichageIntercept(r.droite.InterceptMilles);
    d.azimut = texteAffichageAzimut(r.droite.ZnDeg);
    return d;
}

QString ligneHo(const ResultatReduction& r, const TableMessages& msg)
{
    return msg.MSG(17) + texteDegresMinutes(r.hauteurObserveeDeg);
}

QString ligneHc(const ResultatReduction& r, const TableMessages& msg)
{
    return msg.MSG(19) + texteHauteurCalculeeSignee(r.hauteurCalculeeDeg);
}

// Planets and stars: lines 3 to 7 (Ho, Hc, MSG 34, right ascension,
// declination).
void lignesEquatoriales(DetailsReduction& d, const ResultatReduction& r, const TableMessages& msg)
{
    d.lignes[3] = ligneHo(r, msg);
    d.lignes[4] = ligneHc(r, msg);
    d.lignes[5] = msg.MSG(34);
    d.lignes[6] = msg.MSG(33) + FormatHMS(r.ascensionDroiteDeg);
    d.lignes[7] = msg.MSG(18) + FormatDMS(r.declinaisonDeg);
}

} // namespace

DetailsReduction DetailsSoleil(const ResultatReduction& r, const TableMessages& msg)
{
    DetailsReduction d = detailsCommuns(r, msg);
    d.lignes[2] = ligneMinutes(msg, 16, r.parallaxeDeg);
    d.lignes[3] = ligneHo(r, msg);
    d.lignes[4] = ligneHc(r, msg);
    d.lignes[5] = msg.MSG(28) + TexteNombre(r.angleHoraireLocalDeg, 7) + QStringLiteral("° ");
    d.lignes[6] = msg.MSG(29) + TexteNombre(r.angleHoraireGreenwichDeg, 7) + QStringLiteral("° ");
    d.lignes[7] = msg.MSG(18) + FormatDMS(r.declinaisonDeg);
    d.texteHauteurOeil = TexteValeurChamp(ChampVisee::HauteurOeil, r.hauteurOeilM);
    d.texteCollimation = TexteValeurChamp(ChampVisee::Collimation, r.collimationMinArc);
    return d;
}

DetailsReduction DetailsLune(const ResultatReduction& r, const TableMessages& msg)
{
    DetailsReduction d = detailsCommuns(r, msg);
    d.lignes[2] = ligneHo(r, msg);
    d.lignes[3] = ligneHc(r, msg);
    d.lignes[4] = msg.MSG(32);
    d.lignes[5] = TexteDecLune(r.declinaisonDeg);
    d.lignes[6] = TexteADLune(r.ascensionDroiteH, msg.MSG(33));
    d.lignes[7] = msg.MSG(31) + FormatNombre(r.demiDiametreMinArc + r.demiDiametreMinArc, QStringLiteral("00.00"))
        + QStringLiteral(" '");
    d.texteCollimation = TexteValeurChamp(ChampVisee::Collimation, r.collimationMinArc);
    return d;
}

DetailsReduction DetailsPlanete(const ResultatReduction& r, const TableMessages& msg)
{
    DetailsReduction d = detailsCommuns(r, msg);
    d.lignes[2] =
        msg.MSG(16) + FormatNombre(r.parallaxeHorizontaleSecArc, QStringLiteral("0.00")) + QStringLiteral(" ''");
    lignesEquatoriales(d, r, msg);
    return d;
}

DetailsReduction DetailsEtoile(const ResultatReduction& r, const TableMessages& msg)
{
    DetailsReduction d = detailsCommuns(r, msg);
    d.lignes[2] = msg.MSG(16) + QStringLiteral("0.0'");
    lignesEquatoriales(d, r, msg);
    return d;
}

DetailsReduction DetailsReductionAstre(TypeAstre type, const ResultatReduction& r, const TableMessages& msg)
{
    switch (type) {
    case TypeAstre::Soleil: return DetailsSoleil(r, msg);
    case TypeAstre::Lune: return DetailsLune(r, msg);
    case TypeAstre::Planete: return DetailsPlanete(r, msg);
    case TypeAstre::Etoile: return DetailsEtoile(r, msg);
    }
    return {};
}

} // namespace pelmora
