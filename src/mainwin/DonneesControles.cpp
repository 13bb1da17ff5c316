// The controls of the main window, at their design places (twips).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include "windowkit/Cadrans.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/ReglesEvenements.h"
#include "mainwin/Donnees.h"
#include "mainwin/Icones.h"

namespace pelmora {

namespace {

constexpr double TwipsParPixel = 15.0;

int px(int twips)
{
    return qRound(twips / TwipsParPixel);
}

QRect Place(int gauche, int haut, int largeur, int hauteur)
{
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

template <class T> T* Cree(QWidget* parent, const char* nom, const QRect& place, int index = -1)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromUtf8(nom));
    if (index >= 0)
        c->setProperty("Index", index);
    c->setGeometry(place);
    return c;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QRect& place, const QString& legende, int index = -1)
{
    auto* e = Cree<QLabel>(parent, nom, place, index);
    e->setText(legende);
    return e;
}

template <class T> T* Legende(T* c, const QString& legende)
{
    c->setText(legende);
    return c;
}

QFrame* Panneau(QWidget* parent, const char* nom, const QRect& place)
{
    auto* f = Cree<QFrame>(parent, nom, place);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setAutoFillBackground(true);
    return f;
}

QLabel* CaseFermeture(QWidget* panneau, const char* nom, int largeurPanneau)
{
    auto* c = Cree<QLabel>(panneau, nom, Place(largeurPanneau - 330, 45, 285, 285));
    c->setPixmap(ImageFermeture());
    return c;
}

QFrame* Boite(QWidget* parent, const char* nom, const QRect& place)
{
    auto* f = Cree<QFrame>(parent, nom, place);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
}

QFont Gras(QFont f, double points = 0)
{
    f.setBold(true);
    if (points > 0)
        f.setPointSizeF(points);
    return f;
}

// A list whose text can be typed over: a text confirmed with Enter chooses
// the entry that reads the same, and is never added to the list.
void SaisieSansAjout(QComboBox* liste)
{
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(liste->lineEdit(), &QLineEdit::returnPressed, liste, [liste] {
        const int i = liste->findText(liste->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i >= 0)
            liste->setCurrentIndex(i);
    });
}

} // namespace

void Donnees::creeControles()
{
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);

    // The chart first, so that every panel lies over it.
    Image1 = services_.carte->creeImage1(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Place(50, 1470, 14000, 12000));
    Soleil = Cree<QLabel>(Image1, "Soleil", Place(-2000, 0, 480, 480));
    Soleil->setPixmap(ImageAstre(0));
    // The chart tools' controls lie on the chart picture, in its coordinates.
    LabC = Cree<QLabel>(Image1, "LabC", Place(0, 0, 1500, 240));
    LabC->hide();
    Label62 = Cree<QLabel>(Image1, "Label62", Place(8265, 5895, 1635, 435));
    Label62->setText(QStringLiteral("Cliquer sur le module pour l'immobiliser"));
    Label62->setWordWrap(true);
    Label62->hide();
    Frame1 = Cree<QGroupBox>(Image1, "Frame1", Place(13035, 4740, 2100, 3600));
    Frame1->setTitle(QStringLiteral(" Distance  et  Route"));
    Frame1->setAutoFillBackground(true);
    CaseFermeture(Frame1, "Image4", 2100);
    Legende(Cree<QPushButton>(Frame1, "Command24", Place(60, 360, 1980, 330)), QStringLiteral("Distance"));
    Legende(Cree<QPushButton>(Frame1, "Command25", Place(60, 720, 1980, 330)), QString::fromUtf8("Coordonnées"));
    Label56 = Cree<QLabel>(Frame1, "Label56", Place(60, 1110, 1980, 255));
    Label15 = Cree<QLabel>(Frame1, "Label15", Place(60, 1380, 1980, 255));
    Label17 = Cree<QLabel>(Frame1, "Label17", Place(60, 1650, 1980, 255));
    List1 = Cree<QListWidget>(Frame1, "List1", Place(60, 1950, 1980, 1170));
    Legende(Cree<QPushButton>(Frame1, "Command19", Place(60, 3180, 1980, 330)), QStringLiteral("Reset"));
    Frame1->hide();
    // The axis captions along the chart's top and left edges (placed clear of
    // the panels by PlaceLegendesAxes).
    LabLon = Cree<QLabel>(Image1, "LabLon", Place(7020, 15, 3195, 300));
    LabLat = Cree<QLabel>(Image1, "LabLat", Place(105, 3165, 330, 3495));

    creeBarreOutils();
    creePanneauDonnees();
    creePanneaux();

    // What shows a value, not a text of the window: the fields and lists,
    // the results, the slots' labels, the chart tools' readouts. A language
    // file gives them their tooltips only: a switch of language changes no
    // value.
    std::vector<QWidget*> valeurs{LabLatEst, LabLonEst, LabRouteEst, Affichage_Azimuth, Affichage_Intercept,
                                  LabLon,    LabLat,    LabC,        Label56,           Label15,
                                  Label17,   Bayer1,    Bayer2};
    valeurs.insert(valeurs.end(), Label70.begin(), Label70.end());
    valeurs.insert(valeurs.end(), Ldate.begin(), Ldate.end());
    valeurs.insert(valeurs.end(), LHeure.begin(), LHeure.end());
    for (QLineEdit* champ : findChildren<QLineEdit*>())
        valeurs.push_back(champ);
    for (QComboBox* liste : findChildren<QComboBox*>())
        valeurs.push_back(liste);
    for (QWidget* valeur : valeurs)
        valeur->setProperty(ProprieteValeur, true);
}

