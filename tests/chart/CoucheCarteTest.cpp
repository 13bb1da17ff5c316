// Reading the map layer files: the line layout, the line limit, and the
// layer files shipped in the program folder.
#include "chart/CoucheCarte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelmora;

namespace {

QString ecritFichier(const QTemporaryDir& dossier, const QString& nom, const QByteArray& contenu)
{
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    return chemin;
}

QByteArray lignesPoints(int nombre)
{
    QByteArray contenu;
    for (int i = 0; i < nombre; ++i)
        contenu += "0.500000 0.300000\r\n";
    return contenu;
}

} // namespace

// Each row: a line as a layer file may hold it and the point it gives,
// following the layer layout (X before the first blank, Y after it, plain
// reading with "." as the only decimal point).
TEST(CoucheCarte, LigneLueSelonLaDisposition)
{
    struct Cas {
        const char* source;
        const char* ligne;
        float x, y;
    } cas[] = {
        {"a point: X then Y after one blank", "0.512345 0.618034", 0.512345f, 0.618034f},
        {"pen-up line written by the converter", "2.000000 0.000000", 2.0f, 0.0f},
        {"pen-up line as short as it may be", "2 0", 2.0f, 0.0f},
        {"no blank: X is 0, Y is the whole line", "0.25", 0.0f, 0.25f},
        {"empty line: the end marker (0, 0)", "", 0.0f, 0.0f},
        {"no number: 0", "abc def", 0.0f, 0.0f},
        {"comma is no decimal point: read stops at it", "0,5 0,25", 0.0f, 0.0f},
        {"Y stops at the first other character", "0.5 0.3 suite", 0.5f, 0.3f},
        {"Greenwich on the equator: X 0.5, Y 90 / (180 sqrt 2)", "0.5 0.353553", 0.5f, 0.353553f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const PointNormalise p = LitLigneCouche(QString::fromLatin1(c.ligne));
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

// The normalisation X = (lon E + 180) / 360, Y = (lat + 90) / (180 sqrt 2)
// read back: the corners and Greenwich on the equator.
TEST(CoucheCarte, PositionDUnPointNormalise)
{
    const double r2 = std::sqrt(2.0);
    struct Cas {
        const char* source;
        PointNormalise point;
        double latitudeDeg, longitudeEstDeg;
    } cas[] = {
        {"180 W, South Pole", {0.0f, 0.0f}, -90.0, -180.0},
        {"180 E, North Pole", {1.0f, static_cast<float>(1.0 / r2)}, 90.0, 180.0},
        {"Greenwich, equator", {0.5f, static_cast<float>(0.5 / r2)}, 0.0, 0.0},
        {"90 E, 45 N", {0.75f, static_cast<float>(0.75 / r2)}, 45.0, 90.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(latitudeCoucheDeg(c.point), c.latitudeDeg, 1e-5);
        EXPECT_NEAR(longitudeEstCoucheDeg(c.point), c.longitudeEstDeg, 1e-5);
    }
}

// The reader within its limits: what a damaged, foreign or huge file gives,
// each with the state the drawing reports (message 3 and the file name for
// any state but Lu), and nothing lost of a readable file beyond the line
// that was cut or could not be read.
TEST(CoucheCarte, FichierLuDansSesLimites)
{
    QTemporaryDir dossier;
    const QByteArray longue = "0.500000 0.3" + QByteArray(300, '0');
    const QByteArray horsSimple = "0.5 " + QByteArray(50, '9');
    struct Cas {
        const char* source;
        QByteArray contenu;
        EtatLecture etat;
        std::size_t points;
        qsizetype raccourcies, illisibles;
    } cas[] = {
        {"60,001 lines: the whole file", lignesPoints(60001), EtatLecture::Lu, 60001, 0, 0},
        {"60,002 lines: beyond the limit, nothing kept", lignesPoints(60002), EtatLecture::TropLong, 0, 0, 0},
        {"over 16 MiB in two lines: beyond the limit, nothing kept",
         "0.1 0.2\r\n" + QByteArray(16 * 1024 * 1024, '0'), EtatLecture::TropLong, 0, 0, 0},
        {"empty file", QByteArray(), EtatLecture::Vide, 0, 0, 0},
        {"blanks and line ends only", " \r\n\t\r\n\r\n", EtatLecture::Vide, 0, 0, 0},
        {"binary: control bytes among the digits", QByteArray("0.1 0.2\r\n\x00\x01\x02\xff", 13),
         EtatLecture::Binaire, 0, 0, 0},
        {"a line of 312 characters: cut to 256, its point kept", "0.1 0.2\r\n" + longue + "\r\n0.7 0.2\r\n",
         EtatLecture::Lu, 3, 1, 0},
        {"a number beyond single precision: a pen-up", "0.1 0.2\r\n" + horsSimple + "\r\n0.7 0.2\r\n",
         EtatLecture::Lu, 3, 0, 1},
        {"Ctrl-Z closing an old text file: text", "0.1 0.2\r\n\x1a", EtatLecture::Lu, 2, 0, 0},
        {"LF line ends and an unended last line", "0.1 0.2\n0.3 0.4", EtatLecture::Lu, 2, 0, 0},
        {"an empty line counts as a line", "0.1 0.2\r\n\r\n0.3 0.4\r\n", EtatLecture::Lu, 3, 0, 0},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const CoucheCarte couche =
            LitCoucheCarte(ecritFichier(dossier, QStringLiteral("c%1.Asc").arg(n++), c.contenu));
        EXPECT_EQ(couche.etat, c.etat);
        ASSERT_EQ(couche.points.size(), c.points);
        EXPECT_EQ(couche.coupes.lignesRaccourcies, c.raccourcies);
        EXPECT_EQ(couche.coupes.lignesIllisibles, c.illisibles);
        EXPECT_FALSE(couche.coupes.finLaissee);
        for (const PointNormalise& p : couche.points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    // Nothing lost around the line cut and the line not read.
    const CoucheCarte coupee = LitCoucheCarte(dossier.filePath(QStringLiteral("c6.Asc")));
    const CoucheCarte illisible = LitCoucheCarte(dossier.filePath(QStringLiteral("c7.Asc")));
    for (const CoucheCarte* couche : {&coupee, &illisible}) {
        EXPECT_FLOAT_EQ(couche->points[0].y, 0.2f);
        EXPECT_FLOAT_EQ(couche->points[2].x, 0.7f);
    }
    EXPECT_FLOAT_EQ(coupee.points[1].x, 0.5f);
    EXPECT_FLOAT_EQ(coupee.points[1].y, 0.3f);
    EXPECT_FLOAT_EQ(illisible.points[1].x, PointLeve.x);
    EXPECT_EQ(LitCoucheCarte(dossier.filePath(QStringLiteral("Absent.Asc"))).etat, EtatLecture::Absent);
}

// The layer files shipped in data/, read back with the program's reader:
// within the line limit, no X of 0 (which would end the layer or drop a
// segment), pen-ups only between outlines, every point on the globe, and no
// segment that is no coast: none along the 180th meridian, none along the
// South Pole (where Natural Earth closes Antarctica).
TEST(CoucheCarte, FichiersLivresRelus)
{
    const double yMax = 1.0 / std::sqrt(2.0);
    for (const char* nom : {"Contours.Asc", "Totale.asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc"}) {
        SCOPED_TRACE(nom);
        const CoucheCarte couche =
            LitCoucheCarte(QStringLiteral(PELMORA_SOURCE_DIR "/data/") + QLatin1String(nom));
        ASSERT_EQ(couche.etat, EtatLecture::Lu);
        ASSERT_GT(couche.points.size(), 1000u);
        EXPECT_LE(couche.points.size(), static_cast<std::size_t>(LignesCoucheMax));
        int zeros = 0, leveesMalPlacees = 0, horsGlobe = 0, horsCote = 0;
        for (std::size_t i = 0; i < couche.points.size(); ++i) {
            const PointNormalise p = couche.points[i];
            if (p.x == 0.0f)
                ++zeros;
            if (p.x > 1.0f) {
                if (i == 0 || i + 1 == couche.points.size() || couche.points[i - 1].x > 1.0f)
                    ++leveesMalPlacees;
            } else if (p.y < 0.0f || p.y > yMax + 1e-6) {
                ++horsGlobe;
            } else if (i + 1 < couche.points.size() && couche.points[i + 1].x <= 1.0f) {
                const PointNormalise q = couche.points[i + 1];
                const bool meridien = (p.x >= 0.999999f || p.x <= 0.000001f) && q.x == p.x;
                const bool pole = latitudeCoucheDeg(p) < -89.99 && latitudeCoucheDeg(q) < -89.99;
                if (meridien || pole)
                    ++horsCote;
            }
        }
        EXPECT_EQ(zeros, 0);
        EXPECT_EQ(leveesMalPlacees, 0);
        EXPECT_EQ(horsGlobe, 0);
        EXPECT_EQ(horsCote, 0);
    }
}
