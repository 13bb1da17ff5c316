#include "core/FichierVisee.h"

#include <QList>

#include "core/ControleChamps.h"
#include "core/LectureVisee.h"

namespace pelmora {

namespace {

// Lines of the file, numbered from 1.
enum Ligne {
    LHeure = 1, LMinute, LSeconde, LJour, LMois, LAnnee,
    LDegresLongitude, LMinutesLongitude, LDegresLatitude, LMinutesLatitude,
    LHauteurOeil, LCollimation, LMinutesSextant, LDegresSextant,
    LHemisphere, LCote, LFraction, LAstre, LHorizon, LBord, LUnite, LListe,
};

// ------------------------------------------------------------- writing

QByteArray FormeNombre(int n)
{
    return (n < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(n) + ' ';
}

QByteArray TexteChamp(QString texte)
{
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte.toLatin1();
}

int IndexBord(Bord bord)
{
    switch (bord) {
    case Bord::Superieur: return 0;
    case Bord::Inferieur: return 1;
    case Bord::Centre: return 2;
    case Bord::Aucun: break;
    }
    return 3;
}

bool AvecListe(TypeAstre type)
{
    return type == TypeAstre::Planete || type == TypeAstre::Etoile;
}

// ------------------------------------------------------------- reading

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView SansBlancs(QByteArrayView texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut]))
        ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1]))
        --fin;
    return texte.sliced(debut, fin - debut);
}

// The file cut into its lines: LF ends a line, with the CR just before it;
// a last line without its end counts.
struct LignesFichier {
    QList<QByteArrayView> lignes;
    int ligneNonTexte = 0;   // the first line (from 1) holding a byte that is no text; 0 when none does
};

LignesFichier Lignes(QByteArrayView octets)
{
    LignesFichier l;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c == '\n') {
            const qsizetype fin = i > debut && octets[i - 1] == '\r' ? i - 1 : i;
            l.lignes.append(octets.sliced(debut, fin - debut));
            debut = i + 1;
        } else if ((c == '\r' && (i + 1 >= octets.size() || octets[i + 1] != '\n'))
                   || (c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
            l.ligneNonTexte = static_cast<int>(l.lignes.size()) + 1;
            return l;
        }
    }
    if (debut < octets.size())
        l.lignes.append(octets.sliced(debut));
    return l;
}

// A whole number in number form (blanks around it allowed); nothing when the
// text is anything else. Nine digits at most: every choice is a small number.
std::optional<int> Entier(QByteArrayView texte)
{
    const QByteArrayView nombre = SansBlancs(texte);
    const qsizetype chiffres = nombre.size() - (nombre.startsWith('-') || nombre.startsWith('+') ? 1 : 0);
    if (chiffres < 1 || chiffres > 9)
        return std::nullopt;
    for (qsizetype i = nombre.size() - chiffres; i < nombre.size(); ++i)
        if (nombre[i] < '0' || nombre[i] > '9')
            return std::nullopt;
    return nombre.toInt();
}

bool EstVide(QByteArrayView texte)
{
    return SansBlancs(texte).isEmpty();
}

// A choice among Premier to Dernier; an empty line chooses Vide.
std::optional<int> Choix(QByteArrayView texte, int premier, int dernier, std::optional<int> vide)
{
    const std::optional<int> n = EstVide(texte) ? vide : Entier(texte);
    if (!n || *n < premier || *n > dernier)
        return std::nullopt;
    return n;
}

