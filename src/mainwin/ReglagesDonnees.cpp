#include "mainwin/ReglagesDonnees.h"

#include <cmath>
#include <optional>

#include "core/Nombres.h"
#include "platform/Reglages.h"

namespace pelmora {

namespace {

// A whole number written alone ("1", " 2 "), within Minimum..Maximum.
std::optional<int> EntierBorne(const QString& texte, int minimum, int maximum)
{
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    return ok && v >= minimum && v <= maximum ? std::optional<int>(v) : std::nullopt;
}

std::optional<bool> Booleen(const QString& texte)
{
    const QString t = texte.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("vrai") || t == QLatin1String("-1") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("faux") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

QString TexteBooleen(bool valeur)
{
    return valeur ? QStringLiteral("True") : QStringLiteral("False");
}

ReglagesDemarrage LitReglagesDemarrage(const Reglages& reglages)
{
    auto lit = [&](const char* cle) { return reglages.GetSetting(SectionValeurs, QString::fromLatin1(cle)); };
    ReglagesDemarrage r;
    r.T6 = lit("T6");
    r.T7 = lit("T7");
    r.T8 = lit("T8");
    r.T9 = lit("T9");
    r.T10 = lit("T10");
    r.T11 = lit("T11");
    r.Hem = lit("Hem");
    r.Lon = lit("Lon");
    r.C2 = EntierBorne(lit("C2"), 0, 2).value_or(r.C2);
    r.opCarte0 = Booleen(lit("opCarte0")).value_or(r.opCarte0);
    r.opCarte1 = Booleen(lit("opCarte1")).value_or(r.opCarte1);
    for (int i = 0; i < 4; ++i)
        r.c1[i] = EntierBorne(lit(QStringLiteral("c1 %1").arg(i).toLatin1().constData()), 0, 2).value_or(1);
    // "Prec": the plain reading rounded to the nearest whole number, halves
    // to the even one; only 0 and 1 name an option.
    const QString prec = lit("Prec");
    if (!prec.trimmed().isEmpty()) {
        const double n = std::nearbyint(LitNombreSimple(prec));
        r.Prec = n == 1.0 ? 1 : 0;
    }
    r.Langue = EntierBorne(lit("Langue"), 0, 1).value_or(0);
    return r;
}

bool EcritReglagesSortie(Reglages& reglages, const ReglagesSortie& v)
{
    auto ecrit = [&](const QString& cle, const QString& valeur) { reglages.SaveSetting(SectionValeurs, cle, valeur); };
    ecrit(QStringLiteral("T6"), v.T6);
    ecrit(QStringLiteral("T7"), v.T7);
    ecrit(QStringLiteral("T8"), v.T8);
    ecrit(QStringLiteral("T9"), v.T9);
    ecrit(QStringLiteral("Hem"), v.nord ? QStringLiteral("Nord") : QStringLiteral("Sud"));
    ecrit(QStringLiteral("Lon"), v.est ? QStringLiteral("Est") : QStringLiteral("Ouest"));
    ecrit(QStringLiteral("T10"), v.T10);
    ecrit(QStringLiteral("T11"), v.T11);
    ecrit(QStringLiteral("C2"), QString::number(v.C2));
    ecrit(QStringLiteral("opCarte0"), TexteBooleen(v.opCarte0));
    ecrit(QStringLiteral("opCarte1"), TexteBooleen(v.opCarte1));
    for (int i = 0; i < 4; ++i)
        ecrit(QStringLiteral("C1 %1").arg(i), QString::number(v.c1[i]));
    return reglages.enregistre();
}

QString AuMoinsDeuxChiffres(const QString& texte)
{
    const auto v = LitNombreSouple(texte);
    return v ? FormatNombre(*v, QStringLiteral("00")) : texte;
}

} // namespace pelmora
