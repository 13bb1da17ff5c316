// The chart's popup menu PopUp and the removal of every panel.
#include <QAction>
#include <QGroupBox>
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
    const EtatMenuCarte etat = services_.carte->etatMenu();
    auto article = [this](const char* nom) { return PopUp->findChild<QAction*>(QString::fromLatin1(nom)); };
    // The panels' marks follow the window's panels; the chart's items, the chart.
    article("PU_Centre")->setEnabled(etat.centreActif);
    article("PU_C")->setChecked(!FOptionCarte->isHidden());
    article("PU_S")->setChecked(!Frame8->isHidden());
    article("PU_Caps")->setChecked(!Frame2->isHidden());
    article("PU_DM")->setChecked(!Frame10->isHidden());
    article("PU_E")->setChecked(!Frame4->isHidden());
    article("PU_D")->setChecked(!Frame7->isHidden());
    article("PU_Distance")->setChecked(etat.distance);
    article("PU_Coord")->setChecked(etat.coordonnees);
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
    if (services_.carte->etatMenu().distance)
        services_.carte->PU_Distance_Click();   // the distance tool ends
    Frame10->hide();
    Command8->setEnabled(false);
    const std::array<QWidget*, 7> panneaux = {Frame1, Frame2, Frame4, Frame7, Frame8, Frame9, FOptionCarte};
    for (QWidget* panneau : panneaux)
        panneau->hide();
    Frame10->move(Frame10->x(), qRound(1215 / 15.0));
    SoleilHorsCarte();
}

} // namespace pelmora