// A field line passes when its field takes it as the check on leaving
// does (core/ControleChamps.h); an empty line is an empty field, the
// sight's to refuse.
bool ChampValable(Ligne ligne, const QString& texte, bool horizonNormal)
{
    if (TexteVide(texte) && ligne != LFraction)
        return true;
    switch (ligne) {
    case LJour: return !ControleDate(0, texte).isEmpty();
    case LMois: return !ControleDate(1, texte).isEmpty();
    case LAnnee: return !ControleDate(2, texte).isEmpty();
    case LFraction: return LectureChamp(ChampVisee::FractionSextant, texte).has_value();
    default: break;
    }
    const ChampVisee champ = [ligne] {
        switch (ligne) {
        case LHeure: return ChampVisee::Heure;
        case LMinute: return ChampVisee::Minute;
        case LSeconde: return ChampVisee::Seconde;
        case LDegresLongitude: return ChampVisee::LongitudeDeg;
        case LMinutesLongitude: return ChampVisee::LongitudeMin;
        case LDegresLatitude: return ChampVisee::LatitudeDeg;
        case LMinutesLatitude: return ChampVisee::LatitudeMin;
        case LHauteurOeil: return ChampVisee::HauteurOeil;
        case LCollimation: return ChampVisee::Collimation;
        case LMinutesSextant: return ChampVisee::MinutesSextant;
        default: return ChampVisee::DegresSextant;
        }
    }();
    return !ControleChamp(champ, texte, horizonNormal).isEmpty();
}

// One of the two keywords of a line: true for the first, false for the
// second (and for an empty line), nothing for any other text.
std::optional<bool> MotCle(QByteArrayView texte, const char* premier, const char* second)
{
    const QByteArrayView mot = SansBlancs(texte);
    if (mot == premier)
        return true;
    if (mot == second || mot.isEmpty())
        return false;
    return std::nullopt;
}

LectureFichierVisee Refuse(DefautFichierVisee defaut, int nombreLignes = 0, int ligne = 0, QString texte = {})
{
    return {std::nullopt, RefusFichierVisee{defaut, nombreLignes, ligne, std::move(texte), std::nullopt}};
}

} // namespace

QByteArray TexteFichierVisee(const ViseeFichier& visee)
{
    const ChampsVisee& c = visee.champs;
    const QByteArray lignes[] = {
        TexteChamp(c.heure),
        TexteChamp(c.minute),
        TexteChamp(c.seconde),
        TexteChamp(c.jour),
        TexteChamp(c.mois),
        TexteChamp(c.annee),
        TexteChamp(c.degresLongitude),
        TexteChamp(c.minutesLongitude),
        TexteChamp(c.degresLatitude),
        TexteChamp(c.minutesLatitude),
        TexteChamp(c.hauteurOeil),
        TexteChamp(c.collimation),
        TexteChamp(c.minutesSextant),
        TexteChamp(c.degresSextant),
        c.nord ? "Nord" : "Sud",
        c.est ? "Est" : "Ouest",
        TexteChamp(c.fractionSextant),
        FormeNombre(static_cast<int>(c.type)),
        c.horizon == Horizon::Artificiel ? "ARTI" : "NATU",
        FormeNombre(IndexBord(c.bord)),
        c.unite == UniteFraction::Secondes ? "0" : "1",
    };
    QByteArray texte;
    for (const QByteArray& ligne : lignes)
        texte += ligne + "\r\n";
    if (AvecListe(c.type))
        texte += FormeNombre(visee.indexListe) + "\r\n";
    return texte;
}

