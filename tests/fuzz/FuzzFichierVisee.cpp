// The sight file reader on any bytes. Its promises: a sight or a refusal,
// never both; a refused line is a line of the file; a sight taken is one the
// writer writes back in 21 or 22 lines, and that reads back the same.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "core/FichierVisee.h"

using namespace pelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A first byte 0xFF repeats the rest beyond the size limit.
    if (contenu.size() > 1 && static_cast<unsigned char>(contenu.front()) == 0xFF) {
        contenu = fuzz::repeteAuDela(contenu.mid(1), TailleMaxFichierVisee);
    }

    for (const TaillesListes listes : {TaillesListes{156, 4}, TaillesListes{0, 4}}) {
        const LectureFichierVisee lu = LitFichierVisee(contenu, listes);
        fuzz::exige(lu.visee.has_value() != lu.refus.has_value());
        if (lu.refus) {
            const RefusFichierVisee& r = *lu.refus;
            fuzz::exige(r.defaut != DefautFichierVisee::HorsLimites || (r.ligne >= 1 && r.ligne <= LignesFichierViseeListe));
            fuzz::exige(r.defaut != DefautFichierVisee::TropCourt || r.nombreLignes <= LignesFichierViseeListe);
            fuzz::exige(r.texte.size() <= TailleMaxFichierVisee);
            continue;
        }
        fuzz::exige(contenu.size() <= TailleMaxFichierVisee);
        const ViseeFichier& v = *lu.visee;
        const bool liste = v.champs.type == TypeAstre::Planete || v.champs.type == TypeAstre::Etoile;
        const int taille = v.champs.type == TypeAstre::Etoile ? listes.etoiles : listes.planetes;
        fuzz::exige(!liste || (v.indexListe >= -1 && v.indexListe < taille));
        fuzz::exige(liste || v.indexListe == -1);

        const QByteArray ecrit = TexteFichierVisee(v);
        fuzz::exige(ecrit.count("\r\n") == (liste ? LignesFichierViseeListe : LignesFichierVisee));
        const LectureFichierVisee relu = LitFichierVisee(ecrit, listes);
        fuzz::exige(relu.visee.has_value());
        fuzz::exige(TexteFichierVisee(*relu.visee) == ecrit);
    }
    return 0;
}
