// One reading for every road, over random field texts (a fixed seed, so a
// failure comes back the same): whatever LitVisee accepts reduces to a
// finite line with its azimuth in [0, 360), passes the stored lines' check,
// is left as it reads by each field's check on leaving, and goes to a sight
// file and back to the same sight; whatever it refuses, its sight file
// refuses too.
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/ControleChamps.h"
#include "core/FichierVisee.h"
#include "core/LectureVisee.h"
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "stars/Etoiles.h"
#include "support/ChampsViseeEgaux.h"

namespace pelmora::test {
namespace {

// Field texts as a navigator types them, and mistypes them: mostly a value
// within the field's bounds, written in one of the ways the field takes
// (zeros before, blanks around, ",0" after); now and then a value beyond
// the bounds, or a text the field does not take (a fraction, a sign, a
// letter, an exponent, a control character, nothing).
class TextesAuHasard {
public:
    explicit TextesAuHasard(unsigned graine) : alea_(graine) {}

    int entre(int minimum, int maximum) { return std::uniform_int_distribution<int>(minimum, maximum)(alea_); }
    bool une(int surCombien) { return entre(1, surCombien) == 1; }

    QString entier(int minimum, int maximum)
    {
        int valeur = entre(minimum, maximum);
        if (une(25))
            valeur = une(2) ? maximum + 1 : maximum;
        QString texte = QString::number(valeur);
        switch (entre(0, 19)) {
        case 0: texte = QStringLiteral("0") + texte; break;
        case 1: texte = QStringLiteral(" ") + texte + QStringLiteral("\t"); break;
        case 2: texte += une(2) ? QStringLiteral(",0") : QStringLiteral(".00"); break;
        case 3: return fautif(texte);
        default: break;
        }
        return texte;
    }

    QString decimal(int minimum, int maximum)
    {
        const double valeur = entre(minimum * 100, maximum * 100) / 100.0;
        QString texte = QString::number(valeur, 'f', entre(0, 3));
        if (une(2))
            texte.replace(QLatin1Char('.'), QLatin1Char(','));
        if (une(20))
            return fautif(texte);
        return texte;
    }

    QString fraction(int maximum)
    {
        switch (entre(0, 9)) {
        case 0: return {};
        case 1: return QString::number(entre(0, maximum / 10));
        case 2: return fautif(QString::number(entre(0, 9)));
        default: return QStringLiteral("%1").arg(entre(0, maximum), 2, 10, QLatin1Char('0'));
        }
    }