LectureFichierVisee LitFichierVisee(QByteArrayView octets, TaillesListes listes)
{
    if (octets.size() > TailleMaxFichierVisee)
        return Refuse(DefautFichierVisee::TropLong);
    const LignesFichier lues = Lignes(octets);
    if (lues.ligneNonTexte > 0)
        return Refuse(DefautFichierVisee::PasDuTexte, 0, lues.ligneNonTexte);
    const QList<QByteArrayView>& lignes = lues.lignes;
    const int nombre = static_cast<int>(lignes.size());
    if (nombre > LignesMaxFichierVisee)
        return Refuse(DefautFichierVisee::TropLong, nombre);
    if (nombre < LignesMinFichierVisee)
        return Refuse(DefautFichierVisee::TropCourt, nombre);

    // A line the file lacks reads as an empty line.
    auto ligne = [&lignes, nombre](int n) { return n <= nombre ? lignes[n - 1] : QByteArrayView(); };
    auto horsLimites = [&](int n) {
        return Refuse(DefautFichierVisee::HorsLimites, nombre, n, QString::fromLatin1(ligne(n)));
    };

    // The horizon bounds the sextant degrees: read it first (an unreadable
    // one is reported at its own line, after those before it).
    const std::optional<bool> artificiel = EstVide(ligne(LHorizon)) ? std::optional<bool>(false)
                                                                       : MotCle(ligne(LHorizon), "ARTI", "NATU");
    const bool horizonNormal = !artificiel.value_or(true);

    ViseeFichier v;
    ChampsVisee& c = v.champs;
    struct Champ {
        Ligne ligne;
        QString* texte;
    };
    const Champ champs[] = {
        {LHeure, &c.heure},
        {LMinute, &c.minute},
        {LSeconde, &c.seconde},
        {LJour, &c.jour},
        {LMois, &c.mois},
        {LAnnee, &c.annee},
        {LDegresLongitude, &c.degresLongitude},
        {LMinutesLongitude, &c.minutesLongitude},
        {LDegresLatitude, &c.degresLatitude},
        {LMinutesLatitude, &c.minutesLatitude},
        {LHauteurOeil, &c.hauteurOeil},
        {LCollimation, &c.collimation},
        {LMinutesSextant, &c.minutesSextant},
        {LDegresSextant, &c.degresSextant},
    };
    for (const Champ& champ : champs) {
        *champ.texte = QString::fromLatin1(ligne(champ.ligne));
        if (!ChampValable(champ.ligne, *champ.texte, horizonNormal))
            return horsLimites(champ.ligne);
    }

    const std::optional<bool> nord = MotCle(ligne(LHemisphere), "Nord", "Sud");
    if (!nord)
        return horsLimites(LHemisphere);
    c.nord = *nord;
    c.sud = !*nord;
    const std::optional<bool> est = MotCle(ligne(LCote), "Est", "Ouest");
    if (!est)
        return horsLimites(LCote);
    c.est = *est;

    c.fractionSextant = QString::fromLatin1(ligne(LFraction));
    if (!ChampValable(LFraction, c.fractionSextant, horizonNormal))
        return horsLimites(LFraction);

    const std::optional<int> astre = Choix(ligne(LAstre), 0, 3, 0);
    if (!astre)
        return horsLimites(LAstre);
    c.type = static_cast<TypeAstre>(*astre);

    if (!artificiel)
        return horsLimites(LHorizon);
    c.horizon = *artificiel ? Horizon::Artificiel : Horizon::Normal;
    v.horizonEcrit = !EstVide(ligne(LHorizon));

    const std::optional<int> bord = Choix(ligne(LBord), 0, 2, 1);
    if (!bord)
        return horsLimites(LBord);
    c.bord = static_cast<Bord>(*bord);

    const std::optional<int> unite = Choix(ligne(LUnite), 0, 1, 1);
    if (!unite)
        return horsLimites(LUnite);
    c.unite = static_cast<UniteFraction>(*unite);

    // Line 22 for a planet or a star; for the Sun or the Moon it is ignored,
    // as lines 23 to 31 are.
    if (AvecListe(c.type)) {
        const int taille = c.type == TypeAstre::Etoile ? listes.etoiles : listes.planetes;
        const std::optional<int> index = Choix(ligne(LListe), -1, taille - 1, 0);
        if (!index)
            return horsLimites(LListe);
        v.indexListe = *index;
        if (c.type == TypeAstre::Planete)
            c.indexPlanete = *index;
    }

    // The sight as a whole, as "Calcul" reads it typed: a file changes
    // nothing on screen unless the window would reduce its sight, or it
    // holds a position noted before the reading (no sextant reading).
    const Visee lue = LitVisee(c);
    if (lue.refus && lue.refus->motif != MotifRefus::LectureNulle)
        return {std::nullopt, RefusFichierVisee{DefautFichierVisee::ViseeRefusee, nombre, 0, {}, lue.refus}};
    return {v, std::nullopt};
}

} // namespace pelmora
