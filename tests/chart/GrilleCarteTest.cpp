// The sheet's grid: fine spacing and darker lines in each band, degree line
// widths and steps, minute labels, labels across 180° and past the pole,
// sheets at 60°N and 89°N and a bounded grid at the pole, axis captions.
#include "chart/GrilleCarte.h"

#include "OutilsTest.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr double W = 15000, H = 9000;

ChampsPositionEstimee champs(const char* dLat, const char* mLat, bool nord, const char* dLon,
                             const char* mLon, bool est)
{
    return {QString::fromLatin1(dLat), QString::fromLatin1(mLat), nord, QString::fromLatin1(dLon),
            QString::fromLatin1(mLon), est};
}

CadreCarte cadre(int zoom, double latDeg)
{
    CadreCarte c;
    c.zoomMilles = zoom;
    c.centreSurImage(W, H);
    c.echellesFeuille(H, latDeg);
    return c;
}

bool estMeridien(const Trace& t)
{
    return t.genre == GenreTrace::Ligne && t.x1Twips == t.x2Twips
        && std::fabs(t.y1Twips - H / 1.1) < 1e-9 && std::fabs(t.y2Twips - H / 14.4) < 1e-9;
}

class Grille : public test::LocaleFrancaise {
protected:
    SurfaceEnregistreuse surface{W, H};

    void trace(int zoom, double latDeg, const ChampsPositionEstimee& position)
    {
        surface.oublie();
        cadre_ = cadre(zoom, latDeg);
        TraceGrille(surface, cadre_, position, CouleurGrilleDepart);
    }
    std::vector<Trace> meridiensFins(Couleur couleur) const
    {
        std::vector<Trace> choisis;
        for (const Trace& t : surface.lignes(couleur))
            if (estMeridien(t))
                choisis.push_back(t);
        return choisis;
    }
    std::vector<QString> textes(Couleur couleur) const
    {
        std::vector<QString> choisis;
        for (const Trace& t : test::textesDeCouleur(surface, couleur))
            choisis.push_back(t.texte);
        return choisis;
    }
    CadreCarte cadre_;
};

TEST_F(Grille, PasDuQuadrillageEtLignesFonceesParBande)
{
    struct Cas {
        int zoom, pas, fonces;
    } cas[] = {
        // 161 fine meridians (i = -80 .. 80); darker every 5th at 1', every
        // 2nd at 5', only i = 0 from 10' up.
        {29, 1, 33}, {30, 5, 81}, {89, 5, 81}, {90, 10, 1}, {299, 10, 1},
        {300, 30, 1}, {999, 30, 1}, {1000, 60, 1}, {3000, 60, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "Zoom " << c.zoom);
        EXPECT_EQ(pasGrilleMin(c.zoom), c.pas);
        trace(c.zoom, 45.0, champs("45", "20", true, "10", "15", false));
        auto fonces = meridiensFins(CouleurGrilleFonce);
        auto clairs = meridiensFins(CouleurGrilleDepart);
        EXPECT_EQ(fonces.size(), static_cast<size_t>(c.fonces));
        EXPECT_EQ(fonces.size() + clairs.size(), 161u);
        std::vector<double> xs;
        for (const auto& t : fonces)
            xs.push_back(t.x1Twips);
        for (const auto& t : clairs)
            xs.push_back(t.x1Twips);
        std::sort(xs.begin(), xs.end());
        const double espacement = c.pas * cadre_.echelleXTwipsParMin;
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i] - xs[i - 1], espacement, 1e-3);
        // The i = 0 meridian is the whole degree just east of 10°15' W.
        EXPECT_NEAR(fonces[fonces.size() / 2].x1Twips, W / 2 + 15 * cadre_.echelleXTwipsParMin, 1e-3);
    }
}

TEST_F(Grille, LignesDeDegresLargeursEtPas)
{
    struct Cas {
        int zoom, largeur, pasDeg;
    } cas[] = {{200, 2, 1}, {799, 2, 1}, {800, 1, 1}, {900, 1, 1}, {901, 1, 5}, {3000, 1, 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "Zoom " << c.zoom);
        trace(c.zoom, 43.0, champs("43", "20", true, "7", "10", true));
        const auto noires = surface.lignes(CouleurNoire);
        ASSERT_FALSE(noires.empty());
        for (const Trace& t : noires)
            EXPECT_EQ(t.largeurPixels, c.largeur);
        // Longitude degree labels on multiples of the step.
        for (const QString& texte : textes(CouleurRouge)) {
            const int valeur = texte.chopped(1).toInt();
            EXPECT_EQ(valeur % c.pasDeg, 0) << texte.toStdString();
        }
        for (const QString& texte : textes(CouleurBleue)) {
            const int valeur = texte.chopped(1).toInt();
            EXPECT_EQ(valeur % c.pasDeg, 0) << texte.toStdString();
        }
        EXPECT_EQ(surface.largeurTrait(), 1);
    }
}

