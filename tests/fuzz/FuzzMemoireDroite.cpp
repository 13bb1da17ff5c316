// Fuzz target of the stored-line slot reader: any bytes, cut at line feeds
// into the values of slot 0's 26 keys (in the order a save writes them),
// read back from the settings store. The reading never fails: a slot is
// empty, sound or damaged; a damaged one names the field or the key at
// fault, a key of slot 0; a sound one holds its indexes within their
// groups, field values the fields' reading takes, an intercept and azimuth
// within their bounds (0 without a line), and a save of what was read reads
// back the same.
#include <QList>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Promesses.h"
#include "core/LectureVisee.h"
#include "platform/Reglages.h"
#include "storedlines/MemoireDroite.h"

using namespace pelmora;

namespace {

constexpr const char* Cles[] = {"AS",  "Combo6", "Combo7", "Bord", "Hor", "O4",  "Nom", "T3",  "T4",
                                "T5",  "Td0",    "Td1",    "Td2",  "T6",  "T7",  "T8",  "T9",  "T10",
                                "T11", "T12",    "T13",    "T25",  "Hem", "Lon", "In",  "Az"};
constexpr int NombreEtoiles = 156;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const QList<QByteArray> valeurs = contenu.split('\n');
    ReglagesMemoire reglages;
    for (int k = 0; k < 26 && k < valeurs.size(); ++k)
        reglages.SaveSetting(SectionMemoires, cleMemoire(Cles[k], 0), QString::fromUtf8(valeurs[k]));

    const LectureMemoire lecture = LitMemoire(reglages, 0, NombreEtoiles);
    (void)LitLegendesMemoire(reglages, 0);
    if (lecture.etat == EtatMemoire::Endommagee) {
        fuzz::exige(lecture.refus.has_value() != lecture.valeurEndommagee.has_value());
        fuzz::exige(!lecture.valeurEndommagee || lecture.valeurEndommagee->cle.endsWith(QStringLiteral("(0)")));
    }
    if (lecture.etat != EtatMemoire::Enregistree)
        return 0;
    const MemoireDroite& m = lecture.memoire;
    const int type = static_cast<int>(m.champs.type);
    const int bord = static_cast<int>(m.champs.bord);
    fuzz::exige(type >= 0 && type <= 3 && bord >= 0 && bord <= 2);
    fuzz::exige(m.positionEtoile >= -1 && m.positionEtoile < NombreEtoiles);
    fuzz::exige(m.champs.indexPlanete >= -1 && m.champs.indexPlanete <= 3);
    fuzz::exige(std::isfinite(m.InterceptMilles) && std::fabs(m.InterceptMilles) <= 10800.0f);
    fuzz::exige(std::isfinite(m.ZnDeg) && m.ZnDeg >= 0.0f && m.ZnDeg <= 360.0f);
    fuzz::exige(DroiteDeMemoire(m).existe == m.aDroite);
    fuzz::exige(m.aDroite || (m.InterceptMilles == 0.0f && m.ZnDeg == 0.0f));
    // Its fields hold values their one reading takes (an empty one apart).
    fuzz::exige(!refusDesValeurs(m.champs).has_value());

    ReglagesMemoire copie;
    EcritMemoire(copie, 1, m);
    const LectureMemoire relue = LitMemoire(copie, 1, NombreEtoiles);
    fuzz::exige(relue.etat == EtatMemoire::Enregistree);
    fuzz::exige(relue.memoire.aDroite == m.aDroite);
    fuzz::exige(relue.memoire.InterceptMilles == m.InterceptMilles && relue.memoire.ZnDeg == m.ZnDeg);
    fuzz::exige(relue.memoire.champs.heure == m.champs.heure && relue.memoire.nom == m.nom);
    return 0;
}
