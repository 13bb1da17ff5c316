#include <QApplication>

#include "chart/widgets/CarteFeuille.h"
#include "chart/widgets/OuvreCartesQt.h"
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

    pelmora::Donnees donnees(horloge, reglages, messages, services);
    messages.setParent(&donnees);
    // The map layers, cities and places, as the map panel selects them.
    if (QWidget* panneauCarte = donnees.controle<QWidget>(QStringLiteral("FOptionCarte")))
        pelmora::brancheCartes(*carte, *panneauCarte, messages, donnees.tableMessages(), horloge,
                               QCoreApplication::applicationDirPath());
    // A left press on the chart opens the popup menu or moves the panel
    // picked up.
    carte->surActionSouris([&donnees](const pelmora::ActionSouris& action) {
        if (action.genre == pelmora::ActionSouris::Genre::OuvrirMenu)
            donnees.OuvrePopUp();
        else if (action.genre == pelmora::ActionSouris::Genre::DeplacerModule)
            donnees.DeplaceModule(action.ModuleDeplace, action.xTwips, action.yTwips);
    });
    donnees.Form_Load();
    donnees.show();
    return application.exec();
}
