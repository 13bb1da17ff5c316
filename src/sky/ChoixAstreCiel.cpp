#include "sky/ChoixAstreCiel.h"

namespace pelmora {

namespace {

void choisitCorps(FenetreVisee& visee, int k)
{
    visee.choisitTypeAstre(k);
    visee.SelAstre(k);
    visee.montre();
}

} // namespace

void SOL_Click(FenetreVisee& visee)
{
    choisitCorps(visee, 0);
}

void Lune_Click(FenetreVisee& visee)
{
    choisitCorps(visee, 1);
}

void LaP_Click(FenetreVisee& visee, const QString& legende)
{
    visee.choisitTypeAstre(2);
    const QStringList planetes = visee.planetes();
    for (int i = 0; i < planetes.size(); ++i)
        if (planetes[i] == legende)
            visee.choisitPlanete(i);
    visee.SelAstre(2);
    visee.montre();
}

QString texteEtoileRefusee(const TableMessages& msg, const QString& nom)
{
    QString texte = msg.MSG(MsgEtoileRefusee);
    return texte.contains(QLatin1String("%1")) ? texte.replace(QLatin1String("%1"), nom) : texte + QLatin1Char(' ') + nom;
}

ChoixEtoile Laet_Click(FenetreVisee& visee, const EtoileCiel& etoile, int index)
{
    if (etoile.legende.texte.isEmpty() || etoile.tagLegende != CouleurNavigation)
        return ChoixEtoile::Aucun;
    visee.choisitTypeAstre(3);
    visee.SelAstre(3);
    // The star by its name, whatever its label shows (three blanks below
    // the horizon).
    const QStringList visibles = visee.etoilesVisibles();
    const int i = visibles.indexOf(etoile.nom);
    ChoixEtoile choix = ChoixEtoile::Visible;
    if (i >= 0) {
        visee.choisitEtoileVisible(i);
    } else {
        visee.cocheVisible(false);
        visee.Check3_MouseUp();
        choix = visee.ChoisitEtoileCatalogue(index) ? ChoixEtoile::Catalogue : ChoixEtoile::Impossible;
    }
    visee.montre();
    return choix;
}

} // namespace pelmora
