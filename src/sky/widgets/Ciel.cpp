#include "sky/widgets/Ciel.h"

#include "windowkit/Cadrans.h"
#include "windowkit/CadransDessin.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/LettreGrecque.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "sky/ChoixAstreCiel.h"
#include "sky/widgets/VueCarteCiel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace pelmora {

namespace {

int px(double twips)
{
    return qRound(twips / TwipsParPixelEcran);
}

QRect Place(double gauche, double haut, double largeur, double hauteur)
{
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

QRect Place(const BoiteTwips& b)
{
    return Place(b.gaucheTwips, b.hautTwips, b.largeurTwips, b.hauteurTwips);
}

template <class T> T* Cree(QWidget* parent, const char* nom, const QRect& place, int index = -1)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    if (index >= 0)
        c->setProperty("Index", index);
    c->setGeometry(place);
    return c;
}

QFont Police(const QFont& base, double points, bool gras, const QString& famille = {})
{
    QFont f = base;
    if (!famille.isEmpty())
        f.setFamily(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

} // namespace

Ciel::Ciel(Horloge& horloge, FenetreVisee& visee, std::shared_ptr<const SourceCiel> source, TableMessages& msg,
           Messages& boites, QString langFile, QString dossier, Images images, QSize ecranPixels, QWidget* parent)
    : QWidget(parent, Qt::Window), horloge_(horloge), visee_(visee), source_(std::move(source)), msg_(msg),
      boites_(boites), langFile_(std::move(langFile)), dossier_(std::move(dossier)), images_(std::move(images)),
      ecranPixels_(ecranPixels), carte_(*source_), surface_(QSize(1, 1))
{
    setObjectName(QStringLiteral("Ciel"));
    setWindowTitle(msg_.MSG(MsgTitreCiel));
    if (ecranPixels_.isEmpty())
        ecranPixels_ = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    creeControles();
}

Ciel::~Ciel()
{
    // The list and the timer go after the model: nothing of theirs may run now.
    List1->blockSignals(true);
    Timer1->stop();
}

void Ciel::creeControles()
{
    QFont police = font();
    police.setPointSizeF(8.25);
    setFont(police);

    List1 = Cree<QListWidget>(this, "List1", Place(geometrie_.List1));
    Picture1 = Cree<VueCarteCiel>(this, "Picture1", Place(geometrie_.Picture1));
    HScroll1 = Cree<QScrollBar>(this, "HScroll1", Place(geometrie_.HScroll1));
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setRange(0, 200);
    HScroll1->setSingleStep(5);
    HScroll1->setPageStep(10);
    HScroll1->setValue(100);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);

    Frame8 = Cree<QFrame>(this, "Frame8", Place(geometrie_.Frame8));
    Frame8->setFont(Police(font(), 7.5, false));
    Command1 = Cree<QPushButton>(Frame8, "Command1", Place(420, 690, 1455, 525));
    Command1->setText(QStringLiteral("Rafraichir"));
    Check2 = Cree<QCheckBox>(Frame8, "Check2", Place(225, 30, 1785, 420));
    Check2->setText(QStringLiteral("Rafraichissement automatique"));
    Check2->setChecked(true);
    Frame2 = Cree<QGroupBox>(Frame8, "Frame2", Place(2145, 420, 1410, 795));
    Frame2->setTitle(QStringLiteral("Carte"));
    Option1[0] = Cree<QRadioButton>(Frame2, "Option1", Place(60, 225, 1320, 240), 0);
    Option1[0]->setText(QStringLiteral("Equatoriale"));
    Option1[1] = Cree<QRadioButton>(Frame2, "Option1", Place(60, 480, 1320, 240), 1);
    Option1[1]->setText(QStringLiteral("Horizontale"));
    Option1[1]->setChecked(true);
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(Option1[0]);
    groupe->addButton(Option1[1]);

    Label2 = Cree<QLabel>(Frame8, "Label2", Place(2040, 60, 2670, 360));
    Label2->setText(QStringLiteral(" "));
    Label2->setFont(Police(font(), 12, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Bayer1 = Cree<QLabel>(Frame8, "Bayer1", Place(3585, 480, 315, 525));
    Bayer1->setFont(Police(font(), 14.25, false));
    Bayer1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Bayer2 = Cree<QLabel>(Frame8, "Bayer2", Place(3900, 480, 810, 525));
    Bayer2->setFont(Police(font(), 14.25, false, QStringLiteral("Arial")));
    Bayer2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PicHE = new SurfaceCadran(SurfaceCadran::Genre::Hauteur, Frame8, MarquesHauteur::Arcs);
    PicHE->setObjectName(QStringLiteral("PicHE"));
    PicHE->setGeometry(Place(4800, 165, 1080, 1020));
    Label36 = Cree<QLabel>(Frame8, "Label36", Place(4785, 0, 1290, 195));
    Label36->setText(QStringLiteral("Hauteur"));
    PicAZ = new SurfaceCadran(SurfaceCadran::Genre::Azimut, Frame8);
    PicAZ->setObjectName(QStringLiteral("PicAZ"));
    PicAZ->setGeometry(Place(6090, 165, 1080, 1020));
    Label35 = Cree<QLabel>(Frame8, "Label35", Place(6090, 0, 1290, 195));
    Label35->setText(QStringLiteral("Azimut"));
    for (QLabel* titre : {Label35, Label36})
        titre->adjustSize();
    Command4 = Cree<QPushButton>(Frame8, "Command4", Place(8520, 270, 1245, 915));
    Command4->setText(QStringLiteral("Fermer"));
    Command4->setIcon(QIcon(images_.icone));
    Command4->setIconSize(QSize(24, 24));

    // Handlers.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { AffCiel(); });   // Timer1_Timer
    SurRelachementSouris(Check2, [this] { Check2_MouseUp(); });
    SurTouche(Check2, MomentTouche::Relachee, [this](int) { Check2_MouseUp(); });   // Check2_KeyUp
    SurValeur(HScroll1, [this] { AffCiel(); });   // HScroll1_Change and HScroll1_Scroll
    for (QRadioButton* option : Option1)
        connect(option, &QRadioButton::clicked, this, [this] { AffCiel(); });   // Option1_Click
    // A choice in the list, by the user or the program; the list taking the
    // focus (which makes its first item current without choosing it) is none.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    Picture1->surMouvement = [this](double x, double y) { Picture1_MouseMove(x, y); };
    Picture1->surClic = [this](double x, double y) { clicCarte(x, y); };
    Picture1->infoBulle = [this](double x, double y) {
        const CibleCiel cible = carte_.cibleEn(x, y);
        return cible.genre == CibleCiel::Genre::Etoile ? carte_.Shet(cible.index).bayer : QString();
    };
}

namespace {

// A check box caption too long for its box goes on two lines, as the
// box's design height allows.
void LegendeSurDeuxLignes(QCheckBox* boite)
{
    QString texte = boite->text().simplified();
    const int place = boite->width() - boite->iconSize().width() - 24;
    const int milieu = static_cast<int>(texte.lastIndexOf(QLatin1Char(' '), texte.size() / 2 + 4));
    if (boite->fontMetrics().horizontalAdvance(texte) > place && milieu > 0)
        texte[milieu] = QLatin1Char('\n');
    boite->setText(texte);
}

} // namespace

void Ciel::Form_Load()
{
    appliqueLangue(langFile_);
    setWindowIcon(QIcon(images_.icone));
    resize(px(ecranPixels_.width() * TwipsParPixelEcran - 100), px(ecranPixels_.height() * TwipsParPixelEcran - 300));
    carte_.fixeImages(images_.soleil.toImage(), images_.lune.toImage(), TwipsParPixelEcran);
    HScroll1->setValue(0);
    charge_ = true;
    Timer1->start();
    Form_Resize();
}

void Ciel::appliqueLangue(const QString& langFile)
{
    langFile_ = langFile;
    ChargeLangue(langFile_, this, msg_, boites_, dossier_);
    LegendeSurDeuxLignes(Check2);
    setWindowTitle(msg_.MSG(MsgTitreCiel));
    // The dials' titles are sized to their text, whichever language gave it.
    for (QLabel* titre : {Label35, Label36})
        titre->adjustSize();
    if (charge_)
        montreLectures();
}

void Ciel::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Form_Resize();
}

void Ciel::Form_Resize()
{
    geometrie_ = pelmora::Form_Resize(geometrie_, width() * TwipsParPixelEcran, height() * TwipsParPixelEcran);
    appliqueGeometrie();
    AffCiel();
}

void Ciel::appliqueGeometrie()
{
    List1->setGeometry(Place(geometrie_.List1));
    Picture1->setGeometry(Place(geometrie_.Picture1));
    HScroll1->setGeometry(Place(geometrie_.HScroll1));
    Frame8->setGeometry(Place(geometrie_.Frame8));
    HScroll1->raise();
}

void Ciel::AffCiel()
{
    if (!charge_)
        return;   // the stars exist once the window is loaded
    const QSize taille = Picture1->size().expandedTo(QSize(1, 1));
    if (surface_.image().size() != taille)
        surface_.redimensionne(taille);
    carte_.AffCiel(surface_, ReglageCiel{HScroll1->value(), Option1[1]->isChecked()}, horloge_,
                   visee_.positionEstimee());
    {
        const QSignalBlocker bloque(List1);
        List1->clear();
        List1->addItems(carte_.List1());
        if (const auto& choix = carte_.choixListe())
            List1->setCurrentRow(static_cast<int>(carte_.List1().indexOf(*choix)));
    }
    derniereCible_ = {};
    montreLectures();
    Picture1->montreImage(surface_.image());
}

void Ciel::redessine()
{
    carte_.Dessine(surface_);
    Picture1->montreImage(surface_.image());
}

void Ciel::Check2_MouseUp()
{
    if (Check2->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

void Ciel::Command4_Click()
{
    close();
}

void Ciel::List1_Click()
{
    const QList<QListWidgetItem*> choisis = List1->selectedItems();
    if (choisis.isEmpty())
        return;
    carte_.List1_Click(choisis.front()->text());
    redessine();
    montreLectures();
}

void Ciel::Picture1_MouseMove(double xTwips, double yTwips)
{
    const CibleCiel cible = carte_.cibleEn(xTwips, yTwips);
    carte_.survole(xTwips, yTwips);
    // Only a star label changes the map's colours.
    if (cible.genre == CibleCiel::Genre::Etoile && cible != derniereCible_)
        redessine();
    derniereCible_ = cible;
    montreLectures();
}

void Ciel::clicCarte(double xTwips, double yTwips)
{
    const CibleCiel cible = carte_.cibleEn(xTwips, yTwips);
    switch (cible.genre) {
    case CibleCiel::Genre::Soleil: SOL_Click(visee_); break;
    case CibleCiel::Genre::Lune: Lune_Click(visee_); break;
    case CibleCiel::Genre::Planete: LaP_Click(visee_, carte_.Shapla(cible.index).legende.texte); break;
    case CibleCiel::Genre::Etoile: {
        const EtoileCiel& etoile = carte_.Shet(cible.index);
        if (Laet_Click(visee_, etoile, cible.index) == ChoixEtoile::Impossible)
            boites_.MsgBox(texteEtoileRefusee(msg_, etoile.nom));
        break;
    }
    case CibleCiel::Genre::Carte: break;
    }
}

void Ciel::montreLectures()
{
    const LecturesCiel& l = carte_.lectures();
    Label2->setText(l.Label2);
    Bayer1->setText(l.Bayer1.isEmpty() ? QString() : LettreGrecque(l.Bayer1.at(0)));
    Bayer2->setText(l.Bayer2);
    if (l.cadrans) {
        PicAZ->fixeValeur(l.cadrans->azimutDeg);
        PicHE->fixeValeur(l.cadrans->hauteurDeg);
        Label35->setText(texteCadranAzimut(msg_, l.cadrans->azimutDeg));
        Label36->setText(texteCadranHauteur(msg_, l.cadrans->hauteurDeg));
        Label35->adjustSize();
        Label36->adjustSize();
    }
    for (QWidget* cadran : std::initializer_list<QWidget*>{PicAZ, PicHE, Label35, Label36})
        cadran->setVisible(l.cadransVisibles);
}

} // namespace pelmora
