#pragma once
// OuvreCartes: draws the selected map layers, then the cities and the user
// places, over what the chart already shows, and reports the time taken.
//
// Layers, in drawing order, with the choice that selects each:
//   "Contours précis" (OpCarte(1))      Contours.Asc    RGB(100,100,100)
//   "Carte globale"   (OpCarte(0))      Totale.asc      black
//   "Iles"            (Check1(3) = 1)   Iles.Asc        RGB(130,150,130)
//   "Lacs et rivières" (Check1(2) = 1)  Rivieres.Asc    RGB(0,150,180)
//                                       Lacs.Asc        &HFF0000
//   "Villes"          (Check1(0) = 1)   Villes.txt
//   "Objets définis"  (Check1(1) = 1)   Utilisateur.txt
// The files are read from the program folder (the places file where
// platform/FichierUtilisateur.h puts it) at the first drawing and kept
// in memory; a file is read again when it changed on disk (MemoireCartes.h),
// so a file edited, added or removed shows at the next drawing. With no
// plotting sheet (LonCentre 200 or more) the whole world is drawn in the
// world view (see echellesVueMonde), whose scales the frame keeps afterwards.
//
// A layer that is missing, cannot be read, is empty or binary, or holds more
// than 60,001 lines, shows message 3 followed by its file name and is
// skipped; a missing, unreadable, empty or binary cities file shows message
// 1. A missing or empty places file is normal (a fresh install has none)
// and shows nothing; one that cannot be read or is binary shows message 2.
// These show at every drawing, as long as the file stays so, but for a
// layer beyond its limits: that one shows when the file is first read or
// has changed, as what a reader cut does. What a reader
// cut to keep within its limits, and the lines it could not read (skipped,
// the rest still drawn), are told once, when the file is first read or has
// changed: message 46 and the file name, then on a line each message 47 and
// the last line read when the end of the file was left out, message 48 and
// the number of lines cut short, message 49 and the number of lines not
// read.
//
// The drawing lets the event loop run once per file before drawing it
// (layers, cities, places), and every 10,000 points of a layer or entries of
// the cities and places. A drawing asked for while one runs (from an event handled then) is
// not started inside it: the running one gives up at its next yield and
// starts again from the first layer with the chart as it then is. A drawing
// whose chart frame was changed meanwhile (a new sheet) stops there.
#include "chart/LectureLimitee.h"
#include "chart/MemoireCartes.h"
#include "chart/RendLaMain.h"
#include "chart/Surface.h"

#include <QString>
#include <array>
#include <functional>

namespace pelmora {

class CadreCarte;
class Horloge;
class Messages;
class TableMessages;

// The map panel's choices. A check box holds 0 (clear), 1 (ticked) or
// 2 (greyed); only 1 selects its layer.
struct OptionsCarte {
    bool carteGlobale = false;    // OpCarte(0) "Carte globale"
    bool contoursPrecis = true;   // OpCarte(1) "Contours précis"
    int villes = 1;               // Check1(0) "Villes"
    int objetsDefinis = 1;        // Check1(1) "Objets définis"
    int lacsRivieres = 1;         // Check1(2) "Lacs et rivières"
    int iles = 1;                 // Check1(3) "Iles"
};

// Click of the option pair OpCarte(0..1): "Carte globale" (0) greys the
// islands and the lakes-and-rivers boxes (2), "Contours précis" (1) ticks
// them (1). Sets the option itself; nothing is redrawn.
void OpCarte_Click(OptionsCarte& options, int index);

// What the label "Carte:" (Label51) shows after a drawing.
struct RapportCarte {
    QString legende;     // message 26, the whole seconds, message 27, "s" above 1
    QString infobulle;   // "Polygones chargés" then " + n" per layer file read
};

// The files, colours and texts of the map drawing.
inline constexpr Couleur CouleurContours = 0x646464;   // RGB(100, 100, 100)
inline constexpr Couleur CouleurTotale = 0x000000;
inline constexpr Couleur CouleurIles = 0x829682;       // RGB(130, 150, 130)
inline constexpr Couleur CouleurRivieres = 0xB49600;   // RGB(0, 150, 180)
inline constexpr Couleur CouleurLacs = 0xFF0000;
inline constexpr int MsgVillesIllisibles = 1;
inline constexpr int MsgObjetsIllisibles = 2;
inline constexpr int MsgCoucheIllisible = 3;
inline constexpr int MsgDureeAvant = 26;
inline constexpr int MsgDureeApres = 27;
inline constexpr int MsgFichierLuEnPartie = 46;
inline constexpr int MsgFinLaissee = 47;
inline constexpr int MsgLignesRaccourcies = 48;
inline constexpr int MsgLignesIllisibles = 49;

// Whole seconds between two times of day (seconds since midnight, one-second
// resolution), across midnight too: never negative.
int secondesEcoulees(int debutS, int finS);

// The caption of Label51 for a drawing of s seconds: message 26, s,
// message 27, and "s" where the table's language puts the plural (French
// from 2 seconds, English for every count but 1).
QString legendeDuree(const TableMessages& messages, int secondes);

// What a reader cut from a file, as told to the user (empty when nothing).
QString texteCoupes(const TableMessages& messages, const QString& nomFichier, const Coupes& coupes);

class OuvreCartes {
public:
    struct Contexte {
        QString dossierProgramme;        // where the map files are
        CadreCarte& cadre;
        Surface& surface;
        Messages& boites;
        const TableMessages& messages;   // MSG
        const Horloge& horloge;
    };

    explicit OuvreCartes(Contexte contexte);

    // Lets the event loop handle pending events (default: nothing).
    std::function<void()> rendLaMain;
    // Shows (true) or takes away (false) the program-wide busy pointer.
    std::function<void(bool)> sablier;

    // Draws as the options select. Called again while it runs, it only notes
    // the request (see above) and returns.
    void trace(const OptionsCarte& options);

    bool enCours() const { return enCours_; }
    const RapportCarte& rapport() const { return rapport_; }
    // Segments drawn by the last complete drawing, all layers together.
    int segmentsTraces() const { return segments_; }

private:
    enum class Suite { Continue, Reprend, Arrete };

    Suite passe(const OptionsCarte& options);
    Suite ChargePolygones(const QString& nomFichier, Couleur couleur);
    Suite AfficheVilles();
    Suite AfficheObjetsUtilisateur();
    // Tells what a file new or changed since the last drawing lost to its
    // reader's limits.
    void signaleCoupes(const QString& nomFichier, bool nouveau, const Coupes& coupes);
    // Runs the event loop; then go on, start again, or stop.
    Suite attente();
    // The hand-back given to the drawing routines: false to stop.
    RendLaMain rendLaMainPendantLeDessin(bool& interrompu);
    // After the event loop ran: go on, start again, or stop.
    Suite apresAttente() const;
    int secondesDuJour() const;

    Contexte contexte_;
    MemoireCartes memoire_;
    RapportCarte rapport_;
    bool enCours_ = false;
    bool redemandee_ = false;
    OptionsCarte optionsRedemandees_;
    int segments_ = 0;
    int segmentsPasse_ = 0;
    // The frame's centre, scales and zoom, as the current pass started (to
    // see it change meanwhile).
    using ValeursCadre = std::array<float, 7>;
    ValeursCadre cadreDebut_ = {};
    ValeursCadre valeursCadre() const;
    bool cadreChange() const;
};

} // namespace pelmora
