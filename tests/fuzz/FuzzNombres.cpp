// The readers of typed numbers and angles on any text: the plain reading,
// the locale's and the lenient one, degrees as the catalogue writes them,
// and the checks of the sight fields. Their promises: a number that reads
// is finite, the plain reading is its checked form or 0, and a field check
// gives nothing or a value its own check keeps as it is, within bounds.
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "core/Conversions.h"
#include "core/Nombres.h"
#include "core/ControleChamps.h"

using namespace pelmora;

namespace {

struct Bornes {
    ChampVisee genre;
    double minimum, maximum;
};

void LitTexte(const QString& texte)
{
    const std::optional<double> verifie = LitNombreSimpleVerifie(texte);
    fuzz::exige(!verifie || std::isfinite(*verifie));
    const double simple = LitNombreSimple(texte);
    fuzz::exigeFini(simple);
    fuzz::exige(simple == verifie.value_or(0.0));
    for (const auto& lu : {LitNombreLocal(texte), LitNombreSouple(texte)})
        fuzz::exige(!lu || std::isfinite(*lu));
    fuzz::exigeFini(DMSEnDegres(texte, 59.5, 59.5));

    // The sight fields: a kept value reads back within the field's bounds and
    // passes its check unchanged.
    const Bornes champs[] = {
        {ChampVisee::Heure, 0, 23},          {ChampVisee::Minute, 0, 59},        {ChampVisee::Seconde, 0, 59},
        {ChampVisee::LatitudeDeg, 0, 90},    {ChampVisee::LatitudeMin, 0, 59},   {ChampVisee::LongitudeDeg, 0, 180},
        {ChampVisee::LongitudeMin, 0, 59},   {ChampVisee::HauteurOeil, 0, 1e9},  {ChampVisee::Collimation, -60, 60},
        {ChampVisee::DegresSextant, 0, 90},  {ChampVisee::MinutesSextant, 0, 59},
    };
    for (const Bornes& b : champs) {
        const QString garde = ControleChamp(b.genre, texte);
        if (garde.isEmpty() || garde.trimmed().isEmpty())
            continue;
        const std::optional<double> valeur = LitNombreSouple(garde);
        fuzz::exige(valeur && *valeur >= b.minimum && *valeur <= b.maximum);
        fuzz::exige(ControleChamp(b.genre, garde) == garde);
    }
    for (int index = 0; index < 3; ++index) {
        const QString garde = ControleDate(index, texte);
        if (garde.isEmpty())
            continue;
        fuzz::exige(ControleDate(index, garde) == garde);
        const double valeur = LitNombreSimple(garde);
        fuzz::exige(valeur >= 0 && valeur <= (index == 0 ? 31 : index == 1 ? 12 : 5000));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // The program runs in French or English; the locale sets the separator.
    const bool francais = taille > 0 && (donnees[0] & 1);
    QLocale::setDefault(francais ? QLocale(QLocale::French, QLocale::France)
                                 : QLocale(QLocale::English, QLocale::UnitedKingdom));
    LitTexte(QString::fromLatin1(octets));
    LitTexte(QString::fromUtf8(octets));
    return 0;
}
