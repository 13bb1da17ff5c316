#pragma once
// One sight as the navigator entered it, and what its reduction gives back.
//
// The main window reads its fields into a Visee (texts exactly as typed,
// options as chosen, the UT and estimated position already read by the
// current-sight computation) and hands it to the reduction of its body type.
// The reduction touches no widget: everything it would show comes back in a
// ResultatReduction, which the window applies.
#include <QString>
#include <array>
#include <optional>

namespace pelmora {

enum class TypeAstre { Soleil = 0, Lune = 1, Planete = 2, Etoile = 3 };      // Option7
enum class UniteFraction { Secondes = 0, Centiemes = 1 };                    // Option4
enum class Horizon { Normal = 0, Artificiel = 1 };                           // Option5
enum class Bord { Superieur = 0, Inferieur = 1, Centre = 2, Aucun = -1 };    // Option6

struct Visee {
    // Date and UT fields: TDate(0..2), Text3, Text4, Text5.
    QString jour, mois, annee;
    QString heure, minute, seconde;
    // UT of the sight in decimal hours (HeureVisee), set by the caller.
    double heureViseeH = 0.0;
    // Estimated position (LatEstimee, LonEstimee): degrees, North and West positive.
    float latEstimeeDeg = 0.0f;
    float lonEstimeeDeg = 0.0f;
    // Sextant reading: Text13 degrees, Text12 minutes, Text25 seconds or hundredths.
    QString degresSextant, minutesSextant, fractionSextant;
    UniteFraction unite = UniteFraction::Secondes;
    // Text10 height of eye (metres), Text11 index correction (minutes).
    QString hauteurOeil, collimation;
    Horizon horizon = Horizon::Normal;
    Bord bord = Bord::Inferieur;
    TypeAstre type = TypeAstre::Soleil;
    // Combo6 text (star name) and Combo7 (planet index, -1 when none, and name).
    QString etoile;
    int indexPlanete = -1;
    QString planete;
};

// Number of detail lines Label70(0..7) of a reduction.
inline constexpr int NombreLignesDetail = 8;

struct ResultatReduction {
    // False when the reduction produced no line (sextant reading 0, no body
    // chosen, impossible date...): then Zn, Hc and Intercept mean nothing and
    // nothing downstream may draw them.
    bool droite = false;
    float ZnDeg = 0.0f;        // true azimuth, degrees [0, 360)
    float HcDeg = 0.0f;        // computed altitude, degrees
    float InterceptMilles = 0.0f; // positive toward the body

    // Texts to show; an empty optional leaves the control as it is.
    std::array<std::optional<QString>, NombreLignesDetail> lignesDetail;
    std::optional<QString> infoBulleHauteur;      // Label14 tooltip
    std::optional<QString> affichageAzimut;       // Affichage_Azimuth
    std::optional<QString> affichageIntercept;    // Affichage_Intercept
    std::optional<QString> texteFraction;         // Text25 normalised
    std::optional<bool> fractionEnRouge;          // Text25 colour: red (255) or black
    std::optional<QString> texteHauteurOeil;      // Text10 normalised
    std::optional<QString> texteCollimation;     // Text11 normalised
    // A message for the navigator (a refused field, a body to choose...);
    // empty when there is none.
    QString message;
};

} // namespace pelmora