TEST_F(Grille, EtiquettesDesMinutesJusquAuZoom250)
{
    trace(250, 45.0, champs("45", "20", true, "10", "15", false));
    const auto grises = textes(CouleurMinutes);
    EXPECT_FALSE(grises.empty());
    for (const QString& t : grises)
        EXPECT_TRUE(t == " 10 " || t == " 20 " || t == " 30 " || t == " 40 " || t == " 50 ")
            << t.toStdString();
    trace(251, 45.0, champs("45", "20", true, "10", "15", false));
    EXPECT_TRUE(textes(CouleurMinutes).empty());
}

// Where the minutes of longitude are counted from: the first label (i = 1,
// "10" or, from the 180° meridian, "50") lies one 10' step from the origin,
// less the 160-twip offset that centres it on the meridian.
TEST_F(Grille, OrigineDesMinutesDeLongitude)
{
    struct Cas {
        const char* origine;
        const char* dLon;
        const char* mLon;
        bool est;
        double minutesDepuisCentre;   // origin's offset from the centre, minutes (East +)
        double sens;                  // the first label is on this side
        const char* premier;
    } cas[] = {
        {"10°59'E counts from Greenwich", "10", "59", true, -659, -1, " 10 "},
        {"11°00'E counts from 9°E", "11", "0", true, -120, +1, " 10 "},
        {"100°30'W counts westward from 98°W", "100", "30", false, 150, -1, " 10 "},
        {"170°00'W counts from 180°", "170", "0", false, -600, -1, " 50 "},
        {"170°30'W counts from 180°", "170", "30", false, -570, -1, " 50 "},
        {"179°50'E counts from 180°", "179", "50", true, 10, -1, " 50 "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.origine);
        trace(200, 0.0, champs("0", "30", true, c.dLon, c.mLon, c.est));
        const auto grises = test::textesDeCouleur(surface, CouleurMinutes);
        ASSERT_FALSE(grises.empty());
        const double EX = cadre_.echelleXTwipsParMin;
        const double x0 = W / 2 + c.minutesDepuisCentre * EX - 160;
        EXPECT_NEAR(grises[0].x1Twips, x0 + c.sens * 10 * EX, 1e-3);
        EXPECT_EQ(grises[0].texte, QString::fromLatin1(c.premier));
        EXPECT_NEAR(grises[0].y1Twips, H / 15.8, 1e-9);
    }
}

// Every latitude minute label stands a whole number i of 10' steps from its
// origin (less the 170-twip offset), toward the pole (or both ways from the
// equator), reads (i mod 6) x 10, and none is printed above 500 twips.
TEST_F(Grille, OrigineDesMinutesDeLatitude)
{
    struct Cas {
        const char* origine;
        const char* dLat;
        const char* mLat;
        bool nord;
        int zoom;
        double minutesSousCentre;   // the origin lies this many minutes below the centre
        int sens;                   // -1 up, +1 down, 0 both
    } cas[] = {
        {"5°59'N counts from the equator", "5", "59", true, 200, 359, 0},
        {"0°30'S counts from the equator", "0", "30", false, 200, -30, 0},
        {"6°00'N counts from 4°N", "6", "0", true, 200, 120, -1},
        {"45°20'N counts from 43°N", "45", "20", true, 200, 140, -1},
        {"45°20'S counts from 43°S", "45", "20", false, 100, -140, +1},
        {"86°N has none", "86", "0", true, 200, 0, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.origine);
        trace(c.zoom, 0.0, champs(c.dLat, c.mLat, c.nord, "10", "0", false));
        std::vector<Trace> gauche;
        for (const Trace& t : test::textesDeCouleur(surface, CouleurMinutes))
            if (t.x1Twips == 800)
                gauche.push_back(t);
        if (c.sens == 2) {
            EXPECT_TRUE(gauche.empty());
            continue;
        }
        ASSERT_FALSE(gauche.empty());
        const double EY = cadre_.echelleYTwipsParMin;
        const double y0 = H / 2 + c.minutesSousCentre * EY;
        for (const Trace& t : gauche) {
            const double pas = (t.y1Twips + 170 - y0) / (10 * EY);
            const long i = std::lround(std::fabs(pas));
            EXPECT_NEAR(std::fabs(pas), static_cast<double>(i), 1e-6);
            if (c.sens != 0)
                EXPECT_EQ(pas > 0 ? 1 : -1, c.sens);
            EXPECT_NE(i % 6, 0);
            EXPECT_EQ(t.texte, QStringLiteral(" %1 ").arg((i % 6) * 10));
            EXPECT_GE(t.y1Twips, 500);
        }
    }
}

