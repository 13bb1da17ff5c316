// The slot record: its keys, a save, an erase, a reading that tells a
// damaged slot from a sound one.
#include "storedlines/MemoireDroite.h"

#include "core/Angles.h"
#include "core/ControleChamps.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "platform/Reglages.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace pelmora {

namespace {

// A slot's keys, by name; the first value too long for any key, with its
// key's name.
class Cles {
public:
    Cles(const Reglages& reglages, int memoire) : reglages_(reglages), memoire_(memoire) {}
    QString operator()(const char* nom) const
    {
        const QString valeur = reglages_.GetSetting(SectionMemoires, cleMemoire(nom, memoire_));
        if (valeur.size() > LongueurMaxValeurMemoire && !tropLongue_)
            tropLongue_ = std::pair{nom, valeur};
        return valeur;
    }
    const std::optional<std::pair<const char*, QString>>& tropLongue() const { return tropLongue_; }

private:
    const Reglages& reglages_;
    int memoire_;
    mutable std::optional<std::pair<const char*, QString>> tropLongue_;
};

// The field of the sight a key holds; nothing for the other keys.
std::optional<ChampVisee> champDeCle(const char* nom)
{
    static const std::pair<const char*, ChampVisee> champs[] = {
        {"T3", ChampVisee::Heure},          {"T4", ChampVisee::Minute},         {"T5", ChampVisee::Seconde},
        {"Td0", ChampVisee::Jour},          {"Td1", ChampVisee::Mois},          {"Td2", ChampVisee::Annee},
        {"T6", ChampVisee::LongitudeDeg},   {"T7", ChampVisee::LongitudeMin},   {"T8", ChampVisee::LatitudeDeg},
        {"T9", ChampVisee::LatitudeMin},    {"T10", ChampVisee::HauteurOeil},   {"T11", ChampVisee::Collimation},
        {"T12", ChampVisee::MinutesSextant}, {"T13", ChampVisee::DegresSextant}, {"T25", ChampVisee::FractionSextant},
    };
    for (const auto& [cle, champ] : champs)
        if (QByteArrayView(cle) == QByteArrayView(nom))
            return champ;
    return std::nullopt;
}

// An index as a slot holds it: a whole number from Min to Max; an empty text
// is Defaut. Empty when the text is anything else.
std::optional<int> litIndex(const QString& texte, int defaut, int min, int max)
{
    if (texte.trimmed().isEmpty())
        return defaut;
    const std::optional<double> valeur = litNombreMemoire(texte);
    if (!valeur || *valeur != std::floor(*valeur) || *valeur < min || *valeur > max)
        return std::nullopt;
    return static_cast<int>(*valeur);
}

// In or Az: thousandths within their bound, back in units.
std::optional<float> litMillemes(const QString& texte, double borne)
{
    const std::optional<double> valeur = litNombreMemoire(texte);
    if (!valeur || std::fabs(*valeur) > borne)
        return std::nullopt;
    return static_cast<float>(*valeur / 1000.0);
}

// Rounding of a stored In or Az, in units (nautical miles, degrees): one
// thousandth, the stored unit, and a little for the single precision the
// value was kept in.
constexpr double ArrondiMemoire = 0.0011;

// Every key of a slot, as EcritMemoire writes them.
constexpr const char* ClesMemoire[] = {"AS",  "Combo6", "Combo7", "Bord", "Hor", "O4",  "Nom", "T3",  "T4",
                                       "T5",  "Td0",    "Td1",    "Td2",  "T6",  "T7",  "T8",  "T9",  "T10",
                                       "T11", "T12",    "T13",    "T25",  "Hem", "Lon", "In",  "Az"};
static_assert(std::size(ClesMemoire) == 26);

int indexBord(Bord bord)
{
    return bord == Bord::Aucun ? 3 : static_cast<int>(bord);
}

} // namespace

QString cleMemoire(const char* nom, int memoire)
{
    return QString::fromLatin1(nom) + QLatin1Char('(') + QString::number(memoire) + QLatin1Char(')');
}

QString nomMemoireEffacee(int memoire)
{
    return QStringLiteral("(F%1)").arg(memoire + 5);
}

QString texteNombreMemoire(double valeur)
{
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, valeur);
    return QString::fromLatin1(texte, fin.ptr - texte);
}

std::optional<double> litNombreMemoire(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return 0.0;
    return LitNombreSouple(texte);
}

