#include <QApplication>

#include "mainwin/Assemblage.h"
#include "mainwin/Donnees.h"
#include "platform/Horloge.h"
#include "platform/NomApplication.h"
#include "platform/Processus.h"
#include "platform/Reglages.h"
#include "platform/widgets/BureauQt.h"
#include "platform/widgets/ImprimanteQt.h"
#include "platform/widgets/MessagesQt.h"
#include "windowkit/ChargeLangue.h"

int main(int argc, char** argv)
{
    pelmora::PrepareProcessus();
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
    pelmora::Assemblage programme(
        {horloge, reglages, messages, bureau, imprimante, pelmora::DossierProgramme(), version});
    messages.setParent(&programme.donnees());
    if (!programme.demarre())
        return 0;
    return application.exec();
}
