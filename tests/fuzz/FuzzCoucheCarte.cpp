// The map layer reader on any bytes, and the drawing of what it reads: no
// crash, no undefined behaviour, and the reader's promises kept (at most its
// lines, one point a line, every coordinate finite, a damaged file said so);
// no segment drawn beyond the chart's margin.
#include "LimitesFuzz.h"

#include "chart/CadreCarte.h"
#include "chart/CoucheCarte.h"
#include "chart/CoucheDessin.h"
#include "chart/SurfaceEnregistreuse.h"

using namespace pelmora;
using namespace pelmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const EntreeFuzz entree = entreeFuzz(data, size, LimitesCouche);
    const ContenuTexte texte = contenuLimite(entree.fichier, entree.limites.octetsMax);
    const CoucheCarte couche = LitCoucheCarte(texte, entree.limites);

    exige(texte.etat != EtatLecture::Binaire || couche.etat == EtatLecture::Binaire);
    exige(couche.etat != EtatLecture::Absent && couche.etat != EtatLecture::Illisible);
    if (couche.etat != EtatLecture::Lu) {
        exige(couche.points.empty());
        return 0;
    }
    exige(couche.points.size() <= static_cast<std::size_t>(entree.limites.lignesMax));
    exige(static_cast<qsizetype>(couche.points.size()) == nombreDeLignes(texte.octets));
    exigeCoupes(texte, couche.coupes, entree.limites);
    exige(!couche.coupes.finLaissee);
    for (const PointNormalise& p : couche.points) {
        exigeFini(p.x);
        exigeFini(p.y);
    }

    // Drawn on a sheet at Zoom 200 and in the world view.
    SurfaceEnregistreuse surface(15000, 10000);
    for (const bool monde : {false, true}) {
        CadreCarte cadre;
        cadre.centreSurImage(surface.largeurTwips(), surface.hauteurTwips());
        cadre.zoomMilles = 200;
        if (monde) {
            cadre.metSansCarte();
            echellesVueMonde(cadre, surface.hauteurTwips());
        } else {
            cadre.latCentreDeg = 45.0f;
            cadre.lonCentreDeg = 5.0f;
            cadre.echellesFeuille(surface.hauteurTwips(), 45.0);
        }
        surface.oublie();
        const int segments = Affiche(couche.points, CouleurNoire, cadre, surface);
        exige(segments >= 0 && static_cast<std::size_t>(segments) <= couche.points.size());
        exige(surface.lignes(CouleurNoire).size() == static_cast<std::size_t>(segments));
        // The margin as the drawing reckons it.
        const double e = static_cast<double>(cadre.echelleYTwipsParMin) * 60.0 * 180.0 / surface.hauteurTwips();
        const double marge = 100.0 * e;
        for (const Trace& t : surface.lignes(CouleurNoire)) {
            for (const double x : {t.x1Twips, t.x2Twips})
                exige(x >= -marge && x <= surface.largeurTwips() + marge);
            for (const double y : {t.y1Twips, t.y2Twips})
                exige(y >= -marge && y <= surface.hauteurTwips() + marge);
        }
    }
    return 0;
}
