// The sight file reader on any bytes. Its promises: a sight or a refusal,
// never both; a refused line is a line of the file (a byte that is no text
// included), a refused sight names its field; a sight taken is one the
// fields' reader takes as it stands (LitVisee, the one reading of every
// road), that reduces to a finite line with its azimuth in [0, 360), or a
// position noted before the reading (no sextant reading) that gives none;
// and the writer writes it back in 21 or 22 lines which read back to the
// same sight.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "core/FichierVisee.h"
#include "core/LectureVisee.h"
#include "reduction/Calcul_DroiteLUN.h"
#include "reduction/Calcul_DroitePLA.h"
#include "reduction/Calcul_DroiteSOL.h"
#include "reduction/Calcul_DroiteSTAR.h"
#include "stars/Etoiles.h"

using namespace pelmora;

namespace {

const CatalogueEtoiles& catalogue()
{
    static const CatalogueEtoiles c;
    return c;
}

// The sight as the window reads it from its controls: the star by its name.
ChampsVisee champsDeLaFenetre(const ViseeFichier& v)
{
    ChampsVisee c = v.champs;
    if (c.type == TypeAstre::Etoile)
        c.etoile = catalogue().noms().value(v.indexListe);
    return c;
}

ResultatReduction reduit(const Visee& v)
{
    switch (v.type) {
    case TypeAstre::Soleil: return Calcul_DroiteSOL(v);
    case TypeAstre::Lune: return Calcul_DroiteLUN(v);
    case TypeAstre::Planete: return Calcul_DroitePLA(v);
    case TypeAstre::Etoile: break;
    }
    return Calcul_DroiteSTAR(v, catalogue());
}

bool memeVisee(const Visee& a, const Visee& b)
{
    return a.refus.has_value() == b.refus.has_value() && (!a.refus || a.refus->motif == b.refus->motif) &&
           a.lue.jour == b.lue.jour && a.lue.mois == b.lue.mois &&
           a.lue.annee == b.lue.annee && a.heureViseeH == b.heureViseeH && a.latEstimeeDeg == b.latEstimeeDeg &&
           a.lonEstimeeDeg == b.lonEstimeeDeg && a.hsDeg == b.hsDeg && a.hauteurOeilM == b.hauteurOeilM &&
           a.collimationMinArc == b.collimationMinArc && a.horizon == b.horizon && a.bord == b.bord &&
           a.type == b.type && a.etoile == b.etoile && a.indexPlanete == b.indexPlanete;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A first byte 0xFF repeats the rest beyond the size limit.
    if (contenu.size() > 1 && static_cast<unsigned char>(contenu.front()) == 0xFF) {
        contenu = fuzz::repeteAuDela(contenu.mid(1), TailleMaxFichierVisee);
    }

    for (const TaillesListes listes : {TaillesListes{NombreEtoilesNommees, 4}, TaillesListes{0, 4}}) {
        const LectureFichierVisee lu = LitFichierVisee(contenu, listes);
        fuzz::exige(lu.visee.has_value() != lu.refus.has_value());
        if (lu.refus) {
            const RefusFichierVisee& r = *lu.refus;
            fuzz::exige(r.defaut != DefautFichierVisee::HorsLimites || (r.ligne >= 1 && r.ligne <= LignesFichierViseeListe));
            fuzz::exige(r.defaut != DefautFichierVisee::PasDuTexte || (r.ligne >= 1 && r.ligne <= contenu.size()));
            fuzz::exige(r.defaut != DefautFichierVisee::TropCourt || r.nombreLignes < LignesMinFichierVisee);
            fuzz::exige(r.defaut != DefautFichierVisee::TropLong || r.nombreLignes == 0 || r.nombreLignes > LignesMaxFichierVisee);
            fuzz::exige((r.defaut == DefautFichierVisee::ViseeRefusee) == r.visee.has_value());
            fuzz::exige(r.texte.size() <= TailleMaxFichierVisee);
            continue;
        }
        fuzz::exige(contenu.size() <= TailleMaxFichierVisee);
        const ViseeFichier& v = *lu.visee;
        const bool liste = v.champs.type == TypeAstre::Planete || v.champs.type == TypeAstre::Etoile;
        const int taille = v.champs.type == TypeAstre::Etoile ? listes.etoiles : listes.planetes;
        fuzz::exige(!liste || (v.indexListe >= -1 && v.indexListe < taille));
        fuzz::exige(liste || v.indexListe == -1);

        // The sight as every road reads it: taken, reduced to a finite line
        // (a star or a planet with one chosen in its list), or a position
        // without a sextant reading, which gives none.
        const ChampsVisee champs = champsDeLaFenetre(v);
        const Visee visee = LitVisee(champs);
        const bool sansLecture = visee.refus && visee.refus->motif == MotifRefus::LectureNulle;
        fuzz::exige(!visee.refus.has_value() || sansLecture);
        fuzz::exige(!refusDesValeurs(champs).has_value());
        if (sansLecture) {
            fuzz::exige(!reduit(visee).droite.existe);
        } else if (!liste || v.indexListe >= 0) {
            const ResultatReduction r = reduit(visee);
            fuzz::exige(r.droite.existe);
            fuzz::exigeFini(r.droite.InterceptMilles);
            fuzz::exige(r.droite.ZnDeg >= 0.0f && r.droite.ZnDeg < 360.0f);
        }

        const QByteArray ecrit = TexteFichierVisee(v);
        fuzz::exige(ecrit.count("\r\n") == (liste ? LignesFichierViseeListe : LignesFichierVisee));
        const LectureFichierVisee relu = LitFichierVisee(ecrit, listes);
        fuzz::exige(relu.visee.has_value());
        fuzz::exige(TexteFichierVisee(*relu.visee) == ecrit);
        fuzz::exige(memeVisee(LitVisee(champsDeLaFenetre(*relu.visee)), visee));
    }
    return 0;
}
