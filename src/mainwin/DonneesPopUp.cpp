// The chart's popup menu PopUp and the removal of every panel.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "mainwin/Donnees.h"

namespace pelmora {

namespace {

QAction* Article(QMenu* menu, const char* nom, const char* legende)
{
    QAction* a = menu->addAction(QString::fromUtf8(legende));
    a->setObjectName(QString::fromLatin1(nom));
    return a;
}

} // namespace

void Donnees::creePopUp()
{
    PopUp = new QMenu(this);
    PopUp->setObjectName(QStringLiteral("PopUp"));
    auto bouton = [this](const char* nom) { return findChild<QPushButton*>(QString::fromLatin1(nom)); };
    connect(Article(PopUp, "PU_Carte", "Afficher la carte"), &QAction::triggered, this,
            [this] { services_.carte->OuvreCartes(); });
    PopUp->addSeparator();
    connect(Article(PopUp, "PU_Centre", "Afficher la carte en prenant ce point comme centre"), &QAction::triggered,
            this, [this] { services_.carte->PU_Centre_Click(); });
    PopUp->addSeparator();
    QAction* distance = Article(PopUp, "PU_Distance", "Module Distance et route (sur carte)");
    connect(distance, &QAction::triggered, this, [this] { services_.carte->PU_Distance_Click(); });
    QAction* coord = Article(PopUp, "PU_Coord", "Afficher les coordonnées");
    connect(coord, &QAction::triggered, this, [this] { services_.carte->PU_Coord_Click(); });
    PopUp->addSeparator();
    QMenu* modules = PopUp->addMenu(QStringLiteral("Modules"));
    modules->setObjectName(QStringLiteral("Modules"));
    const std::pair<const char*, const char*> articles[] = {
        {"PU_DM", "Droites multiples"}, {"PU_D", "Données"},  {"PU_S", "Position du Soleil"},
        {"PU_C", "Configuration de la carte"}, {"PU_E", "Estime"}, {"PU_Caps", "Caps et distances"},
    };
    const char* boutons[] = {"Command23", "Command20", "Command7", "Command21", "Command22", "Command9"};
    for (int i = 0; i < 6; ++i) {
        QAction* a = Article(modules, articles[i].first, articles[i].second);
        a->setCheckable(true);
        QPushButton* b = bouton(boutons[i]);
        connect(a, &QAction::triggered, b, [b] { b->click(); });
    }
    distance->setCheckable(true);
    coord->setCheckable(true);
    connect(Article(PopUp, "PU_Clear", "Retirer tous les modules"), &QAction::triggered, this,
            [this] { PU_Clear_Click(); });
    PopUp->addSeparator();
    Article(PopUp, "PU_Exit", "Exit (ne rien faire et retourner sur la carte)");
    connect(Article(PopUp, "PU_Apropos", "A propos"), &QAction::triggered, this, [this] {
        if (!services_.apropos)
            return;
        hide();
        PU_Clear_Click();
        services_.apropos();
        show();
    });
    PopUp->addSeparator();
    connect(Article(PopUp, "PU_Quitter", "Quitter"), &QAction::triggered, this, [this] { Sortie_Click(); });
}

void Donnees::majPopUp()
{
    VisibiliteModules visibles;
    visibles.FOptionCarte = !FOptionCarte->isHidden();
    visibles.Frame8 = !Frame8->isHidden();
    const QWidget* Frame2 = findChild<QWidget*>(QStringLiteral("Frame2"));
    visibles.Frame2 = Frame2 && !Frame2->isHidden();
    visibles.Frame10 = !Frame10->isHidden();
    visibles.Frame4 = !Frame4->isHidden();
    visibles.Frame7 = !Frame7->isHidden();
    const EtatMenuPopup etat = services_.carte->MajMenuPopup(visibles);
    auto article = [this](const char* nom) { return PopUp->findChild<QAction*>(QString::fromLatin1(nom)); };
    // The panels' marks follow the window itself, whatever the chart says.
    article("PU_Centre")->setEnabled(etat.PU_CentreActif);
    article("PU_C")->setChecked(visibles.FOptionCarte);
    article("PU_S")->setChecked(visibles.Frame8);
    article("PU_Caps")->setChecked(visibles.Frame2);
    article("PU_DM")->setChecked(visibles.Frame10);
    article("PU_E")->setChecked(visibles.Frame4);
    article("PU_D")->setChecked(visibles.Frame7);
    article("PU_Distance")->setChecked(etat.PU_Distance);
    article("PU_Coord")->setChecked(etat.PU_Coord);
}

void Donnees::OuvrePopUp(double xTwips, double yTwips)
{
    majPopUp();
    // Opened without a nested event loop: the item chosen runs its handler
    // from the window's own loop.
    PopUp->popup(Image1->mapToGlobal(QPoint(qRound(xTwips / 15.0), qRound(yTwips / 15.0))));
}

void Donnees::PU_Clear_Click()
{
    VisibiliteModules visibles;
    if (services_.carte->MajMenuPopup(visibles).PU_Distance)
        services_.carte->PU_Distance_Click();   // the distance tool ends
    Frame10->hide();
    Command8->setEnabled(false);
    for (const char* nom : {"Frame1", "Frame2"})
        if (QWidget* panneau = findChild<QWidget*>(QString::fromLatin1(nom)))
            panneau->hide();
    for (QWidget* panneau : {Frame4, Frame7, Frame8, Frame9, FOptionCarte})
        panneau->hide();
    Frame10->move(Frame10->x(), qRound(1215 / 15.0));
    SoleilHorsCarte();
}

} // namespace pelmora
