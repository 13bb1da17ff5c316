// The map drawn in batches paints the very pixels of the map drawn line by
// line, as it was drawn before: the shipped layers, cities and places on a
// full-screen chart, in the world view and on sheets, with every pen.
#include "chart/CadreCarte.h"
#include "chart/OuvreCartes.h"
#include "chart/SurfaceImage.h"
#include "lang/TableMessages.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// The picture surface as it painted a layer before the batches: the pen set
// and the painter called for each segment.
class SurfaceImageLigneParLigne final : public SurfaceImage {
public:
    using SurfaceImage::SurfaceImage;

protected:
    void peintTraits(const LotTraits& lot, Couleur couleur) override { Surface::peintTraits(lot, couleur); }
};

// The shipped map files, and a few places.
class DossierLivre {
public:
    DossierLivre()
    {
        const QString source = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        for (const char* nom : {"Contours.Asc", "Totale.asc", "Iles.Asc", "Rivieres.Asc", "Lacs.Asc", "Villes.txt"})
            QFile::copy(source + QLatin1String(nom), dossier_.filePath(QLatin1String(nom)));
        QFile places(dossier_.filePath(QStringLiteral("Utilisateur.txt")));
        if (places.open(QIODevice::WriteOnly))
            places.write("+50.05 -000.05 30 Mouillage\r\n+45.00 +030.00 300 Point Atlantique\r\n");
    }
    QString racine() const { return dossier_.path(); }

private:
    QTemporaryDir dossier_;
};

struct Dessin {
    QImage image;
    int segments = 0;
};

template <class S>
Dessin dessine(const QString& dossier, bool monde, float latDeg, float lonOuestDeg, int zoom, int largeurTrait,
               StyleTrait style, bool carteGlobale)
{
    S surface(QSize(1920, 1080));
    surface.largeurTrait(largeurTrait);
    surface.styleTrait(style);
    CadreCarte cadre;
    cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
    cadre.zoomMilles = zoom;
    if (monde) {
        cadre.metSansCarte();
    } else {
        cadre.latCentreDeg = latDeg;
        cadre.lonCentreDeg = lonOuestDeg;
        cadre.echellesFeuille(surface.hauteurTwips(), latDeg);
    }
    MessagesScriptes boites;
    TableMessages messages;
    HorlogeFigee horloge;
    OuvreCartes cartes({dossier, cadre, surface, boites, messages, horloge});
    OptionsCarte options;
    if (carteGlobale)
        OpCarte_Click(options, 0);
    cartes.trace(options);
    EXPECT_TRUE(boites.affichages.isEmpty());
    return {surface.image(), cartes.segmentsTraces()};
}

int pixelsDifferents(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(CoucheDessinPixels, MemesPixelsQueLigneParLigne)
{
    DossierLivre dossier;
    // Segments: as counted with the drawing before the batches, on the
    // shipped layers (every layer but the world map; the world map alone).
    struct Vue {
        const char* source;
        bool monde;
        float latDeg, lonOuestDeg;
        int zoom;
        int segments, segmentsGlobale;
    } vues[] = {
        {"world view", true, 0, 0, 200, 221096, 52712},
        {"Channel at Zoom 200", false, 50.0f, 1.0f, 200, 916, 257},
        {"North Atlantic at Zoom 2000", false, 45.0f, 30.0f, 2000, 17118, 4950},
    };
    struct Stylo {
        int largeur;
        StyleTrait style;
    } stylos[] = {{1, StyleTrait::Plein}, {1, StyleTrait::Tirets}, {1, StyleTrait::Pointilles},
                  {1, StyleTrait::TiretPoint}, {2, StyleTrait::Plein}};
    for (const Vue& v : vues) {
        for (const Stylo& s : stylos) {
            // The world map alone: with the plain pen.
            for (bool globale : {false, true}) {
                if (globale && (s.largeur != 1 || s.style != StyleTrait::Plein))
                    continue;
                SCOPED_TRACE(testing::Message() << v.source << ", pen " << s.largeur << " style "
                                                << static_cast<int>(s.style) << (globale ? ", world map" : ""));
                const Dessin lots = dessine<SurfaceImage>(dossier.racine(), v.monde, v.latDeg, v.lonOuestDeg,
                                                          v.zoom, s.largeur, s.style, globale);
                const Dessin lignes = dessine<SurfaceImageLigneParLigne>(
                    dossier.racine(), v.monde, v.latDeg, v.lonOuestDeg, v.zoom, s.largeur, s.style, globale);
                EXPECT_EQ(lots.segments, globale ? v.segmentsGlobale : v.segments);
                ASSERT_EQ(lots.image.size(), lignes.image.size());
                EXPECT_TRUE(lots.image == lignes.image)
                    << pixelsDifferents(lots.image, lignes.image) << " pixels differ";
            }
        }
    }
}
