// SurfaceEnregistreuse: the chart surface that lists its drawing calls.
#include "chart/SurfaceEnregistreuse.h"

namespace pelmora {

SurfaceEnregistreuse::SurfaceEnregistreuse(double largeurTwips, double hauteurTwips,
                                           double largeurCaractereTwips, double hauteurLigneTwips)
    : largeurTwips_(largeurTwips), hauteurTwips_(hauteurTwips),
      largeurCaractereTwips_(largeurCaractereTwips), hauteurLigneTwips_(hauteurLigneTwips)
{
}

void SurfaceEnregistreuse::redimensionne(double largeurTwips, double hauteurTwips)
{
    largeurTwips_ = largeurTwips;
    hauteurTwips_ = hauteurTwips;
}

double SurfaceEnregistreuse::largeurTexteTwips(const QString& texte) const
{
    return largeurCaractereTwips_ * texte.size();
}

std::vector<Trace> SurfaceEnregistreuse::traces(GenreTrace genre) const
{
    std::vector<Trace> choisies;
    for (const Trace& trace : traces_)
        if (trace.genre == genre)
            choisies.push_back(trace);
    return choisies;
}

std::vector<Trace> SurfaceEnregistreuse::lignes(Couleur couleur) const
{
    std::vector<Trace> choisies;
    for (const Trace& trace : traces_)
        if (trace.genre == GenreTrace::Ligne && trace.couleur == couleur)
            choisies.push_back(trace);
    return choisies;
}

Trace SurfaceEnregistreuse::nouvelle(GenreTrace genre, Couleur couleur) const
{
    Trace trace;
    trace.genre = genre;
    trace.couleur = couleur;
    trace.largeurPixels = largeurTrait();
    trace.style = styleTrait();
    return trace;
}

void SurfaceEnregistreuse::peintEfface()
{
    traces_.push_back(nouvelle(GenreTrace::Efface, couleurFond()));
}

void SurfaceEnregistreuse::peintLigne(double x1Twips, double y1Twips, double x2Twips,
                                      double y2Twips, Couleur couleur)
{
    Trace trace = nouvelle(GenreTrace::Ligne, couleur);
    trace.x1Twips = x1Twips;
    trace.y1Twips = y1Twips;
    trace.x2Twips = x2Twips;
    trace.y2Twips = y2Twips;
    traces_.push_back(trace);
}

void SurfaceEnregistreuse::peintTraits(const LotTraits& lot, Couleur couleur)
{
    ++lots_;
    lot.pourChaqueSegment([&](PointTwips a, PointTwips b, std::size_t k) {
        peintLigne(a.xTwips, a.yTwips, b.xTwips, b.yTwips, couleur);
        traces_.back().lot = lots_;
        traces_.back().parcours = static_cast<int>(k);
    });
}

void SurfaceEnregistreuse::peintCercle(double xCentreTwips, double yCentreTwips, double rayonTwips,
                                       Couleur couleur)
{
    Trace trace = nouvelle(GenreTrace::Cercle, couleur);
    trace.x1Twips = xCentreTwips;
    trace.y1Twips = yCentreTwips;
    trace.rayonTwips = rayonTwips;
    traces_.push_back(trace);
}

void SurfaceEnregistreuse::peintTexte(double xTwips, double yTwips, const QString& texte)
{
    Trace trace = nouvelle(GenreTrace::Texte, couleurTexte());
    trace.x1Twips = xTwips;
    trace.y1Twips = yTwips;
    trace.texte = texte;
    trace.taillePolice = taillePolice();
    trace.gras = gras();
    traces_.push_back(trace);
}

void SurfaceEnregistreuse::ajouteBoite(GenreTrace genre, double gaucheTwips, double hautTwips,
                                       double largeurTwips, double hauteurTwips, Couleur couleur, Couleur bord)
{
    Trace trace = nouvelle(genre, couleur);
    trace.couleurBord = bord;
    trace.x1Twips = gaucheTwips;
    trace.y1Twips = hautTwips;
    trace.x2Twips = gaucheTwips + largeurTwips;
    trace.y2Twips = hautTwips + hauteurTwips;
    traces_.push_back(trace);
}

void SurfaceEnregistreuse::peintEllipse(double gaucheTwips, double hautTwips, double largeurTwips,
                                        double hauteurTwips, Couleur fond, Couleur bord)
{
    ajouteBoite(GenreTrace::Ellipse, gaucheTwips, hautTwips, largeurTwips, hauteurTwips, fond, bord);
}

void SurfaceEnregistreuse::peintRectangle(double gaucheTwips, double hautTwips, double largeurTwips,
                                          double hauteurTwips, Couleur couleur)
{
    ajouteBoite(GenreTrace::Rectangle, gaucheTwips, hautTwips, largeurTwips, hauteurTwips, couleur, couleur);
}

void SurfaceEnregistreuse::peintImage(double gaucheTwips, double hautTwips, double largeurTwips,
                                      double hauteurTwips, const QImage&)
{
    ajouteBoite(GenreTrace::Image, gaucheTwips, hautTwips, largeurTwips, hauteurTwips, CouleurNoire, CouleurNoire);
}

} // namespace pelmora
