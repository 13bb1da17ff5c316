// The toolbar buttons, popup items and keys that open the program's other
// windows: each is tied here to its window, or stays visible but disabled
// when the window was built without it (a test's main window alone), so
// that a press is never silent.
#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <QMenu>
#include <QPushButton>

#include "mainwin/Donnees.h"
#include "platform/Aide.h"

namespace pelmora {

void Donnees::relieCommandes()
{
    using Action = std::function<void()>;
    const bool fichiers = static_cast<bool>(services_.choixFichier);
    const std::pair<const char*, Action> boutons[] = {
        {"Command3", fichiers ? Action([this] { Command3_Click(); }) : Action()},   // save the sight file
        {"Command4", fichiers ? Action([this] { Command4_Click(); }) : Action()},   // load a sight file
        {"Command11", services_.Impression ? Action([this] { Command11_Click(); }) : Action()},   // the print sheet
        {"Command13", services_.ciel ? Action([this] { Command13_Click(); }) : Action()},   // the sky view
        {"Command18", services_.Utilisateur ? Action([this] { services_.Utilisateur(); }) : Action()},   // the places editor ("Config")
        {"Command5", services_.aide ? Action([this] { Command5_Click(); }) : Action()},   // the help, also F1
    };
    for (const auto& [nom, action] : boutons) {
        QPushButton* bouton = findChild<QPushButton*>(QString::fromLatin1(nom));
        bouton->setEnabled(static_cast<bool>(action));
        if (action)
            connect(bouton, &QPushButton::clicked, this, action);
    }
    if (QAction* apropos = PopUp->findChild<QAction*>(QStringLiteral("PU_Apropos")))
        apropos->setEnabled(static_cast<bool>(services_.apropos));
}

void Donnees::Command11_Click()
{
    if (services_.Impression)
        services_.Impression(findChild<QPushButton*>(QStringLiteral("Command11"))->icon());
}

void Donnees::Timer1Actif(bool actif)
{
    if (actif)
        Timer1->start();
    else
        Timer1->stop();
}

void Donnees::RedessineLieux()
{
    if (Check2->checkState() != Qt::Checked)
        return;
    RedessineDroites();
    services_.carte->OuvreCartes();
}

void Donnees::Command5_Click()
{
    if (services_.aide)
        services_.aide->AfficheAide(langFile_);
}

} // namespace pelmora
