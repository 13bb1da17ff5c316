#pragma once
// LignesImpression: the four line rows of the print sheet, as the rest of
// the program writes them.
//
// The sheet (the window Impression) shows under its chart copy up to four
// boxes, one for each line on display; row i (0 to 3) stands for stored-line
// slot i. It lays the rows out and turns their values into text; it never
// fills them itself. Who writes them, and how:
//   - a stored-line slot button with "Afficher", once the slot's line has
//     been recalled, computed and drawn: afficheRangee(i, i + 1, ligne);
//   - the same button with "Retirer du graphe": cacheRangee(i);
//   - loading a sight file: cacheRangees() once a file has been chosen and
//     read whole, as "CLS" clears the chart (a cancelled or refused load
//     leaves the rows as they were); once the loaded sight has been computed
//     and drawn, afficheRangee(1, 1, ligne);
//   - clearing the chart ("CLS", Command6): cacheRangees().
// A hidden row keeps its texts until its next write; a later write to a row
// replaces what it showed.
//
// The values pass as typed (the sight's time and estimated position, as
// their fields hold them) and as numbers (the line's Zn and intercept);
// textesRangee gives what a row then reads.
#include <QString>
#include <QStringList>
#include <array>

#include "chart/EtatCarte.h"
#include "core/DroiteHauteur.h"

namespace pelmora {

// What one row shows of a line.
struct LigneImpression {
    // The UT of the sight as typed: hours, minutes, seconds (Text3 to Text5).
    QString heure, minute, seconde;
    // The estimated position as typed (Text8, Text9, OptN(0); Text6, Text7,
    // OptE(0)), as the sheet's grid is graduated from it.
    ChampsPositionEstimee position;
    // The line: the row shows its ZnDeg and InterceptMilles.
    DroiteHauteur droite;
};

// The row protocol; the sheet answers it, tests record it.
class LignesImpression {
public:
    static constexpr int NombreRangees = 4;

    virtual ~LignesImpression() = default;
    // Shows row Rangee (0 to 3) with the title number Numero, filled from
    // Ligne. A row outside 0 to 3 is ignored.
    virtual void afficheRangee(int rangee, int numero, const LigneImpression& ligne) = 0;
    // Hides row Rangee; its texts stay.
    virtual void cacheRangee(int rangee) = 0;
    // Hides the four rows.
    virtual void cacheRangees() = 0;
};

// The texts of one row: its title and the five values, in the order the row
// shows them.
struct TextesRangee {
    QString titre;       // "    n°  Droite :"
    QString heure;       // "hh : mm : ss", the fields as typed
    QString latitude;    // "dd° mm' N" or "S"
    QString longitude;   // "ddd° mm' E" or "W"
    QString azimut;      // Zn, to the hundredth
    QString intercept;   // the intercept, to the hundredth
};

TextesRangee textesRangee(int numero, const LigneImpression& ligne);

// A value of a row: rounded to the hundredth, at most two decimals written
// with the locale's separator, a zero before it, and no separator without a
// decimal after it (0 gives "0", 0.5 "0,5", 12 "12", 123.456 "123,46" in
// French); a value that rounds to zero carries no sign; not a number gives
// an empty text.
QString texteValeurRangee(double valeur);

// Records the calls, and the state each row would show, for tests.
class LignesImpressionEnregistrees final : public LignesImpression {
public:
    struct Rangee {
        bool visible = false;
        bool ecrite = false;   // written at least once
        int numero = 0;
        LigneImpression ligne;
    };

    void afficheRangee(int rangee, int numero, const LigneImpression& ligne) override;
    void cacheRangee(int rangee) override;
    void cacheRangees() override;

    std::array<Rangee, NombreRangees> rangees{};
    // Every call in order: "affiche 1 (1)", "cache 2", "cache toutes".
    QStringList journal;
};

} // namespace pelmora
