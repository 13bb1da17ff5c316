// CarteCiel: the redraw's computations (AffCiel) and the stars' creation.
#include "sky/CarteCiel.h"

namespace pelmora {

namespace {

struct DessinPlanete {
    const char* cle;
    Couleur couleur;
    const char* legendeInitiale;
};
// Keys as the planet pipeline takes them, colours of marker and label, and
// the labels' captions before the first redraw.
constexpr DessinPlanete DessinsPlanetes[NombrePlanetesCiel] = {
    {"VENUS", 0xFFFF80, "0"},
    {"MARS", 0x0080FF, "XXXX1"},
    {"JUPITER", 0x80FFFF, "XXXX2"},
    {"SATURNE", 0x80C0FF, "XXXXXXX3"},
};

constexpr double LargeurMarqueurPlaneteTwips = 330;
constexpr double HauteurMarqueurPlaneteTwips = 315;
// Where the markers wait before the first redraw: the hidden template's place.
constexpr PointTwips PlaceModele{-2385 + TailleMarqueurTwips / 2, 6225 + TailleMarqueurTwips / 2};

// "VENUS" -> "Venus": the planet's name as the main window's planet list spells it.
QString nomPlanete(const QString& cle)
{
    return cle.left(1).toUpper() + cle.mid(1).toLower();
}

BoiteTwips boiteCentree(PointTwips centre, double largeur, double hauteur)
{
    return {centre.xTwips - largeur / 2, centre.yTwips - hauteur / 2, largeur, hauteur};
}

} // namespace

CarteCiel::CarteCiel(const SourceCiel& source) : source_(source)
{
    for (int i = 1; i <= NombreEtoiles; ++i) {
        EtoileCiel& e = etoiles_[i];
        e.nom = source_.NomEtoile(i);
        e.bayer = source_.Bayer(i);
        e.navigation = source_.EtoileNavigation(i);
        e.centre = PlaceModele;
        e.legende.texte = e.nom;
        e.legende.boite = {0, 15, 0, 0};
    }
    etoiles_[0].centre = PlaceModele;
    for (int i = 0; i < NombrePlanetesCiel; ++i) {
        PlaneteCiel& p = planetes_[i];
        p.cle = QString::fromLatin1(DessinsPlanetes[i].cle);
        p.couleur = DessinsPlanetes[i].couleur;
        p.marqueur = boiteCentree(PlaceModele, LargeurMarqueurPlaneteTwips, HauteurMarqueurPlaneteTwips);
        p.legende.texte = QString::fromLatin1(DessinsPlanetes[i].legendeInitiale);
        p.legende.taillePoints = TaillePolicePlanete;
        p.legende.grasse = true;
        p.legende.couleur = p.couleur;
        p.legende.boite = {PlaceModele.xTwips, PlaceModele.yTwips, 0, 0};
    }
    SOL_.boite = Lune_.boite = {PlaceModele.xTwips, PlaceModele.yTwips, 0, 0};
}

void CarteCiel::fixeImages(const QImage& soleil, const QImage& lune, double twipsParPixel)
{
    for (auto [image, cible] : {std::pair{&soleil, &SOL_}, std::pair{&lune, &Lune_}}) {
        const PointTwips centre = cible->boite.centre();
        cible->image = *image;
        cible->boite = boiteCentree(centre, image->width() * twipsParPixel, image->height() * twipsParPixel);
    }
}

PointTwips CarteCiel::projette(double azimutDeg, double hauteurDeg, double adDeg, double decDeg) const
{
    return cadre_.horizontale ? projetteHorizontal(cadre_, azimutDeg, hauteurDeg)
                              : projetteEquatorial(cadre_, adDeg, decDeg);
}

void CarteCiel::placeLegende(Surface& surface, LegendeCiel& legende, double xTwips, double hautTwips) const
{
    surface.taillePolice(legende.taillePoints);
    surface.gras(legende.grasse);
    const double largeur = surface.largeurTexteTwips(legende.texte);
    double gauche = xTwips - largeur / 2;
    if (gauche < 0)
        gauche = 0;
    if (gauche + largeur > cadre_.largeurTwips)
        gauche = cadre_.largeurTwips - largeur;
    legende.boite = {gauche, hautTwips, largeur, surface.hauteurTexteTwips()};
}

void CarteCiel::AffCiel(Surface& Picture1, const ReglageCiel& reglage, const Horloge& horloge,
                        const LieuEstime& lieu)
{
    const std::optional<QString> choix = choixListe_;
    cadre_ = {Picture1.largeurTwips(), Picture1.hauteurTwips(), reglage.defilement, reglage.horizontale};

    // The Sun, which gives the sky its colour, then the Moon.
    for (auto [cible, soleil] : {std::pair{&SOL_, true}, std::pair{&Lune_, false}}) {
        const PositionDirecte p = soleil ? source_.PosSoleil(horloge, lieu.latitudeDeg, lieu.longitudeOuestDeg)
                                         : source_.PosLune(horloge, lieu.latitudeDeg, lieu.longitudeOuestDeg);
        cible->azimutDeg = static_cast<float>(p.ZnDeg);
        cible->hauteurDeg = static_cast<float>(p.HcDeg);
        const PointTwips point = projette(cible->azimutDeg, cible->hauteurDeg, p.ascensionDroiteDeg, p.declinaisonDeg);
        cible->boite = boiteCentree(point, cible->boite.largeurTwips, cible->boite.hauteurTwips);
        if (soleil)
            couleurCiel_ = cible->hauteurDeg > 0 ? CouleurCielJour : CouleurCielNuit;
    }

    List1_.clear();
    const DateHeureTu instant = dateHeureHorloge(horloge);
    for (int i = 1; i <= NombreEtoiles; ++i)
        placeEtoile(Picture1, i, instant, lieu);
    for (int i = 0; i < NombrePlanetesCiel; ++i)
        placePlanete(Picture1, i, horloge, lieu);

    // The star chosen in the list is chosen again by its name.
    choixListe_.reset();
    if (choix && List1_.contains(*choix))
        List1_Click(*choix);
    Dessine(Picture1);
}

CarteCiel::VueAstre CarteCiel::vueDe(const PositionEquatoriale& place, const DateHeureTu& instant,
                                     const LieuEstime& lieu) const
{
    const PositionHorizontale h = source_.HauteurAzimut(instant, place.ascensionDroiteDeg, place.declinaisonDeg,
                                                        lieu.latitudeDeg, -double(lieu.longitudeOuestDeg));
    const auto hauteur = static_cast<float>(h.hauteurDeg);
    return {h.azimutDeg, hauteur, projette(h.azimutDeg, hauteur, place.ascensionDroiteDeg, place.declinaisonDeg)};
}

void CarteCiel::placeEtoile(Surface& surface, int index, const DateHeureTu& instant, const LieuEstime& lieu)
{
    EtoileCiel& e = etoiles_[index];
    const std::optional<PositionEquatoriale> place = source_.CoordEtoile(index, instant);
    if (!place)
        return;   // the star keeps its place of the last redraw
    const VueAstre vue = vueDe(*place, instant, lieu);
    e.azimutDeg = vue.azimutDeg;
    e.hauteurDeg = vue.hauteurDeg;
    e.centre = vue.point;
    const bool levee = e.hauteurDeg > 0;
    if (!e.nom.isEmpty() && (levee || !cadre_.horizontale))
        List1_.append(e.nom);

    const QString nom = e.nom.isEmpty() ? QStringLiteral("    ") : e.nom;
    const Couleur couleur = levee ? CouleurEtoileLevee : CouleurEtoileCouchee;
    e.legende.texte = levee ? nom : QStringLiteral("   ");
    e.couleur = couleur;
    e.tagMarqueur = couleur;
    if (e.navigation) {
        e.couleur = CouleurNavigation;
        e.tailleTwips = TailleMarqueurNavigationTwips;
        e.legende.grasse = true;
        e.legende.couleur = CouleurNavigation;
        e.tagLegende = CouleurNavigation;
        e.legende.taillePoints = TaillePoliceNavigation;
    }
    placeLegende(surface, e.legende, e.centre.xTwips, e.centre.yTwips + 100);
}

void CarteCiel::placePlanete(Surface& surface, int index, const Horloge& horloge, const LieuEstime& lieu)
{
    PlaneteCiel& p = planetes_[index];
    const std::optional<PositionDirecte> vue =
        source_.PosPlanete(horloge, lieu.latitudeDeg, lieu.longitudeOuestDeg, index);
    if (!vue)
        return;   // the planet stays where the last redraw put it
    p.azimutDeg = static_cast<float>(vue->ZnDeg);
    p.hauteurDeg = static_cast<float>(vue->HcDeg);
    const PointTwips point = projette(p.azimutDeg, p.hauteurDeg, vue->ascensionDroiteDeg, vue->declinaisonDeg);
    p.legende.texte = nomPlanete(p.cle);
    placeLegende(surface, p.legende, point.xTwips, point.yTwips + 200);
    p.marqueur = boiteCentree(point, p.marqueur.largeurTwips, p.marqueur.hauteurTwips);
}

} // namespace pelmora