    QString fautif(const QString& texte)
    {
        const QString fautes[] = {
            texte + QStringLiteral(".4"), QStringLiteral("-") + texte, texte + QStringLiteral("r"),
            QStringLiteral("1e1"), QStringLiteral("\x01") + texte, texte + QStringLiteral("\x0B"),
            QString(), QStringLiteral("  "), QStringLiteral("-.4"), texte + texte + texte,
        };
        return fautes[entre(0, static_cast<int>(std::size(fautes)) - 1)];
    }

private:
    std::mt19937 alea_;
};

struct Cas {
    ChampsVisee champs;
    int indexListe = -1;
};

Cas casAuHasard(TextesAuHasard& h, const QStringList& etoiles)
{
    Cas cas;
    ChampsVisee& c = cas.champs;
    c.jour = h.entier(1, h.une(10) ? 31 : 28);
    c.mois = h.entier(1, 12);
    c.annee = h.une(3) ? h.entier(0, 99) : h.entier(1, 5000);
    c.heure = h.entier(0, 23);
    c.minute = h.entier(0, 59);
    c.seconde = h.entier(0, 59);
    c.degresLatitude = h.entier(0, 90);
    c.minutesLatitude = h.entier(0, 59);
    c.degresLongitude = h.entier(0, 180);
    c.minutesLongitude = h.entier(0, 59);
    c.nord = h.une(2);
    c.sud = !c.nord;
    c.est = h.une(2);
    c.hauteurOeil = h.decimal(0, 40);
    c.collimation = h.decimal(-60, 60);
    c.horizon = h.une(4) ? Horizon::Artificiel : Horizon::Normal;
    c.degresSextant = h.entier(0, c.horizon == Horizon::Normal ? 90 : 180);
    c.minutesSextant = h.entier(0, 59);
    c.unite = h.une(2) ? UniteFraction::Secondes : UniteFraction::Centiemes;
    c.fractionSextant = h.fraction(c.unite == UniteFraction::Secondes ? 59 : 99);
    c.type = static_cast<TypeAstre>(h.entre(0, 3));
    c.bord = static_cast<Bord>(h.entre(0, 2));
    if (c.type == TypeAstre::Etoile) {
        cas.indexListe = h.entre(0, static_cast<int>(etoiles.size()) - 1);
        c.etoile = etoiles[cas.indexListe];
    } else if (c.type == TypeAstre::Planete) {
        cas.indexListe = c.indexPlanete = h.entre(0, 3);
    }
    return cas;
}

ResultatReduction reduit(const Visee& v, const CatalogueEtoiles& catalogue)
{
    switch (v.type) {
    case TypeAstre::Soleil: return Calcul_DroiteSOL(v);
    case TypeAstre::Lune: return Calcul_DroiteLUN(v);
    case TypeAstre::Planete: return Calcul_DroitePLA(v);
    case TypeAstre::Etoile: break;
    }
    return Calcul_DroiteSTAR(v, catalogue);
}

std::string decrit(const ChampsVisee& c)
{
    QStringList textes{c.jour, c.mois, c.annee, c.heure, c.minute, c.seconde, c.degresLatitude, c.minutesLatitude,
                       c.degresLongitude, c.minutesLongitude, c.hauteurOeil, c.collimation, c.degresSextant,
                       c.minutesSextant, c.fractionSextant};
    return ("\"" + textes.join(QStringLiteral("\" \"")) + "\" body " + QString::number(static_cast<int>(c.type)) +
            " horizon " + QString::number(static_cast<int>(c.horizon)) + " unit " +
            QString::number(static_cast<int>(c.unite)))
        .toStdString();
}

// Each field's check on leaving keeps what the field reads: the text it
// leaves reads as the text typed.
void ExigeControleFidele(const ChampsVisee& c)
{
    const bool normal = c.horizon == Horizon::Normal;
    int date = 0;
    for (const auto& [champ, texte] : textesDesChamps(c)) {
        if (champ == ChampVisee::FractionSextant)
            continue;   // no check on leaving
        const bool estDate = champ == ChampVisee::Jour || champ == ChampVisee::Mois || champ == ChampVisee::Annee;
        const QString garde = estDate ? ControleDate(date++, *texte) : ControleChamp(champ, *texte, normal);
        EXPECT_EQ(LectureChamp(champ, garde), LectureChamp(champ, *texte)) << "field " << static_cast<int>(champ);
    }
}

void ExigeMemeVisee(const Visee& a, const Visee& b)
{
    EXPECT_FALSE(a.refus.has_value());
    EXPECT_EQ(a.lue.jour, b.lue.jour);
    EXPECT_EQ(a.lue.mois, b.lue.mois);
    EXPECT_EQ(a.lue.annee, b.lue.annee);
    EXPECT_EQ(a.heureViseeH, b.heureViseeH);
    EXPECT_EQ(a.latEstimeeDeg, b.latEstimeeDeg);
    EXPECT_EQ(a.lonEstimeeDeg, b.lonEstimeeDeg);
    EXPECT_EQ(a.hsDeg, b.hsDeg);
    EXPECT_EQ(a.hauteurOeilM, b.hauteurOeilM);
    EXPECT_EQ(a.collimationMinArc, b.collimationMinArc);
    EXPECT_EQ(a.etoile, b.etoile);
    EXPECT_EQ(a.indexPlanete, b.indexPlanete);
}

TEST(ProprieteVisee, ChaqueRouteLitLaMemeVisee)
{
    const CatalogueEtoiles catalogue;
    const QStringList etoiles = catalogue.noms();
    const TaillesListes listes{NombreEtoiles, 4};
    TextesAuHasard hasard(20260613u);
    int acceptees = 0, refusees = 0;
    for (int n = 0; n < 3000 && !HasFailure(); ++n) {
        const Cas cas = casAuHasard(hasard, etoiles);
        const ChampsVisee& c = cas.champs;
        SCOPED_TRACE("case " + std::to_string(n) + ": " + decrit(c));
        const Visee visee = LitVisee(c);
        const QByteArray fichier = TexteFichierVisee({c, cas.indexListe, true});
        const LectureFichierVisee relu = LitFichierVisee(fichier, listes);
        if (visee.refus) {
            ++refusees;
            EXPECT_TRUE(relu.refus.has_value()) << "the file takes a sight the fields refuse";
            continue;
        }
        ++acceptees;

        const ResultatReduction r = reduit(visee, catalogue);
        ASSERT_TRUE(r.droite.existe) << "refused for field " << static_cast<int>(r.refus.value_or(Refus{}).champ);
        EXPECT_TRUE(std::isfinite(r.droite.InterceptMilles));
        EXPECT_GE(r.droite.ZnDeg, 0.0f);
        EXPECT_LT(r.droite.ZnDeg, 360.0f);
        EXPECT_TRUE(std::isfinite(r.droite.latEstimeeDeg) && std::isfinite(r.droite.lonEstimeeDeg));

        EXPECT_FALSE(refusDesValeurs(c).has_value());
        ExigeControleFidele(c);

        ASSERT_TRUE(relu.visee.has_value()) << "file refused: line " << (relu.refus ? relu.refus->ligne : 0);
        ChampsVisee champsRelus = relu.visee->champs;
        if (champsRelus.type == TypeAstre::Etoile)
            champsRelus.etoile = etoiles.value(relu.visee->indexListe);
        ExigeMemesChamps(champsRelus, c);
        EXPECT_EQ(relu.visee->indexListe, cas.indexListe);
        ExigeMemeVisee(LitVisee(champsRelus), visee);
    }
    // The draw reaches both sides.
    EXPECT_GT(acceptees, 500);
    EXPECT_GT(refusees, 500);
}

} // namespace
} // namespace pelmora::test
