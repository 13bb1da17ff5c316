#include <QApplication>

#include "chart/widgets/CarteFeuille.h"
#include "dialogs/AideProgramme.h"
#include "dialogs/ChoixFichierFSelect.h"
#include "mainwin/ChargeLangue.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Horloge.h"
#include "platform/NomApplication.h"
#include "platform/Reglages.h"
#include "platform/widgets/MessagesQt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(pelmora::NomApplication));

    pelmora::HorlogeSysteme horloge;
    pelmora::ReglagesQt reglages;
    pelmora::MessagesQt messages;
    pelmora::ServicesDonnees services = pelmora::ServicesProgramme();
    auto carte = std::make_shared<pelmora::CarteFeuille>();
    services.carte = carte;
    auto choixFichier = std::make_shared<pelmora::ChoixFichierFSelect>(messages, pelmora::DossierProgramme());
    services.choixFichier = choixFichier;
    auto aide = std::make_shared<pelmora::AideProgramme>(messages, pelmora::DossierProgramme());
    services.aide = aide;

    pelmora::Donnees donnees(horloge, reglages, messages, services);
    messages.setParent(&donnees);
    choixFichier->relie(&donnees, donnees.tableMessages(), [&donnees] { return donnees.LangFile(); });
    aide->relie(donnees.tableMessages());
    donnees.Form_Load();
    donnees.show();
    return application.exec();
}
