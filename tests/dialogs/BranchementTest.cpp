// The places editor wired to the main window as the program wires it:
// "Config" opens it, the main window's clock stands still while it is open,
// and the program's exit closes it with its list saved.
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "OutilsDialogues.h"
#include "dialogs/UtilisateurProgramme.h"
#include "mainwin/FenetreTest.h"

namespace pelmora {
namespace {

TEST(Branchement, ConfigOuvreLEditeurEtLaSortieLeSauve)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Utilisateur.txt"));
    MessagesScriptes boitesLieux;
    auto lieux = std::make_shared<UtilisateurProgramme>(boitesLieux, chemin, test::DossierDonnees);
    ServicesDonnees services;
    services.Utilisateur = [lieux] { lieux->affiche(); };
    test::Fenetre f(QSize(1280, 1024), services);
    Donnees& d = f.demarre();
    lieux->relie(&d, d.tableMessages(), [&d] { return d.LangFile(); },
                 {[&d](bool actif) { d.Timer1Actif(actif); }, [&d] { d.show(); }, [&d] { d.RedessineLieux(); }});
    QTimer* Timer1 = d.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(Timer1->isActive());

    f.c<QPushButton>("Command18")->click();
    QPointer<Utilisateur> u = lieux->fenetre();
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_EQ(u->windowTitle(), d.MSG(25));
    test::Controle<QLineEdit>(u, "Text4")->setText(QStringLiteral("Pointe Nord"));
    test::Controle<QLineEdit>(u, "Text8")->setText(QStringLiteral("45"));
    test::Controle<QLineEdit>(u, "Text9")->setText(QStringLiteral("30"));
    test::Controle<QLineEdit>(u, "Text6")->setText(QStringLiteral("5"));
    test::Controle<QLineEdit>(u, "Text7")->setText(QStringLiteral("15"));
    test::Controle<QLineEdit>(u, "Text3")->setText(QStringLiteral("3"));
    test::Controle<QPushButton>(u, "Command1")->click();

    f.messages.repondra(ReponseMessage::Oui);   // "Voulez-vous quitter le logiciel ?"
    d.Sortie_Click();
    EXPECT_EQ(f.fins, 1);
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), "+45.50 -05.25 3 Pointe Nord\r\n");
    EXPECT_TRUE(boitesLieux.affichages.isEmpty());
}

} // namespace
} // namespace pelmora
