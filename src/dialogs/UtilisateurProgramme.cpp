#include "dialogs/UtilisateurProgramme.h"

#include "lang/TableMessages.h"

namespace pelmora {

UtilisateurProgramme::UtilisateurProgramme(Messages& boites, QString cheminLieux, QString dossierProgramme)
    : boites_(boites), cheminLieux_(std::move(cheminLieux)), dossierProgramme_(std::move(dossierProgramme))
{
}

UtilisateurProgramme::~UtilisateurProgramme()
{
    delete fenetre_;   // null when closed, or when its parent window already took it away
}

void UtilisateurProgramme::relie(QWidget* fenetrePrincipale, TableMessages& messages,
                                 std::function<QString()> langFile, LiensUtilisateur liens)
{
    parent_ = fenetrePrincipale;
    messages_ = &messages;
    langFile_ = std::move(langFile);
    liens_ = std::move(liens);
}

void UtilisateurProgramme::affiche()
{
    if (!fenetre_) {
        fenetre_ = new Utilisateur(boites_, messages_ ? *messages_ : tablePropre_, cheminLieux_, dossierProgramme_,
                                   liens_, parent_);
        fenetre_->Form_Load(langFile_ ? langFile_() : QStringLiteral("\\FR.txt"));
    }
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
}

} // namespace pelmora
