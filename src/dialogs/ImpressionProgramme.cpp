#include "dialogs/ImpressionProgramme.h"

#include "lang/TableMessages.h"

namespace pelmora {

ImpressionProgramme::ImpressionProgramme(Messages& boites, Imprimante& imprimante, std::function<QImage()> imageCarte)
    : boites_(boites), imprimante_(imprimante), imageCarte_(std::move(imageCarte))
{
}

ImpressionProgramme::~ImpressionProgramme()
{
    delete fenetre_;   // null when its parent window already took it away
}

void ImpressionProgramme::relie(QWidget* fenetrePrincipale, const TableMessages& messages)
{
    parent_ = fenetrePrincipale;
    messages_ = &messages;
}

Impression& ImpressionProgramme::fenetre()
{
    if (!fenetre_) {
        static const TableMessages sansMessages;
        fenetre_ = new Impression(boites_, messages_ ? *messages_ : sansMessages, imprimante_, imageCarte_, parent_);
    }
    return *fenetre_;
}

void ImpressionProgramme::affiche(const QIcon& icone)
{
    Impression& feuille = fenetre();
    feuille.fixeIcone(icone);
    feuille.show();
    feuille.raise();
    feuille.activateWindow();
    feuille.Form_Activate();   // the copy is fresh even when the sheet was already the active window
}

void ImpressionProgramme::afficheRangee(int rangee, int numero, const LigneImpression& ligne)
{
    fenetre().afficheRangee(rangee, numero, ligne);
}

void ImpressionProgramme::cacheRangee(int rangee)
{
    if (fenetre_)
        fenetre_->cacheRangee(rangee);
}

void ImpressionProgramme::cacheRangees()
{
    if (fenetre_)
        fenetre_->cacheRangees();
}

} // namespace pelmora