void Donnees::creeBarreOutils()
{
    Frame3 = Panneau(this, "Frame3", Place(0, 0, 30000, 1050));
    struct Bouton {
        const char* nom;
        const char* infoBulle;
        const char* sousTitre;   // Label50(i)
        QStyle::StandardPixmap image;
        int espaceAvant;         // twips
        int largeur;
    };
    const Bouton boutons[] = {
        {"Command3", "Sauvegarde le Fichier", "Sauve", QStyle::SP_DialogSaveButton, 120, 700},
        {"Command4", "Ouvre le Fichier", "Ouvre", QStyle::SP_DialogOpenButton, 30, 700},
        {"Command11", "Imprime l'écran", "Imprime", QStyle::SP_FileDialogDetailedView, 30, 700},
        {"Command12", "Affiche ou efface la grille Long./Lat.", "Lat/Lon", QStyle::SP_FileDialogListView, 2850, 700},
        {"Command6", "Efface l'écran", "Ecran", QStyle::SP_CustomBase, 120, 700},
        {"Command8", "Effacer les quatre droites", "Mémoire", QStyle::SP_TrashIcon, 30, 700},
        {"Command23", "Affiche ou efface le module Droites Multiples", " multiples", QStyle::SP_FileDialogContentsView, 120, 700},
        {"Command20", "Affiche ou efface le module 1 Droite", "simples", QStyle::SP_FileDialogInfoView, 30, 700},
        {"Command7", "Affiche ou efface le module Soleil.", " Soleil", QStyle::SP_DesktopIcon, 120, 700},
        {"Command21", "Affiche ou efface le module Carte.", " Carte", QStyle::SP_DirHomeIcon, 30, 700},
        {"Command22", "Affiche ou efface le module Estime.", "Estime", QStyle::SP_ArrowRight, 30, 700},
        {"Command9", "Affiche ou efface le module Caps et distances", "Cap", QStyle::SP_ArrowUp, 30, 700},
        {"Command13", "", "Astres", QStyle::SP_ComputerIcon, 120, 645},
        {"Command5", "Hot line", "Aide", QStyle::SP_DialogHelpButton, 30, 700},
        {"Sortie", "Sortie du logiciel (F2)", "Quitter", QStyle::SP_DialogCloseButton, 120, 700},
    };
    int gauche = 0;
    int indexSousTitre = 0;
    for (const Bouton& b : boutons) {
        gauche += b.espaceAvant;
        auto* bouton = Cree<QPushButton>(Frame3, b.nom, Place(gauche, 180, b.largeur, 600));
        bouton->setToolTip(QString::fromUtf8(b.infoBulle));
        if (b.image == QStyle::SP_CustomBase)
            bouton->setText(QStringLiteral("CLS"));
        else
            bouton->setIcon(IconeStandard(*style(), b.image));
        bouton->setIconSize(QSize(24, 24));
        auto* sousTitre = Etiquette(Frame3, "Label50", Place(gauche - 45, 795, b.largeur + 90, 225),
                                    QString::fromUtf8(b.sousTitre), indexSousTitre++);
        sousTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont petite = sousTitre->font();
        petite.setPointSizeF(7);
        sousTitre->setFont(petite);
        if (QByteArrayView(b.nom) == "Command12") {
            auto* sansGrille = Cree<QPushButton>(Frame3, "Command14", bouton->geometry());
            sansGrille->setIcon(IconeStandard(*style(), QStyle::SP_FileDialogDetailedView));
            sansGrille->setIconSize(QSize(24, 24));
            sansGrille->lower();
        }
        if (QByteArrayView(b.nom) == "Command11") {
            // The flags and the zoom bar follow the print button.
            for (int i = 0; i < 2; ++i) {
                Image10[i] = Cree<QLabel>(Frame3, "Image10", Place(gauche + 880, 300, 480, 375), i);
                Image10[i]->setPixmap(ImageDrapeau(i));
                Image10[i]->setCursor(Qt::PointingHandCursor);
            }
            Label32 = Etiquette(Frame3, "Label32", Place(gauche + 1540, 90, 1800, 240), QStringLiteral("Zoom :"));
            HScroll1 = Cree<QScrollBar>(Frame3, "HScroll1", Place(gauche + 1540, 390, 1800, 255));
            HScroll1->setOrientation(Qt::Horizontal);
            HScroll1->setRange(80, 30000);
            HScroll1->setSingleStep(10);
            HScroll1->setPageStep(100);
            HScroll1->setValue(1000);
            // The zoom follows the thumb once it is let go: the sheet is
            // redrawn once, not at every step of a drag.
            HScroll1->setTracking(false);
        }
        if (QByteArrayView(b.nom) == "Command8")
            Command8 = bouton;
        if (QByteArrayView(b.nom) == "Sortie")
            Sortie = bouton;
        gauche += b.largeur;
    }
    Command8->setEnabled(false);
    auto enTete = [&](const char* nom, const char* apres, const QString& texte) {
        const QRect b = findChild<QPushButton*>(QString::fromUtf8(apres))->geometry();
        auto* e = Cree<QLabel>(Frame3, nom, QRect(b.left(), 0, 2 * b.width() + 4, 12));
        e->setText(texte);
        QFont petite = e->font();
        petite.setPointSizeF(7);
        e->setFont(petite);
    };
    enTete("Label61", "Command6", QStringLiteral("Efface"));
    enTete("Label60", "Command23", QStringLiteral("Droites"));
    enTete("Label59", "Command7", QStringLiteral("Modules"));
}

