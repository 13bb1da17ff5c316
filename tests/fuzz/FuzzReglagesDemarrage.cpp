// The settings read at start-up, from any bytes in the settings file. Its
// promises: every restored field holds what its check lets through (or
// nothing), the position as a sight reads it, every control a value it can take, no value longer than the
// store's limit, and only keys it reads reported as refused.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "core/ControleChamps.h"
#include "core/LectureVisee.h"
#include "mainwin/ReglagesDonnees.h"
#include "platform/Reglages.h"

using namespace pelmora;

namespace {

void ExigeChamp(ChampVisee genre, const QString& texte)
{
    fuzz::exige(texte.size() <= Reglages::LongueurMaxValeur);
    fuzz::exige(texte.isEmpty() || ControleChamp(genre, texte) == texte);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    static QTemporaryDir dossier;
    static int numero = 0;
    QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A first byte 0xFF makes the rest a value of "T6" longer than the limit.
    if (!contenu.isEmpty() && static_cast<unsigned char>(contenu.front()) == 0xFF) {
        QByteArray valeur = contenu.mid(1).replace('\n', ' ').replace('\r', ' ');
        if (valeur.isEmpty())
            valeur = "5";
        valeur = valeur.repeated(Reglages::LongueurMaxValeur / valeur.size() + 1);
        contenu = "[valeurs]\nt6=" + valeur + "\nt8=47\n";
    }
    // A new name each time, so that no input meets what another left.
    const QString chemin = dossier.filePath(QStringLiteral("reglages%1.ini").arg(++numero));
    {
        QFile fichier(chemin);
        fuzz::exige(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    {
        const ReglagesQt reglages(chemin);
        const ReglagesDemarrage r = LitReglagesDemarrage(reglages);
        ExigeChamp(ChampVisee::LongitudeDeg, r.T6);
        ExigeChamp(ChampVisee::LongitudeMin, r.T7);
        ExigeChamp(ChampVisee::LatitudeDeg, r.T8);
        ExigeChamp(ChampVisee::LatitudeMin, r.T9);
        ExigeChamp(ChampVisee::HauteurOeil, r.T10);
        ExigeChamp(ChampVisee::Collimation, r.T11);
        // The position as a sight reads it: degrees and minutes together
        // within 90° and 180°.
        ChampsVisee position;
        position.degresLatitude = r.T8;
        position.minutesLatitude = r.T9;
        position.degresLongitude = r.T6;
        position.minutesLongitude = r.T7;
        fuzz::exige(!refusDesValeurs(position).has_value());
        fuzz::exige(r.Hem.size() <= Reglages::LongueurMaxValeur && r.Lon.size() <= Reglages::LongueurMaxValeur);
        fuzz::exige(r.C2 >= 0 && r.C2 <= 2);
        for (int c : r.c1)
            fuzz::exige(c >= 0 && c <= 2);
        fuzz::exige(r.Prec == 0 || r.Prec == 1);
        fuzz::exige(r.Langue == 0 || r.Langue == 1);
        const QStringList lues{QStringLiteral("T6"),       QStringLiteral("T7"),       QStringLiteral("T8"),
                               QStringLiteral("T9"),       QStringLiteral("T10"),      QStringLiteral("T11"),
                               QStringLiteral("Hem"),      QStringLiteral("Lon"),      QStringLiteral("C2"),
                               QStringLiteral("opCarte0"), QStringLiteral("opCarte1"), QStringLiteral("c1 0"),
                               QStringLiteral("c1 1"),     QStringLiteral("c1 2"),     QStringLiteral("c1 3"),
                               QStringLiteral("Prec"),     QStringLiteral("Langue")};
        for (const QString& cle : r.refusees)
            fuzz::exige(lues.contains(cle) && r.refusees.count(cle) == 1);
        // The stored lines' keys the window shows at start-up.
        for (int i = 0; i < 4; ++i)
            for (const char* nom : {"Td0", "Td1", "Td2", "T3", "T4", "T5", "Nom"})
                fuzz::exige(reglages.GetSetting(SectionValeurs, QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(i))
                          .size() <= Reglages::LongueurMaxValeur);
    }
    QFile::remove(chemin);
    return 0;
}
