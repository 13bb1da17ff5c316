#include "mainwin/ReglagesDonnees.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "core/Nombres.h"
#include "core/ControleChamps.h"
#include "core/LectureVisee.h"
#include "lang/TexteErreurFichier.h"
#include "platform/Reglages.h"

#include <QDir>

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
    ReglagesDemarrage r;
    // A blank value is an absent one; any other that its reader refuses
    // leaves the default and is listed.
    auto lit = [&](const QString& cle, auto lecteur, auto& valeur) {
        const QString texte = reglages.GetSetting(SectionValeurs, cle);
        if (reglages.clesRefusees().contains(cle)) {
            r.refusees.append(cle);   // too long to be a value at all
            return;
        }
        if (texte.trimmed().isEmpty())
            return;
        if (const auto lue = lecteur(texte))
            valeur = *lue;
        else
            r.refusees.append(cle);
    };
    auto champ = [](ChampVisee genre) {
        return [genre](const QString& texte) {
            const QString garde = ControleChamp(genre, texte);
            return garde.isEmpty() ? std::nullopt : std::optional<QString>(garde);
        };
    };
    auto texte = [](const QString& t) { return std::optional<QString>(t); };
    auto entier = [](int maximum) { return [maximum](const QString& t) { return EntierBorne(t, 0, maximum); }; };

    lit(QStringLiteral("T6"), champ(ChampVisee::LongitudeDeg), r.T6);
    lit(QStringLiteral("T7"), champ(ChampVisee::LongitudeMin), r.T7);
    lit(QStringLiteral("T8"), champ(ChampVisee::LatitudeDeg), r.T8);
    lit(QStringLiteral("T9"), champ(ChampVisee::LatitudeMin), r.T9);
    // Degrees and minutes together, as a sight reads them: the minutes that
    // take a latitude beyond 90° or a longitude beyond 180° are refused.
    ChampsVisee latitude, longitude;
    latitude.degresLatitude = r.T8;
    latitude.minutesLatitude = r.T9;
    longitude.degresLongitude = r.T6;
    longitude.minutesLongitude = r.T7;
    for (const auto& [position, cle, minutes] : {std::tuple{&latitude, "T9", &r.T9}, {&longitude, "T7", &r.T7}})
        if (refusDesValeurs(*position)) {
            minutes->clear();
            r.refusees.append(QString::fromLatin1(cle));
        }
    lit(QStringLiteral("T10"), champ(ChampVisee::HauteurOeil), r.T10);
    lit(QStringLiteral("T11"), champ(ChampVisee::Collimation), r.T11);
    lit(QStringLiteral("Hem"), texte, r.Hem);
    lit(QStringLiteral("Lon"), texte, r.Lon);
    lit(QStringLiteral("C2"), entier(2), r.C2);
    lit(QStringLiteral("opCarte0"), Booleen, r.opCarte0);
    lit(QStringLiteral("opCarte1"), Booleen, r.opCarte1);
    for (int i = 0; i < 4; ++i)
        lit(QStringLiteral("c1 %1").arg(i), entier(2), r.c1[i]);
    // "Prec": the plain reading rounded to the nearest whole number, halves
    // to the even one; only 0 and 1 name an option.
    lit(QStringLiteral("Prec"), [](const QString& t) -> std::optional<int> {
        const auto lu = LitNombreSimpleVerifie(t);
        if (!lu)
            return std::nullopt;
        const double n = std::nearbyint(*lu);
        return n == 0.0 || n == 1.0 ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }, r.Prec);
    lit(QStringLiteral("Langue"), entier(1), r.Langue);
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

namespace {

// Why the store's file could not be read, as the navigator reads it.
QString TexteLectureRefusee(const LectureReglagesRefusee& refus, const TableMessages& msg)
{
    if (refus.erreur)
        return TexteErreurFichier(*refus.erreur, msg);
    return msg.MSG(MsgReglagesTropGrands)
        .arg(QString::number(refus.tailleOctets), QString::number(ReglagesQt::TailleMaxFichier));
}

} // namespace

QString TexteReglagesIllisibles(const Reglages& reglages, const TableMessages& msg)
{
    const std::optional<LectureReglagesRefusee>& refus = reglages.lectureRefusee();
    return msg.MSG(MsgReglagesIllisibles)
        .arg(QDir::toNativeSeparators(reglages.emplacement()),
             refus ? TexteLectureRefusee(*refus, msg) : TexteErreurFichier(ErreurFichier::LectureImpossible, msg));
}

QString TexteReglagesNonEnregistres(const Reglages& reglages, const TableMessages& msg)
{
    QString texte = msg.MSG(MsgReglagesNonEnregistres) + QLatin1Char('\n') + QDir::toNativeSeparators(reglages.emplacement());
    if (const std::optional<LectureReglagesRefusee>& refus = reglages.lectureRefusee())
        return texte + QLatin1Char('\n') + TexteLectureRefusee(*refus, msg) + QLatin1Char('\n') +
               msg.MSG(MsgReglagesNonRemplaces);
    if (const std::optional<qint64> taille = reglages.tailleRefusee())
        return texte + QLatin1Char('\n') + msg.MSG(MsgReglagesTropGrandsAEcrire)
                                             .arg(QString::number(*taille), QString::number(ReglagesQt::TailleMaxFichier));
    const std::optional<ErreurFichier> erreur = reglages.erreurEnregistrement();
    if (erreur)
        texte += QLatin1Char('\n') + TexteErreurFichier(*erreur, msg);
    if (!erreur || *erreur == ErreurFichier::AccesRefuse)
        texte += QLatin1Char('\n') + msg.MSG(MsgRendreInscriptible);
    return texte;
}

} // namespace pelmora