void Donnees::creePanneauDonnees()
{
    Frame7 = Panneau(this, "Frame7", Place(0, 1050, 3030, 9615));
    auto* titre = Etiquette(Frame7, "Label63", Place(90, 45, 2250, 270), QStringLiteral("Données"));
    titre->setFont(Gras(titre->font(), 9));
    CaseFermeture(Frame7, "Image6", 3030);

    Shape3 = Boite(Frame7, "Shape3", Place(30, 2130, 2970, 1890));
    Shape2 = Boite(Frame7, "Shape2", Place(30, 7290, 2970, 1230));

    // Date and UT.
    Label1 = Etiquette(Frame7, "Label1", Place(90, 360, 1800, 240), QStringLiteral("Jour :"));
    Label1->setProperty("Tag", Label1->text());
    const int gaucheDate[3] = {90, 630, 1170};
    const int largeurDate[3] = {420, 420, 660};
    for (int i = 0; i < 3; ++i)
        TDate[i] = Cree<QLineEdit>(Frame7, "TDate", Place(gaucheDate[i], 600, largeurDate[i], 315), i);
    Etiquette(Frame7, "Label2", Place(525, 645, 90, 240), QStringLiteral("/"));
    Etiquette(Frame7, "Label3", Place(1065, 645, 90, 240), QStringLiteral("/"));
    Etiquette(Frame7, "Label4", Place(90, 1005, 1080, 240), QStringLiteral("Heure TU :"));
    Text3 = Cree<QLineEdit>(Frame7, "Text3", Place(1170, 960, 420, 315));
    Etiquette(Frame7, "Label5", Place(1605, 1005, 60, 240), QStringLiteral(":"));
    Text4 = Cree<QLineEdit>(Frame7, "Text4", Place(1680, 960, 420, 315));
    Etiquette(Frame7, "Label6", Place(2115, 1005, 60, 240), QStringLiteral(":"));
    Text5 = Cree<QLineEdit>(Frame7, "Text5", Place(2190, 960, 420, 315));

    // Estimated latitude and longitude: degrees, minutes, side.
    auto position = [&](const char* cadre, const char* titreCadre, int haut, const char* degres, const char* minutes,
                        const char* signeDeg, const char* signeMin, const char* option, const char* cote0,
                        const char* cote1, QLineEdit*& champDeg, QLineEdit*& champMin,
                        std::array<QRadioButton*, 2>& cotes) {
        auto* g = Cree<QGroupBox>(Frame7, cadre, Place(30, haut, 2970, 720));
        g->setTitle(QString::fromUtf8(titreCadre));
        champDeg = Cree<QLineEdit>(g, degres, Place(60, 300, 480, 315));
        Etiquette(g, signeDeg, Place(555, 315, 120, 240), QStringLiteral("°"));
        champMin = Cree<QLineEdit>(g, minutes, Place(690, 300, 420, 315));
        Etiquette(g, signeMin, Place(1125, 315, 90, 240), QStringLiteral("'"));
        cotes[0] = Legende(Cree<QRadioButton>(g, option, Place(1290, 315, 780, 270), 0), QString::fromUtf8(cote0));
        cotes[1] = Legende(Cree<QRadioButton>(g, option, Place(2100, 315, 840, 270), 1), QString::fromUtf8(cote1));
        GroupeOptions(g, {cotes[0], cotes[1]});
        return g;
    };
    Frame5 = position("Frame5", "Latitude estimée", 1365, "Text8", "Text9", "Label7", "Label8", "OptN", "Nord", "Sud",
                      Text8, Text9, OptN);
    Frame6 = position("Frame6", "Longitude estimée", 5895, "Text6", "Text7", "Label21", "Label22", "OptE", "Est",
                      "Ouest", Text6, Text7, OptE);

    // Sextant reading, its unit, horizon, limb, height of eye, index error.
    Label14 = Etiquette(Frame7, "Label14", Place(90, 2175, 1800, 240), QStringLiteral("Hauteur lue"));
    Text13 = Cree<QLineEdit>(Frame7, "Text13", Place(90, 2430, 420, 315));
    Etiquette(Frame7, "Label11", Place(525, 2445, 120, 240), QStringLiteral("°"));
    Text12 = Cree<QLineEdit>(Frame7, "Text12", Place(645, 2430, 420, 315));
    Label9 = Etiquette(Frame7, "Label9", Place(1080, 2445, 120, 240), QStringLiteral(" '"));
    Label69 = Etiquette(Frame7, "Label69", Place(1095, 2445, 90, 240), QStringLiteral("."));
    Label69->hide();
    Text25 = Cree<QLineEdit>(Frame7, "Text25", Place(1200, 2430, 390, 315));
    Text25->setText(QStringLiteral("00"));
    Label68 = Etiquette(Frame7, "Label68", Place(1605, 2445, 180, 240), QStringLiteral("''"));
    const char* unites[2] = {"Secondes", "1/100"};
    for (int i = 0; i < 2; ++i)
        Option4[i] = Legende(Cree<QRadioButton>(Frame7, "Option4", Place(1770, 2370 + 255 * i, 1200, 255), i),
                             QString::fromUtf8(unites[i]));
    const char* horizons[2] = {"Horizon Normal", "Horizon Artificiel"};
    for (int i = 0; i < 2; ++i)
        Option5[i] = Legende(Cree<QRadioButton>(Frame7, "Option5", Place(90, 2880 + 255 * i, 1800, 255), i),
                             QString::fromUtf8(horizons[i]));
    const char* bords[3] = {"Bord Sup", "Bord Inf", "Centre"};
    for (int i = 0; i < 3; ++i)
        Option6[i] = Legende(Cree<QRadioButton>(Frame7, "Option6", Place(1890, 2880 + 255 * i, 1080, 255), i),
                             QString::fromUtf8(bords[i]));
    Etiquette(Frame7, "Label12", Place(90, 3735, 780, 240), QStringLiteral("Oeil (m) :"));
    Text10 = Cree<QLineEdit>(Frame7, "Text10", Place(870, 3705, 570, 315));
    Etiquette(Frame7, "Label13", Place(1515, 3735, 720, 240), QStringLiteral("Collim. :"));
    Text11 = Cree<QLineEdit>(Frame7, "Text11", Place(2250, 3705, 690, 315));
    GroupeOptions(Frame7, {Option4[0], Option4[1]});
    GroupeOptions(Frame7, {Option5[0], Option5[1]});
    GroupeOptions(Frame7, {Option6[0], Option6[1], Option6[2]});
    Option5[0]->setChecked(true);
    Option6[1]->setChecked(true);

    // Choice of body.
    Frame17 = Cree<QGroupBox>(Frame7, "Frame17", Place(30, 4080, 2970, 1770));
    Frame17->setTitle(QStringLiteral("Astre"));
    const char* astres[4] = {"Soleil", "Lune", "Planètes", "Etoiles"};
    for (int i = 0; i < 4; ++i) {
        Option7[i] = Legende(Cree<QRadioButton>(Frame17, "Option7", Place(90, 240 + 255 * i, 1380, 255), i),
                             QString::fromUtf8(astres[i]));
        ImAstre[i] = Cree<QLabel>(Frame17, "ImAstre", Place(2340, 240, 480, 480), i);
        ImAstre[i]->setPixmap(ImageAstre(i));
        ImAstre[i]->setVisible(i == 0);
    }
    GroupeOptions(Frame17, {Option7[0], Option7[1], Option7[2], Option7[3]});
    Option7[0]->setChecked(true);
    Check3 = Legende(Cree<QCheckBox>(Frame17, "Check3", Place(1500, 1005, 1400, 255)), QStringLiteral("Visible"));
    Check3->hide();
    Combo6 = Cree<QComboBox>(Frame17, "Combo6", Place(90, 1320, 2190, 330));
    Combo8 = Cree<QComboBox>(Frame17, "Combo8", Place(90, 1320, 2190, 330));
    Combo7 = Cree<QComboBox>(Frame17, "Combo7", Place(90, 1320, 2190, 330));
    SaisieSansAjout(Combo7);   // the list keeps its four planets
    Combo7->addItems({QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"), QStringLiteral("Saturne")});
    Combo7->setCurrentIndex(-1);
    Combo7->setEditText(QStringLiteral("Planetes"));
    for (QComboBox* liste : {Combo6, Combo7, Combo8}) {
        liste->setMaxVisibleItems(20);
        liste->hide();
    }
    Bayer1 = Cree<QLabel>(Frame17, "Bayer1", Place(2310, 1320, 270, 330));
    Bayer1->setFont(Gras(Bayer1->font(), 12));
    Bayer2 = Cree<QLabel>(Frame17, "Bayer2", Place(2580, 1335, 375, 300));

    // "Top", "Calcul", the results.
    Command1 = Legende(Cree<QPushButton>(Frame7, "Command1", Place(90, 6690, 1380, 540)), QStringLiteral("Top"));
    Command1->setIcon(IconeStandard(*style(), QStyle::SP_BrowserReload));
    Command2 = Legende(Cree<QPushButton>(Frame7, "Command2", Place(1560, 6690, 1380, 540)), QStringLiteral("Calcul"));
    Command2->setIcon(IconeStandard(*style(), QStyle::SP_MediaPlay));
    Label18 = Etiquette(Frame7, "Label18", Place(120, 7410, 1050, 270), QStringLiteral("Azimut :"));
    Affichage_Azimuth = Etiquette(Frame7, "Affichage_Azimuth", Place(1200, 7350, 1740, 390), QStringLiteral("000.0"));
    Label20 = Etiquette(Frame7, "Label20", Place(120, 7830, 1050, 270), QStringLiteral("Intercept :"));
    Affichage_Intercept = Etiquette(Frame7, "Affichage_Intercept", Place(1200, 7770, 1740, 390), QStringLiteral("00.00"));
    for (QLabel* resultat : {Affichage_Azimuth, Affichage_Intercept}) {
        resultat->setFont(Gras(resultat->font(), 12));
        resultat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        resultat->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        resultat->setAutoFillBackground(true);
        QPalette fond = resultat->palette();
        fond.setColor(QPalette::Window, Qt::white);
        resultat->setPalette(fond);
    }
    Label72 = Etiquette(Frame7, "Label72", Place(900, 7000, 270, 600), QString());
    Label72->hide();
    Command26 = Legende(Cree<QPushButton>(Frame7, "Command26", Place(120, 8175, 780, 285)), QStringLiteral("Détails"));

    for (QPushButton* b : Frame7->findChildren<QPushButton*>())
        b->setFocusPolicy(Qt::StrongFocus);
}

void Donnees::creePanneaux()
{
    Frame9 = Panneau(this, "Frame9", Place(9270, 8310, 2610, 1890));
    CaseFermeture(Frame9, "Image9", 2610);
    for (int i = 0; i < 8; ++i)
        Label70[i] = Etiquette(Frame9, "Label70", Place(60, 60 + 225 * i, 2490, 225), QString(), i);
    Frame9->hide();

    Frame10 = Panneau(this, "Frame10", Place(3030, 1050, 3420, 4320));
    Etiquette(Frame10, "Label65", Place(90, 45, 2700, 270), QStringLiteral("Droites  multiples :"))
        ->setFont(Gras(font(), 9));
    CaseFermeture(Frame10, "Image2", 3420);
    for (int i = 0; i < 4; ++i) {
        Droite[i] = Legende(Cree<QPushButton>(Frame10, "Droite", Place(90, 420 + 600 * i, 600, 510), i),
                            QString::number(i + 1));
        Droite[i]->setToolTip(QStringLiteral("(F%1)").arg(i + 5));   // until a stored name replaces it
        Ldate[i] = Etiquette(Frame10, "Ldate", Place(780, 420 + 600 * i, 2550, 240), QString(), i);
        LHeure[i] = Etiquette(Frame10, "LHeure", Place(780, 675 + 600 * i, 2550, 240), QString(), i);
    }
    // The actions on a slot, one of them selected: save, show, erase, show
    // at the centre, remove; the two transports, the first with its target.
    const char* actions[7] = {"Enregistrer", "Transporter au point de la droite N°:", "Afficher", "Effacer",
                              "Transporter au point d'Estime", "Afficher au centre", "Retirer du graphe"};
    const QRect placesActions[7] = {Place(90, 2790, 1410, 255), Place(90, 3555, 2280, 255),
                                    Place(1500, 2790, 1890, 255), Place(90, 3045, 1410, 255),
                                    Place(90, 3810, 3270, 255), Place(1500, 3045, 1890, 255),
                                    Place(90, 3300, 3270, 255)};
    for (int i = 0; i < 7; ++i)
        Option1[i] = Legende(Cree<QRadioButton>(Frame10, "Option1", placesActions[i], i), QString::fromUtf8(actions[i]));
    Option1[2]->setChecked(true);
    Option1[4]->setEnabled(false);   // until a dead-reckoning point is computed
    // The target: a slot number typed or chosen, empty at first.
    Combo5 = Cree<QComboBox>(Frame10, "Combo5", Place(2400, 3525, 930, 300));
    SaisieSansAjout(Combo5);
    Combo5->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    Combo5->setCurrentIndex(-1);
    Combo5->setEditText(QString());
    Combo5->setEnabled(false);
    Frame10->hide();

    // The run "Entre hh H mm et hh H mm".
    // Under the design's panel, a line for the run that gave the point.
    Frame4 = Panneau(this, "Frame4", Place(3030, 5370, 3420, 3165));
    Etiquette(Frame4, "Label67", Place(90, 45, 2700, 270), QStringLiteral("Estime"))->setFont(Gras(font(), 9));
    CaseFermeture(Frame4, "Image5", 3420);
    Etiquette(Frame4, "Label24", Place(90, 420, 480, 240), QStringLiteral("Entre"));
    Etiquette(Frame4, "Label25", Place(90, 780, 480, 240), QStringLiteral("et"));
    Etiquette(Frame4, "Label37", Place(1290, 420, 150, 240), QStringLiteral("H"));
    Etiquette(Frame4, "Label38", Place(1290, 780, 150, 240), QStringLiteral("H"));
    Combo1 = Cree<QComboBox>(Frame4, "Combo1", Place(570, 390, 705, 315));
    Combo2 = Cree<QComboBox>(Frame4, "Combo2", Place(1455, 390, 705, 315));
    Combo3 = Cree<QComboBox>(Frame4, "Combo3", Place(570, 750, 705, 315));
    Combo4 = Cree<QComboBox>(Frame4, "Combo4", Place(1455, 750, 705, 315));
    for (QComboBox* liste : {Combo1, Combo2, Combo3, Combo4})
        SaisieSansAjout(liste);   // the lists keep 00 to 23 and 00 to 59
    creeEstime();
    Frame4->hide();

    creeCapsDistances();

    Frame8 = Panneau(this, "Frame8", Place(11475, 3450, 3690, 2280));
    Label64 = Etiquette(Frame8, "Label64", Place(90, 45, 3200, 270), QStringLiteral("Position du Soleil"));
    Label64->setFont(Gras(font(), 9));
    CaseFermeture(Frame8, "Image8", 3690);
    cadrans_ = new Cadrans(msg_, Frame8);
    cadrans_->setGeometry(Place(30, 330, 3630, 1920));
    Frame8->hide();

    FOptionCarte = Panneau(this, "FOptionCarte", Place(11475, 1050, 3690, 2400));
    Label51 = Etiquette(FOptionCarte, "Label51", Place(90, 45, 3200, 270), QStringLiteral("Carte:"));
    Label51->setFont(Gras(font(), 9));
    CaseFermeture(FOptionCarte, "Image7", 3690);
    Check2 = Legende(Cree<QCheckBox>(FOptionCarte, "Check2", Place(90, 360, 2400, 255)), QStringLiteral("Toujours Visible"));
    const char* cartes[2] = {"Carte globale", "Contours précis"};
    for (int i = 0; i < 2; ++i)
        OpCarte[i] = Legende(Cree<QRadioButton>(FOptionCarte, "OpCarte", Place(90, 690 + 255 * i, 1750, 255), i),
                             QString::fromUtf8(cartes[i]));
    GroupeOptions(FOptionCarte, {OpCarte[0], OpCarte[1]});
    const char* couches[4] = {"Villes", "Objets définis", "Lacs et rivières", "Iles"};
    for (int i = 0; i < 4; ++i)
        Check1[i] = Legende(Cree<QCheckBox>(FOptionCarte, "Check1", Place(1860, 690 + 255 * i, 1770, 255), i),
                            QString::fromUtf8(couches[i]));
    const char* boutons[3] = {"Command17", "Command16", "Command18"};
    const char* legendes[3] = {"Affiche", "Efface", "Config"};
    for (int i = 0; i < 3; ++i)
        Legende(Cree<QPushButton>(FOptionCarte, boutons[i], Place(90 + 1170 * i, 1800, 1080, 420)),
                QString::fromUtf8(legendes[i]));
    findChild<QPushButton*>(QStringLiteral("Command17"))->setToolTip(QStringLiteral("(F4)"));
    FOptionCarte->hide();
}

QFont Donnees::PolicePointEstime()
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    arial.setBold(true);
    return arial;
}

QFont Donnees::PoliceRouteEstime() const
{
    QFont petite = Frame4->font();
    petite.setPointSizeF(7);
    return petite;
}

void Donnees::creeEstime()
{
    // Course, speed and distance, the speed and the distance joined by a
    // brace; "Calcul"; the result in a rounded box.
    const char* legendes[3] = {"Route Suivie", "Vitesse", "Distance"};
    const char* noms[3] = {"Text1", "Text2", "Text15"};
    const char* unites[3] = {" °", " Nds", " Nm"};
    const char* nomsLegendes[3] = {"Label39", "Label40", "Label41"};
    const char* nomsUnites[3] = {"Label42", "Label43", "Label44"};
    // Room left between a caption and its field, so that no text touches it.
    constexpr int ecartLegendeChamp = 60;
    QLineEdit* champs[3] = {};
    for (int k = 0; k < 3; ++k) {
        const int haut = 1170 + 390 * k;
        legendesEstime_[k] = Etiquette(Frame4, nomsLegendes[k], Place(90, haut + 30, 1050 - ecartLegendeChamp, 240),
                                       QString::fromUtf8(legendes[k]));
        champs[k] = Cree<QLineEdit>(Frame4, noms[k], Place(1140, haut, 510, 330));
        champs[k]->setFont(Gras(champs[k]->font()));
        champs[k]->setAlignment(Qt::AlignCenter);
        Etiquette(Frame4, nomsUnites[k], Place(1665, haut + 30, 360, 240), QString::fromUtf8(unites[k]));
    }
    Text1 = champs[0];
    Text2 = champs[1];
    Text15 = champs[2];
    auto* accolade = Etiquette(Frame4, "Label45", Place(1995, 1500, 180, 780), QStringLiteral("{"));
    accolade->setFont(Gras(accolade->font(), 20));
    Command15 = Legende(Cree<QPushButton>(Frame4, "Command15", Place(2250, 390, 1080, 675)), QStringLiteral("Calcul"));
    Command15->setToolTip(QStringLiteral("Calculer le point d'estime."));
    auto* boite = Cree<QGroupBox>(Frame4, "Frame11", Place(2175, 1140, 1200, 1440));
    boite->setTitle(QStringLiteral("Position estimée"));
    boite->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid gray; border-radius: 6px; margin-top: 7px;"
                                        " font-size: 7pt; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 3px; }"));
    const char* nomsResultats[2] = {"LabLatEst", "LabLonEst"};
    const char* bulles[2] = {"Cliquer pour utiliser cette position", "Cliquer pour utiliser cette position."};
    QLabel* resultats[2] = {};
    for (int k = 0; k < 2; ++k) {
        resultats[k] = Cree<QLabel>(boite, nomsResultats[k], Place(45, 330 + 510 * k, 1110, 390));
        resultats[k]->setFont(PolicePointEstime());
        resultats[k]->setAlignment(Qt::AlignCenter);
        resultats[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        resultats[k]->setAutoFillBackground(true);
        QPalette p = resultats[k]->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, QColor(0, 0x40, 0));   // &H004000
        resultats[k]->setPalette(p);
        resultats[k]->setToolTip(QString::fromUtf8(bulles[k]));
        resultats[k]->setCursor(Qt::PointingHandCursor);
    }
    LabLatEst = resultats[0];
    LabLonEst = resultats[1];
    LabRouteEst = Cree<QLabel>(Frame4, "LabRouteEst", Place(90, 2625, 3240, 480));
    LabRouteEst->setFont(PoliceRouteEstime());
    LabRouteEst->setWordWrap(true);
    LabRouteEst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Donnees::creeCapsDistances()
{
    Frame2 = Panneau(this, "Frame2", Place(6450, 1035, 5025, 4320));
    auto* titre = Etiquette(Frame2, "Label66", Place(90, 45, 3500, 270), QStringLiteral("Caps et distances"));
    titre->setFont(Gras(font(), 9));
    QPalette bleu = titre->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 128));   // &H800000
    titre->setPalette(bleu);
    CaseFermeture(Frame2, "Image3", 5025);

    // One position: degrees and minutes of latitude and of longitude, each
    // with its two sides, in two frames under a heading.
    struct Cote {
        const char* cadre;
        const char* titre;
        const char* degres;
        const char* minutes;
        const char* option;
        int index0, index1;   // the options' indexes, left then right side
        const char* legende0;
        const char* legende1;
    };
    auto groupe = [&](int gauche, int haut, const Cote& c, QLineEdit*& champDeg, QLineEdit*& champMin,
                      QRadioButton*& cote0, QRadioButton*& cote1) {
        auto* g = Cree<QGroupBox>(Frame2, c.cadre, Place(gauche, haut, 1980, 780));
        g->setTitle(QString::fromUtf8(c.titre));
        champDeg = Cree<QLineEdit>(g, c.degres, Place(45, 300, 450, 330));
        champMin = Cree<QLineEdit>(g, c.minutes, Place(615, 300, 390, 330));
        Etiquette(g, "", Place(510, 315, 90, 240), QStringLiteral("°"));
        Etiquette(g, "", Place(1020, 315, 75, 240), QStringLiteral("'"));
        cote0 = Legende(Cree<QRadioButton>(g, c.option, Place(1095, 240, 870, 255), c.index0), QString::fromUtf8(c.legende0));
        cote1 = Legende(Cree<QRadioButton>(g, c.option, Place(1095, 495, 870, 255), c.index1), QString::fromUtf8(c.legende1));
        GroupeOptions(g, {cote0, cote1});
        cote0->setChecked(true);
    };
    Etiquette(Frame2, "Label46", Place(90, 390, 1950, 240), QString::fromUtf8("Départ"))->setFont(Gras(font()));
    Etiquette(Frame2, "Label47", Place(2490, 390, 1950, 240), QString::fromUtf8("Arrivée"))->setFont(Gras(font()));
    groupe(60, 630, {"Frame12", "Latitude", "Text14", "Text16", "OptN", 2, 3, "Nord", "Sud"}, Text14, Text16,
           OptNCaps[0], OptNCaps[1]);
    groupe(60, 1470, {"Frame13", "Longitude", "Text17", "Text18", "OptE", 2, 3, "Est", "Ouest"}, Text17, Text18,
           OptECaps[0], OptECaps[1]);
    groupe(2490, 630, {"Frame14", "Latitude", "Text20", "Text19", "OptN", 5, 4, "Nord", "Sud"}, Text20, Text19,
           OptNCaps[3], OptNCaps[2]);
    groupe(2490, 1470, {"Frame15", "Longitude", "Text22", "Text21", "OptE", 5, 4, "Est", "Ouest"}, Text22, Text21,
           OptECaps[3], OptECaps[2]);
    // Where the next slot pressed puts its position.
    Option2 = Cree<QRadioButton>(Frame2, "Option2", Place(2055, 630, 390, 1620));
    Option3 = Cree<QRadioButton>(Frame2, "Option3", Place(4485, 630, 390, 1620));
    for (QRadioButton* accolade : {Option2, Option3}) {
        accolade->setText(QStringLiteral("}"));
        accolade->setFont(Gras(font(), 20));
        accolade->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 0; height: 0; }"
                                               "QRadioButton { border: 1px solid gray; padding: 2px; }"
                                               "QRadioButton:checked { background: #c8d8f0; }"));
    }
    GroupeOptions(Frame2, {Option2, Option3});
    Option2->setChecked(true);

    Command10 = Legende(Cree<QPushButton>(Frame2, "Command10", Place(90, 2460, 1200, 1020)), QStringLiteral("Calcul"));
    Command10->setToolTip(QStringLiteral("Calcul"));
    const char* legendes[2] = {"Route Suivie", "Distance"};
    const char* unites[2] = {" °", " Nm"};
    const char* nomsLegendes[2] = {"Label48", "Label49"};
    const char* nomsUnites[2] = {"Label52", "Label53"};
    const char* noms[2] = {"Text24", "Text23"};
    QLineEdit* resultats[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int haut = 2460 + 570 * k;
        Etiquette(Frame2, nomsLegendes[k], Place(1440, haut + 90, 1200, 240), QString::fromUtf8(legendes[k]));
        resultats[k] = Cree<QLineEdit>(Frame2, noms[k], Place(2640, haut, 1590, 480));
        resultats[k]->setFont(Gras(resultats[k]->font(), 12));
        resultats[k]->setAlignment(Qt::AlignCenter);
        resultats[k]->setReadOnly(true);
        Etiquette(Frame2, nomsUnites[k], Place(4245, haut + 90, 600, 240), QString::fromUtf8(unites[k]));
    }
    Text24 = resultats[0];
    Text23 = resultats[1];
    Frame2->hide();
}

} // namespace pelmora