void EcritMemoire(Reglages& reglages, int memoire, const MemoireDroite& m)
{
    const ChampsVisee& c = m.champs;
    auto ecrit = [&](const char* nom, const QString& valeur) {
        reglages.SaveSetting(SectionMemoires, cleMemoire(nom, memoire), valeur);
    };
    ecrit("AS", QString::number(static_cast<int>(c.type)));
    if (c.type == TypeAstre::Etoile)
        ecrit("Combo6", QString::number(m.positionEtoile));
    if (c.type == TypeAstre::Planete)
        ecrit("Combo7", QString::number(c.indexPlanete));
    ecrit("Bord", QString::number(indexBord(c.bord)));
    ecrit("Hor", QString::number(static_cast<int>(c.horizon)));
    ecrit("O4", c.unite == UniteFraction::Secondes ? QStringLiteral("0") : QStringLiteral("1"));
    ecrit("Nom", m.nom);
    ecrit("T3", c.heure);
    ecrit("T4", c.minute);
    ecrit("T5", c.seconde);
    ecrit("Td0", c.jour);
    ecrit("Td1", c.mois);
    ecrit("Td2", c.annee);
    ecrit("T6", c.degresLongitude);
    ecrit("T7", c.minutesLongitude);
    ecrit("T8", c.degresLatitude);
    ecrit("T9", c.minutesLatitude);
    ecrit("T10", c.hauteurOeil);
    ecrit("T11", c.collimation);
    ecrit("T12", c.minutesSextant);
    ecrit("T13", c.degresSextant);
    ecrit("T25", c.fractionSextant);
    ecrit("Hem", c.nord ? QStringLiteral("Nord") : QStringLiteral("Sud"));
    ecrit("Lon", c.est ? QStringLiteral("Est") : QStringLiteral("Ouest"));
    ecrit("In", m.aDroite ? texteNombreMemoire(static_cast<double>(m.InterceptMilles) * 1000.0) : QString());
    ecrit("Az", m.aDroite ? texteNombreMemoire(static_cast<double>(m.ZnDeg) * 1000.0) : QString());
}

void EffaceMemoire(Reglages& reglages, int memoire)
{
    for (const char* nom : {"AS", "Bord", "Hor", "T3", "T4", "T5", "Td0", "Td1", "Td2", "T6", "T7", "T8", "T9",
                            "T10", "T11", "T12", "T13", "Hem", "Lon"})
        reglages.SaveSetting(SectionMemoires, cleMemoire(nom, memoire), QString());
    reglages.SaveSetting(SectionMemoires, cleMemoire("In", memoire), QStringLiteral("0"));
    reglages.SaveSetting(SectionMemoires, cleMemoire("Az", memoire), QStringLiteral("0"));
    reglages.SaveSetting(SectionMemoires, cleMemoire("Nom", memoire), nomMemoireEffacee(memoire));
}

void AbandonneMemoire(Reglages& reglages, int memoire)
{
    QStringList cles;
    for (const char* nom : ClesMemoire)
        cles.append(cleMemoire(nom, memoire));
    reglages.abandonneEnAttente(SectionMemoires, cles);
}

