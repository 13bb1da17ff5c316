// The sight file reader on any bytes. Its promises: a sight or a refusal,
// never both; a refused line is a line of the file; a sight taken is one the
// writer writes back in 21 or 22 lines, and that reads back the same.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "core/FichierVisee.h"

using namespace pelmora;

namespace {

void Exige(bool promesse)
{
    if (!promesse)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A first byte 0xFF repeats the rest beyond the size limit.
    if (contenu.size() > 1 && static_cast<unsigned char>(contenu.front()) == 0xFF) {
        const QByteArray motif = contenu.mid(1);
        contenu.clear();
        while (contenu.size() <= TailleMaxFichierVisee)
            contenu += motif;
    }

    for (const TaillesListes listes : {TaillesListes{156, 4}, TaillesListes{0, 4}}) {
        const LectureFichierVisee lu = LitFichierVisee(contenu, listes);
        Exige(lu.visee.has_value() != lu.refus.has_value());
        if (lu.refus) {
            const RefusFichierVisee& r = *lu.refus;
            Exige(r.defaut != DefautFichierVisee::HorsLimites || (r.ligne >= 1 && r.ligne <= LignesFichierViseeListe));
            Exige(r.defaut != DefautFichierVisee::TropCourt || r.nombreLignes <= LignesFichierViseeListe);
            Exige(r.texte.size() <= TailleMaxFichierVisee);
            continue;
        }
        Exige(contenu.size() <= TailleMaxFichierVisee);
        const ViseeFichier& v = *lu.visee;
        const bool liste = v.champs.type == TypeAstre::Planete || v.champs.type == TypeAstre::Etoile;
        const int taille = v.champs.type == TypeAstre::Etoile ? listes.etoiles : listes.planetes;
        Exige(!liste || (v.indexListe >= -1 && v.indexListe < taille));
        Exige(liste || v.indexListe == -1);

        const QByteArray ecrit = TexteFichierVisee(v);
        Exige(ecrit.count("\r\n") == (liste ? LignesFichierViseeListe : LignesFichierVisee));
        const LectureFichierVisee relu = LitFichierVisee(ecrit, listes);
        Exige(relu.visee.has_value());
        Exige(TexteFichierVisee(*relu.visee) == ecrit);
    }
    return 0;
}
