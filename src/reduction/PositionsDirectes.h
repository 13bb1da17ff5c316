#pragma once
// The live position of the chosen body: where the Sun, the Moon, a star or
// a planet stands now, seen from the estimated position of the sight
// fields, for the position panel's dials and caption, the Sun's ground point
// on the chart, the sky view, and the main window's title.
//
// Every routine reads the UTC clock once through the Horloge it is given
// (GetSystemTime is the only source of UTC) and computes for that instant
// to the whole second. Positions are UT throughout (no ΔT). The place is
// the estimated position as the fields read with the plain reading:
// degrees, North and West positive.
//
// What the window does with a result: with the panel shown it draws the
// dials (TraceCadrans(ZnDeg, HcDeg)) and shows the caption
// (LegendePosition); for the Sun it places the Sun's image on the chart at
// the ground point (chart/PlacementSoleil.h); for the other bodies it moves
// the image off the chart. The sky view reads the same results (azimuth,
// altitude, declination, right ascension).
#include "core/TempsSideral.h"
#include "core/Visee.h"
#include "lang/TableMessages.h"
#include "planets/EphemPlanete.h"
#include "platform/Horloge.h"
#include "stars/Etoiles.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace pelmora {

struct PositionDirecte {
    TypeAstre type = TypeAstre::Soleil;
    QString nomAstre;                 // the star's or the planet's name; empty for the Sun and the Moon
    double ZnDeg = 0.0;               // true azimuth, degrees, clockwise from North
    double HcDeg = 0.0;               // altitude, degrees (negative below the horizon)
    double declinaisonDeg = 0.0;
    double ascensionDroiteDeg = 0.0;  // Sun: as computed, in (−90, 270); others [0, 360)
    // Sun only: the ground point, degrees: LatSoleil = declination,
    // LonSoleil = GHA, or GHA − 360 above 180 (West positive, (−180, 180]).
    float LatSoleil = 0.0f;
    float LonSoleil = 0.0f;
};

// PosSoleil: the Sun by the low-precision theory (sun/Soleil.h).
PositionDirecte PosSoleil(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg);

// PosLune: the Moon seen from the place (topocentric).
PositionDirecte PosLune(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg);

// PosEtoile: the named star at its place of date (CatalogueEtoiles::
// PlaceDuJour), the place the sight reduction and the sky view use. Nothing
// when no star is chosen (empty or unknown name).
std::optional<PositionDirecte> PosEtoile(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                         const CatalogueEtoiles& catalogue, const QString& nomEtoile);

// PosPlanete: the planet of list index 0 Venus, 1 Mars, 2 Jupiter,
// 3 Saturne (apparent place of date). Nothing for no planet (index outside
// 0 to 3) or a place that cannot be computed.
std::optional<PositionDirecte> PosPlanete(const Horloge& horloge, float latitudeDeg, float longitudeOuestDeg,
                                          int indexPlanete, const SourceHelio& source = SourceHelioSeries());

// The body a tick of the main window's timer shows while the position panel
// is visible: the routine of the chosen body type. Nothing when no star or
// planet is chosen (the dials and caption stay as they are).
struct AstreDirect {
    TypeAstre type = TypeAstre::Soleil;
    QString etoile;          // the star chosen in its list (its name)
    int indexPlanete = -1;   // the planet list's index
};
std::optional<PositionDirecte> PositionAstreChoisi(const Horloge& horloge, float latitudeDeg,
                                                   float longitudeOuestDeg, const AstreDirect& astre,
                                                   const CatalogueEtoiles& catalogue);

// The caption of the position panel: for the Sun, MSG(20), "N " or "S ",
// the degrees and minutes of LatSoleil, three blanks, " W " or " E ", those
// of LonSoleil ("00" pictures joined by ".", no carry: 59.5 minutes show as
// 60); for the Moon MSG(30); for a star or a planet its name.
QString LegendePosition(const PositionDirecte& position, const TableMessages& msg);

// The main window's title: the local date with the picture
// "  dddd   d   mmmm   yyyy  " in the table's language (the interface
// language, not the system locale's), MSG(7), the local
// time " hh:mm:ss ", "   ~~~   ", the UTC time, "   GMT ", "   ~~~   ",
// MSG(8) and the name of the current sight.
QString TitreFenetre(const QDateTime& heureLocale, const QString& HeureGMT, const TableMessages& msg,
                     const QString& NomCourant);

// One tick of the main window's timer (every 1,400 ms): the title from the
// clock, and the live position of the chosen body while the position panel
// is shown (none while it is hidden).
struct TicPosition {
    QString titre;
    std::optional<PositionDirecte> position;
};
TicPosition Timer1_Timer(const Horloge& horloge, const TableMessages& msg, const CatalogueEtoiles& catalogue,
                         bool panneauVisible, const AstreDirect& astre, float latitudeDeg,
                         float longitudeOuestDeg, const QString& NomCourant);

} // namespace pelmora