LectureMemoire LitMemoire(const Reglages& reglages, int memoire, int nombreEtoiles)
{
    const Cles cle(reglages, memoire);
    LectureMemoire lecture;
    ChampsVisee& c = lecture.memoire.champs;
    c.heure = cle("T3");
    c.minute = cle("T4");
    c.jour = cle("Td0");
    if (c.heure.isEmpty() && c.minute.isEmpty() && c.jour.isEmpty() && !cle.tropLongue())
        return lecture;   // no sight

    lecture.etat = EtatMemoire::Endommagee;
    // The key at fault, by its name and its value as stored.
    const auto endommagee = [&](const char* nom, const QString& valeur) {
        lecture.valeurEndommagee = ValeurMemoire{cleMemoire(nom, memoire), valeur};
        return lecture;
    };
    c.seconde = cle("T5");
    c.mois = cle("Td1");
    c.annee = cle("Td2");
    c.degresLongitude = cle("T6");
    c.minutesLongitude = cle("T7");
    c.degresLatitude = cle("T8");
    c.minutesLatitude = cle("T9");
    c.hauteurOeil = cle("T10");
    c.collimation = cle("T11");
    c.minutesSextant = cle("T12");
    c.degresSextant = cle("T13");
    c.fractionSextant = cle("T25");
    c.nord = cle("Hem") == QLatin1String("Nord");
    c.sud = !c.nord;
    c.est = cle("Lon") == QLatin1String("Est");
    lecture.memoire.nom = cle("Nom");
    // The choices: body type, limb, horizon, unit, each within its group
    // (an empty one its default).
    std::optional<int> type, bord, horizon, unite;
    const struct {
        const char* nom;
        QString texte;
        int defaut, max;
        std::optional<int>* valeur;
    } choix[] = {
        {"AS", cle("AS"), 0, 3, &type},
        {"Bord", cle("Bord"), 1, 2, &bord},
        {"Hor", cle("Hor"), 0, 1, &horizon},
        {"O4", cle("O4"), 1, 1, &unite},
    };
    const QString texteIntercept = cle("In"), texteAzimut = cle("Az");
    // A value longer than any field's: a field's names that field, as a
    // value its reading refuses.
    if (const auto& longue = cle.tropLongue()) {
        if (const std::optional<ChampVisee> champ = champDeCle(longue->first)) {
            const BornesChamp bornes = BornesDe(*champ);
            lecture.refus = Refus{*champ, MotifRefus::ValeurRefusee, bornes.minimum, bornes.maximum, longue->second};
            return lecture;
        }
        return endommagee(longue->first, longue->second);
    }

    for (const auto& un : choix) {
        *un.valeur = litIndex(un.texte, un.defaut, 0, un.max);
        if (!*un.valeur)
            return endommagee(un.nom, un.texte);
    }
    // Both empty: a sight that gave no line.
    lecture.memoire.aDroite = !(texteIntercept.trimmed().isEmpty() && texteAzimut.trimmed().isEmpty());
    const auto intercept = litMillemes(texteIntercept, InterceptMaxMillemes);
    if (!intercept)
        return endommagee("In", texteIntercept);
    const auto azimut = litMillemes(texteAzimut, AzimutMaxMillemes);
    if (!azimut || *azimut < 0)
        return endommagee("Az", texteAzimut);
    c.type = static_cast<TypeAstre>(*type);
    c.bord = static_cast<Bord>(*bord);
    c.horizon = static_cast<Horizon>(*horizon);
    c.unite = static_cast<UniteFraction>(*unite);
    // The fields by the reading every road takes (the sextant degrees with
    // the slot's own horizon, the seconds with its own unit).
    lecture.refus = refusDesValeurs(c);
    if (lecture.refus)
        return lecture;
    if (c.type == TypeAstre::Etoile) {
        const QString texte = cle("Combo6");
        const auto position = litIndex(texte, -1, -1, nombreEtoiles - 1);
        if (!position || cle.tropLongue())
            return endommagee("Combo6", texte);
        lecture.memoire.positionEtoile = *position;
    }
    if (c.type == TypeAstre::Planete) {
        const QString texte = cle("Combo7");
        const auto planete = litIndex(texte, -1, -1, 3);
        if (!planete || cle.tropLongue())
            return endommagee("Combo7", texte);
        c.indexPlanete = *planete;
    }
    lecture.memoire.InterceptMilles = *intercept;
    lecture.memoire.ZnDeg = *azimut;
    lecture.etat = EtatMemoire::Enregistree;
    return lecture;
}

LegendesMemoire LitLegendesMemoire(const Reglages& reglages, int memoire)
{
    const Cles cle(reglages, memoire);
    LegendesMemoire l;
    if (!cle("Td0").isEmpty())
        l.date = cle("Td0") + QStringLiteral(" / ") + cle("Td1") + QStringLiteral(" / ") + cle("Td2");
    if (!cle("T3").isEmpty())
        l.heure = cle("T3") + QLatin1Char(':') + cle("T4") + QLatin1Char(':') + cle("T5");
    l.nom = cle("Nom");
    if (cle.tropLongue())
        return {};
    return l;
}

DroiteHauteur DroiteDeMemoire(const MemoireDroite& memoire)
{
    const Visee visee = LitVisee(memoire.champs);
    DroiteHauteur d;
    d.existe = memoire.aDroite;
    d.latEstimeeDeg = visee.latEstimeeDeg;
    d.lonEstimeeDeg = visee.lonEstimeeDeg;
    d.ZnDeg = memoire.ZnDeg;
    d.InterceptMilles = memoire.InterceptMilles;
    d.type = memoire.champs.type;
    d.indexAstre = memoire.champs.type == TypeAstre::Etoile    ? memoire.positionEtoile + 1
                   : memoire.champs.type == TypeAstre::Planete ? memoire.champs.indexPlanete
                                                               : -1;
    d.instant = visee.lue;
    return d;
}

ChampsVisee ChampsDeRappel(const MemoireDroite& memoire, const QString& nomEtoile)
{
    ChampsVisee c = memoire.champs;
    c.sud = !c.nord;
    c.etoile = c.type == TypeAstre::Etoile ? nomEtoile : QString();
    return c;
}

bool DroiteDiffereDeMemoire(const MemoireDroite& memoire, const DroiteHauteur& duJour)
{
    if (!memoire.aDroite || !duJour.existe)
        return false;
    // Azimuths the short way round, as longitudes are (359.9995 is 0.0005).
    const double ecartZnDeg = std::fabs(ecartLongitudeDeg(duJour.ZnDeg, memoire.ZnDeg));
    const double ecartInterceptMilles =
        std::fabs(static_cast<double>(duJour.InterceptMilles) - memoire.InterceptMilles);
    return ecartZnDeg > ArrondiMemoire || ecartInterceptMilles > ArrondiMemoire;
}

} // namespace pelmora