TEST_F(Grille, EtiquettesDeDegresAuDelaDe180EtDuPole)
{
    // 179°30' W: the meridians east of it read 180 then 179 (181 wraps).
    trace(200, 0.0, champs("0", "30", true, "179", "30", false));
    const auto rouges = textes(CouleurRouge);
    EXPECT_NE(std::find(rouges.begin(), rouges.end(), QString::fromUtf8("180°")), rouges.end());
    EXPECT_EQ(std::count(rouges.begin(), rouges.end(), QString::fromUtf8("179°")), 2);
    for (const QString& t : rouges)
        EXPECT_LE(t.chopped(1).toInt(), 180);

    // 89°20' N: the parallel beyond the pole reads 89.
    trace(500, 89.3, champs("89", "20", true, "10", "0", false));
    const auto bleues = textes(CouleurBleue);
    EXPECT_NE(std::find(bleues.begin(), bleues.end(), QString::fromUtf8("90°")), bleues.end());
    EXPECT_EQ(std::count(bleues.begin(), bleues.end(), QString::fromUtf8("89°")), 2);
    for (const QString& t : bleues)
        EXPECT_LE(t.chopped(1).toInt(), 90);
}

TEST_F(Grille, FeuillesA60NEtPresDuPole)
{
    struct Cas {
        const char* feuille;
        int zoom;
        double latDeg;
        const char* dLat;
        size_t meridiensMax;
    } cas[] = {
        // At 60°N a minute of longitude is half a mile: twice as many
        // meridians across the same width as on the equator.
        {"60°N, Zoom 200", 200, 60.0, "60", 31},
        {"89°N, Zoom 200", 200, 89.0, "89", 361},
        {"89°N, Zoom 3000", 3000, 89.0, "89", 361},
        {"90°N: the longitude scale vanishes", 3000, 90.0, "90", 361},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.feuille);
        trace(c.zoom, c.latDeg, champs(c.dLat, "0", true, "0", "0", true));
        size_t meridiensDegres = 0;
        for (const Trace& t : surface.lignes(CouleurNoire))
            if (estMeridien(t))
                ++meridiensDegres;
        EXPECT_LE(meridiensDegres, c.meridiensMax);
        EXPECT_GE(meridiensDegres, 1u);
        EXPECT_LT(surface.traces().size(), 5000u);
    }
    // 60°N, Zoom 200: W / (60 EchelleX) / 2 = 15000 / (60 x 22.5) / 2 = 5.6 -> 6.
    trace(200, 60.0, champs("60", "0", true, "0", "0", true));
    size_t n = 0;
    for (const Trace& t : surface.lignes(CouleurNoire))
        n += estMeridien(t) ? 1 : 0;
    EXPECT_EQ(n, 13u);
}

// A close sheet at an odd latitude still shows the whole-degree parallels
// around the position with their labels: 33°50'S at Zoom 50 spans 33°25' to
// 34°15'S, so 34°S lies 10' below the centre.
TEST_F(Grille, UneFeuilleRapprocheeGardeSesParalleles)
{
    struct Cas {
        const char* feuille;
        int zoom;
        const char* dLat;
        const char* mLat;
        bool nord;
        const char* label;
        double minutesSousCentre;
    } cas[] = {
        {"33°50'S, Zoom 50", 50, "33", "50", false, "34°", 10},
        {"33°58'S, Zoom 8", 8, "33", "58", false, "34°", 2},
        {"45°05'N, Zoom 20", 20, "45", "5", true, "45°", 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.feuille);
        trace(c.zoom, 0.0, champs(c.dLat, c.mLat, c.nord, "151", "15", true));
        bool trouve = false;
        for (const Trace& t : test::textesDeCouleur(surface, CouleurBleue))
            trouve = trouve
                || (t.texte == QString::fromUtf8(c.label)
                    && std::fabs(t.y1Twips + 100 - (H / 2 + c.minutesSousCentre * cadre_.echelleYTwipsParMin)) < 1e-3);
        EXPECT_TRUE(trouve);
    }
}

TEST_F(Grille, CaptionsDesAxes)
{
    const CaptionsAxes nordEst = captionsAxes(champs("1", "0", true, "1", "0", true));
    EXPECT_EQ(nordEst.longitude, QStringLiteral("L O N G I T U D E   E S T"));
    EXPECT_EQ(nordEst.latitude, QStringLiteral("L\r\nA\r\nT\r\nI\r\nT\r\nU\r\nD\r\nE\r\n \r\nN\r\nO\r\nR\r\nD\r\n"));
    const CaptionsAxes sudOuest = captionsAxes(champs("1", "0", false, "1", "0", false));
    EXPECT_EQ(sudOuest.longitude, QStringLiteral("L O N G I T U D E   O U E S T"));
    EXPECT_EQ(sudOuest.latitude, QStringLiteral("L\r\nA\r\nT\r\nI\r\nT\r\nU\r\nD\r\nE\r\n \r\nS\r\nU\r\nD"));
}

} // namespace
} // namespace pelmora
