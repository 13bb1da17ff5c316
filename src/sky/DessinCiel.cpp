// CarteCiel: drawing the map, and what lies under a point of it.
#include "sky/CarteCiel.h"

#include "sky/EchelleCiel.h"
#include "sky/FiguresConstellations.h"

namespace pelmora {

namespace {

void dessineLegende(Surface& surface, const LegendeCiel& legende)
{
    if (legende.fond)
        surface.rectanglePlein(legende.boite.gaucheTwips, legende.boite.hautTwips, legende.boite.largeurTwips,
                               legende.boite.hauteurTwips, *legende.fond);
    surface.taillePolice(legende.taillePoints);
    surface.gras(legende.grasse);
    surface.couleurTexte(legende.couleur);
    surface.placePosition(legende.boite.gaucheTwips, legende.boite.hautTwips);
    surface.imprime(legende.texte);
}

void dessineImage(Surface& surface, const ImageCiel& image)
{
    if (!image.image.isNull())
        surface.afficheImage(image.boite.gaucheTwips, image.boite.hautTwips, image.boite.largeurTwips,
                      image.boite.hauteurTwips, image.image);
}

} // namespace

void CarteCiel::Dessine(Surface& Picture1) const
{
    Picture1.couleurFond(couleurCiel_);
    Picture1.efface();
    Picture1.largeurTrait(1);
    Picture1.styleTrait(StyleTrait::Plein);
    FiguresConstellations figures([this](int index) { return etoiles_[index].centre; });
    figures.TraceConstellations(Picture1);
    TraceEchelleCiel(Picture1, cadre_);

    // The pictures and controls over the picture's drawing.
    dessineImage(Picture1, SOL_);
    dessineImage(Picture1, Lune_);
    for (const PlaneteCiel& p : planetes_) {
        Picture1.ellipsePleine(p.marqueur.gaucheTwips, p.marqueur.hautTwips, p.marqueur.largeurTwips,
                               p.marqueur.hauteurTwips, p.couleur, CouleurNoire);
        dessineLegende(Picture1, p.legende);
    }
    for (int i = 1; i <= NombreEtoiles; ++i) {
        const EtoileCiel& e = etoiles_[i];
        Picture1.ellipsePleine(e.centre.xTwips - e.tailleTwips / 2, e.centre.yTwips - e.tailleTwips / 2,
                               e.tailleTwips, e.tailleTwips, e.couleur, CouleurNoire);
        if (i != legendeDevant_)
            dessineLegende(Picture1, e.legende);
    }
    if (legendeDevant_ > 0)
        dessineLegende(Picture1, etoiles_[legendeDevant_].legende);
}

CibleCiel CarteCiel::cibleEn(double xTwips, double yTwips) const
{
    using Genre = CibleCiel::Genre;
    if (legendeDevant_ > 0 && etoiles_[legendeDevant_].legende.boite.contient(xTwips, yTwips))
        return {Genre::Etoile, legendeDevant_};
    for (int i = NombreEtoiles; i >= 1; --i)
        if (etoiles_[i].legende.boite.contient(xTwips, yTwips))
            return {Genre::Etoile, i};
    for (int i = NombrePlanetesCiel - 1; i >= 0; --i)
        if (planetes_[i].legende.boite.contient(xTwips, yTwips))
            return {Genre::Planete, i};
    if (!Lune_.image.isNull() && Lune_.boite.contient(xTwips, yTwips))
        return {Genre::Lune, 0};
    if (!SOL_.image.isNull() && SOL_.boite.contient(xTwips, yTwips))
        return {Genre::Soleil, 0};
    return {};
}

} // namespace pelmora
