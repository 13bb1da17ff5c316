#include "mainwin/Assemblage.h"

#include "chart/widgets/CarteFeuille.h"
#include "dialogs/AideProgramme.h"
#include "dialogs/AproposProgramme.h"
#include "dialogs/ChoixFichierFSelect.h"
#include "dialogs/ImpressionProgramme.h"
#include "dialogs/UtilisateurProgramme.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/FichierUtilisateur.h"

namespace pelmora {

Assemblage::Assemblage(const PlateformeProgramme& p)
{
    const QString& dossier = p.dossierProgramme;
    ServicesDonnees services = ServicesProgramme();
    carte_ = std::make_shared<CarteFeuille>();
    services.carte = carte_;
    choixFichier_ = std::make_shared<ChoixFichierFSelect>(p.messages, dossier);
    services.choixFichier = choixFichier_;
    aide_ = std::make_shared<AideProgramme>(p.messages, dossier);
    services.aide = aide_;
    auto carte = carte_;
    impression_ = std::make_shared<ImpressionProgramme>(p.messages, p.imprimante, [carte] {
        return carte->image() ? carte->image()->surface().image() : QImage();
    });
    services.lignesImpression = impression_;
    services.Impression = [impression = impression_](const QIcon& icone) { impression->affiche(icone); };
    lieux_ = std::make_shared<UtilisateurProgramme>(p.messages, CheminFichierUtilisateur(dossier), dossier);
    services.Utilisateur = [lieux = lieux_] { lieux->affiche(); };
    apropos_ = std::make_shared<AproposProgramme>(p.messages, p.bureau, p.horloge, p.version, dossier);
    services.apropos = [apropos = apropos_] { apropos->affiche(); };

    donnees_ = std::make_unique<Donnees>(p.horloge, p.reglages, p.messages, services, p.ecranPixels, dossier);
    Donnees& d = *donnees_;
    auto langFile = [&d] { return d.LangFile(); };
    choixFichier_->relie(&d, d.tableMessages(), langFile);
    aide_->relie(d.tableMessages());
    impression_->relie(&d, d.tableMessages());
    lieux_->relie(&d, d.tableMessages(), langFile,
                  {[&d](bool actif) { d.Timer1Actif(actif); },
                   [&d] {
                       d.show();
                       d.raise();
                       d.activateWindow();
                   },
                   [&d] { d.RedessineLieux(); }});
    apropos_->relie(&d, d.tableMessages(), langFile);
}

Assemblage::~Assemblage() = default;

bool Assemblage::demarre()
{
    donnees_->Form_Load();
    if (donnees_->termine())
        return false;
    donnees_->show();
    return true;
}

} // namespace pelmora
