#include <QApplication>

#include "chart/widgets/CarteFeuille.h"
#include "dialogs/AideProgramme.h"
#include "dialogs/AproposProgramme.h"
#include "dialogs/ChoixFichierFSelect.h"
#include "dialogs/ImpressionProgramme.h"
#include "dialogs/UtilisateurProgramme.h"
#include "windowkit/ChargeLangue.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/FichierUtilisateur.h"
#include "platform/Horloge.h"
#include "platform/NomApplication.h"
#include "platform/Reglages.h"
#include "platform/widgets/BureauQt.h"
#include "platform/widgets/ImprimanteQt.h"
#include "platform/widgets/MessagesQt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(pelmora::NomApplication));
    const pelmora::VersionProgramme version{PELMORA_VERSION_MAJEURE, PELMORA_VERSION_MINEURE,
                                            PELMORA_VERSION_REVISION};
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.majeure).arg(version.mineure).arg(version.revision));

    pelmora::HorlogeSysteme horloge;
    pelmora::ReglagesQt reglages;
    pelmora::MessagesQt messages;
    pelmora::BureauQt bureau;
    pelmora::ImprimanteQt imprimante;
    const QString dossierProgramme = pelmora::DossierProgramme();
    pelmora::ServicesDonnees services = pelmora::ServicesProgramme();
    auto carte = std::make_shared<pelmora::CarteFeuille>();
    services.carte = carte;
    auto choixFichier = std::make_shared<pelmora::ChoixFichierFSelect>(messages, dossierProgramme);
    services.choixFichier = choixFichier;
    auto aide = std::make_shared<pelmora::AideProgramme>(messages, dossierProgramme);
    services.aide = aide;
    auto impression = std::make_shared<pelmora::ImpressionProgramme>(messages, imprimante, [carte] {
        return carte->image() ? carte->image()->surface().image() : QImage();
    });
    services.lignesImpression = impression;
    services.Impression = [impression](const QIcon& icone) { impression->affiche(icone); };
    auto lieux = std::make_shared<pelmora::UtilisateurProgramme>(
        messages, pelmora::CheminFichierUtilisateur(dossierProgramme), dossierProgramme);
    services.Utilisateur = [lieux] { lieux->affiche(); };
    auto apropos = std::make_shared<pelmora::AproposProgramme>(messages, bureau, horloge, version, dossierProgramme);
    services.apropos = [apropos] { apropos->affiche(); };

    pelmora::Donnees donnees(horloge, reglages, messages, services);
    messages.setParent(&donnees);
    auto langFile = [&donnees] { return donnees.LangFile(); };
    choixFichier->relie(&donnees, donnees.tableMessages(), langFile);
    aide->relie(donnees.tableMessages());
    impression->relie(&donnees, donnees.tableMessages());
    lieux->relie(&donnees, donnees.tableMessages(), langFile,
                 {[&donnees](bool actif) { donnees.Timer1Actif(actif); },
                  [&donnees] {
                      donnees.show();
                      donnees.raise();
                      donnees.activateWindow();
                  },
                  [&donnees] { donnees.RedessineLieux(); }});
    apropos->relie(&donnees, donnees.tableMessages(), langFile);
    donnees.Form_Load();
    donnees.show();
    return application.exec();
}
