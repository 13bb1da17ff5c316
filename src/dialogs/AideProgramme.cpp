#include "dialogs/AideProgramme.h"

#include <QDir>

#include "dialogs/PagesAide.h"
#include "lang/TableMessages.h"
#include "lang/TexteErreurFichier.h"
#include "platform/FichierDisque.h"
#include "platform/Messages.h"

namespace pelmora {

AideProgramme::AideProgramme(Messages& boites, QString dossierProgramme)
    : boites_(boites), dossierProgramme_(std::move(dossierProgramme))
{
}

AideProgramme::~AideProgramme()
{
    delete fenetre_;
}

void AideProgramme::AfficheAide(const QString& langFile)
{
    const QString sommaire = SommaireAide(dossierProgramme_, langFile);
    // The contents page tried as every file from outside is (a pipe is
    // never opened): what stops it is said, its absence or another reason.
    if (const std::optional<ErreurFichier> erreur = LitFichierBorne(sommaire, 0).erreur) {
        const QString texte = TexteFichierIllisible(*erreur, MsgAideIntrouvable, MsgAideIllisible,
                                                    messages_ ? *messages_ : TableMessages());
        boites_.MsgBox(texte + QLatin1Char(' ') + QDir::toNativeSeparators(sommaire), BoutonsMessage::Ok, {},
                       IconeMessage::Exclamation);
        return;
    }
    if (!fenetre_)
        fenetre_ = new FenetreAide;
    const QString dossier = DossierAide(dossierProgramme_, langFile);
    if (fenetre_->isVisible() && dossier == dossierAffiche_) {
        fenetre_->raise();
        fenetre_->activateWindow();
        return;
    }
    dossierAffiche_ = dossier;
    fenetre_->montre(sommaire);
}

} // namespace pelmora
