// CarteCiel: the pointer readouts, the constellation highlight and the
// choice in the star list.
#include "sky/CarteCiel.h"

namespace pelmora {

void CarteCiel::lisCadrans(double xTwips, double yTwips)
{
    if (!cadre_.horizontale) {
        lectures_.cadransVisibles = false;
        return;
    }
    const AzimutHauteur lu = pointVersAzimutHauteur(cadre_, xTwips, yTwips);
    Zn_ = lu.azimutDeg;
    lectures_.cadrans = lu;
    lectures_.cadransVisibles = true;
}

void CarteCiel::retablitCouleurs(int index)
{
    EtoileCiel& e = etoiles_[index];
    e.legende.couleur = e.tagLegende;
    e.couleur = e.tagMarqueur;
}

void CarteCiel::Laet_MouseMove(int index)
{
    if (index < 1 || index > NombreEtoiles)
        return;
    const EtoileCiel& pointee = etoiles_[index];
    lectures_.Bayer1 = pointee.bayer.left(1);
    lectures_.Bayer2 = pointee.bayer.mid(2);
    lectures_.Label2 = pointee.nom;
    // The whole constellation of the star in red: every star whose Bayer
    // field holds the same constellation (letter case counts).
    for (int i = 1; i <= NombreEtoiles; ++i) {
        EtoileCiel& e = etoiles_[i];
        if (e.bayer.contains(lectures_.Bayer2)) {
            e.couleur = CouleurSurlignage;
            e.legende.couleur = CouleurSurlignage;
        } else {
            retablitCouleurs(i);
        }
        e.legende.fond.reset();
    }
    etoiles_[index].legende.fond = couleurCiel_;
    legendeDevant_ = index;
    lisCadrans(pointee.centre.xTwips, pointee.centre.yTwips);
}

void CarteCiel::LaP_MouseMove(int index)
{
    if (index < 0 || index >= NombrePlanetesCiel)
        return;
    lectures_.Label2 = planetes_[index].legende.texte;
    const PointTwips centre = planetes_[index].marqueur.centre();
    lisCadrans(centre.xTwips, centre.yTwips);
}

void CarteCiel::SOL_MouseMove(double xTwips, double yTwips)
{
    lectures_.Bayer1.clear();
    lectures_.Bayer2.clear();
    lectures_.Label2 = QStringLiteral("Soleil");
    lisCadrans(xTwips, yTwips);
}

void CarteCiel::Lune_MouseMove(double xTwips, double yTwips)
{
    lectures_.Bayer1.clear();
    lectures_.Bayer2.clear();
    lectures_.Label2 = QStringLiteral("Lune");
    lisCadrans(xTwips, yTwips);
}

void CarteCiel::Picture1_MouseMove(double xTwips, double yTwips)
{
    lectures_.Bayer1.clear();
    lectures_.Bayer2.clear();
    lectures_.Label2.clear();
    lisCadrans(xTwips, yTwips);
}

void CarteCiel::survole(double xTwips, double yTwips)
{
    const CibleCiel cible = cibleEn(xTwips, yTwips);
    switch (cible.genre) {
    case CibleCiel::Genre::Etoile: Laet_MouseMove(cible.index); break;
    case CibleCiel::Genre::Planete: LaP_MouseMove(cible.index); break;
    case CibleCiel::Genre::Soleil: SOL_MouseMove(xTwips, yTwips); break;
    case CibleCiel::Genre::Lune: Lune_MouseMove(xTwips, yTwips); break;
    case CibleCiel::Genre::Carte: Picture1_MouseMove(xTwips, yTwips); break;
    }
}

void CarteCiel::List1_Click(const QString& nom)
{
    int choisie = 0;
    for (int i = 1; i <= NombreEtoiles; ++i) {
        EtoileCiel& e = etoiles_[i];
        if (e.nom == nom && !nom.isEmpty()) {
            e.couleur = CouleurSurlignage;
            e.legende.couleur = CouleurSurlignage;
            choisie = i;
        } else {
            retablitCouleurs(i);
        }
    }
    if (choisie == 0)
        return;
    choixListe_ = nom;
    const EtoileCiel& e = etoiles_[choisie];
    lisCadrans(e.centre.xTwips, e.centre.yTwips);
    lectures_.Bayer1 = e.bayer.left(1);
    lectures_.Bayer2 = e.bayer.mid(2);
    lectures_.Label2 = e.nom;
}

} // namespace pelmora
