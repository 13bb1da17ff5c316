// The language file reader on any bytes. Its promises: no more lines than
// its limit, no line longer than its limit, a message only at an index of
// the table, a cut always told, and the code page read back as written.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "lang/FichierLangue.h"
#include "lang/TableMessages.h"

using namespace pelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A first byte 0xFF repeats the rest beyond the size limit, as a caller
    // reading one byte more than the limit would hand it over.
    const bool repete = !contenu.isEmpty() && static_cast<unsigned char>(contenu.front()) == 0xFF && contenu.size() > 1;
    if (repete) {
        contenu = fuzz::repeteAuDela(contenu.mid(1), TailleMaxFichierLangue);
    }

    const QStringList fenetres = repete ? QStringList{QString::fromUtf8("Données")}
                                        : QStringList{QString::fromUtf8("Données"), QStringLiteral("Ciel")};
    for (const QString& fenetre : fenetres) {
        TableMessages messages;
        int lignes = 0;
        const CoupesLangue coupes = LitSectionsLangue(contenu, fenetre, messages, [&](const LigneControle& ligne) {
            ++lignes;
            for (const auto& champ : {std::optional<QString>(ligne.nom), ligne.legende, ligne.texte, ligne.infoBulle,
                                      ligne.index})
                fuzz::exige(!champ || champ->size() <= LongueurMaxLigneLangue);
            for (int element : {0, 1, 7})
                LigneAtteint(ligne, ligne.nom, element);
            fuzz::exige(!LigneAtteint(ligne, ligne.nom + QLatin1Char('x'), std::nullopt));
        });
        fuzz::exige(lignes <= NombreMaxLignesLangue);
        fuzz::exige(coupes.lignesTropLongues >= 0 && coupes.lignesTropLongues <= NombreMaxLignesLangue);
        fuzz::exige(!coupes.arreteeALaLigne || (*coupes.arreteeALaLigne >= 1 && *coupes.arreteeALaLigne <= NombreMaxLignesLangue + 1));
        fuzz::exige(contenu.size() <= TailleMaxFichierLangue || coupes.arreteeALaLigne);
        for (int n = 0; n < TableMessages::Taille; ++n)
            fuzz::exige(messages.lu(n).value_or(QString()).size() <= LongueurMaxLigneLangue);
        fuzz::exige(coupes.aucune() == TexteCoupesLangue(coupes, QStringLiteral("/x/FR.txt"), messages).isEmpty());
    }

    // The code page: every byte but the five it leaves unassigned comes back.
    const QByteArray court = contenu.left(4096);
    const QByteArray relu = EncodeWindows1252(DecodeWindows1252(court));
    fuzz::exige(relu.size() == court.size());
    for (qsizetype i = 0; i < court.size(); ++i) {
        const auto octet = static_cast<unsigned char>(court[i]);
        const bool nonAttribue = octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
        fuzz::exige(nonAttribue ? relu[i] == '?' : relu[i] == court[i]);
    }
    return 0;
}
