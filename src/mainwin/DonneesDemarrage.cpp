// Start-up, exit, language and function keys of the main window.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "chart/CadreCarte.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/PoliceALaLargeur.h"
#include "mainwin/Donnees.h"
#include "mainwin/ReglagesDonnees.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "platform/TraductionQt.h"

namespace pelmora {

namespace {

constexpr double TwipsParPixel = 15.0;

int px(double twips)
{
    return qRound(twips / TwipsParPixel);
}

// An option button set from a stored Boolean: false takes the selection
// away even inside an exclusive group.
void FixeOption(QRadioButton* option, bool valeur)
{
    QButtonGroup* groupe = option->group();
    if (!valeur && groupe)
        groupe->setExclusive(false);
    option->setChecked(valeur);
    if (!valeur && groupe)
        groupe->setExclusive(true);
}

Qt::CheckState Etat(int valeur)
{
    return valeur == 0 ? Qt::Unchecked : valeur == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

int Valeur(const QCheckBox* c)
{
    return c->checkState() == Qt::Unchecked ? 0 : c->checkState() == Qt::Checked ? 1 : 2;
}

} // namespace

void Donnees::Form_Load()
{
    // The start-up's redraws reduce fields still being filled: they say nothing.
    enDemarrage_ = true;
    // Window and chart picture from the screen (twips).
    const double ecranLargeurTw = ecranPixels_.width() * TwipsParPixel;
    const double ecranHauteurTw = ecranPixels_.height() * TwipsParPixel;
    const double hauteurTw = ecranHauteurTw - 200;
    resize(px(ecranLargeurTw), px(hauteurTw));
    Frame3->resize(width(), Frame3->height());
    apercuClavier_ = std::make_unique<ApercuClavier>(this, [this](int touche, Qt::KeyboardModifiers) {
        return Form_KeyDown(touche);
    });
    Image1->setGeometry(px(50), px(hauteurTw / 10.88), px(ecranLargeurTw / 1.01), px(ecranHauteurTw / 1.15 - 150));
    fichierAide_ = dossier_ + QStringLiteral("/pelmora.chm");
    xCentreTw_ = Image1->width() * TwipsParPixel / 2;
    yCentreTw_ = Image1->height() * TwipsParPixel / 2;
    ImAstre[0]->setPixmap(Soleil->pixmap());

    nomCourant_ = msg_.MSG(9);
    AfficheMemoiresDroites();
    services_.carte->metSansCarte();
    for (QWidget* fond : {Image1, static_cast<QWidget*>(LabLon), static_cast<QWidget*>(LabLat)}) {
        QPalette p = fond->palette();
        p.setColor(QPalette::Window, Qt::white);
        fond->setPalette(p);
        fond->setAutoFillBackground(true);
    }
    PlaceLegendesAxes();

    HScroll1->setValue(2000);   // runs HScroll1_Change: zoom, then the current sight
    Label32->setText(QStringLiteral("Zoom : %1").arg(zoom_));

    const ReglagesDemarrage r = LitReglagesDemarrage(reglages_);
    Check2->setCheckState(Etat(r.C2));
    FixeOption(OpCarte[0], r.opCarte0);
    FixeOption(OpCarte[1], r.opCarte1);
    for (int i = 0; i < 4; ++i)
        Check1[i]->setCheckState(Etat(r.c1[i]));
    Option4[r.Prec]->setChecked(true);   // runs Option4_Click, which writes "Prec"
    Image10_Click(r.Langue);

    for (int i = 0; i < 24; ++i) {
        Combo1->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        Combo3->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    for (int i = 0; i < 60; ++i) {
        Combo2->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        Combo4->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    ChampsDateHeureTU();

    Text6->setText(r.T6);
    Text7->setText(r.T7);
    Text8->setText(r.T8);
    Text9->setText(r.T9);
    Text10->setText(r.T10);
    Text11->setText(r.T11);
    (r.Hem == QLatin1String("Nord") ? OptN[0] : OptN[1])->setChecked(true);
    (r.Lon == QLatin1String("Est") ? OptE[0] : OptE[1])->setChecked(true);

    Combo1->setEditText(Text3->text());
    Combo2->setEditText(Text4->text());
    Combo3->setEditText(Text3->text());
    Combo4->setEditText(Text4->text());
    debutEstime_ = Combo1->currentText() + QLatin1Char(':') + Combo2->currentText();
    finEstime_ = Combo3->currentText() + QLatin1Char(':') + Combo4->currentText();

    // The Sun's current position: its dials and caption, its ground point.
    PositionVivante(TypeAstre::Soleil);
    if (services_.PosSoleil)
        services_.PosSoleil();

    // InitEtoiles: the named stars in Combo6 (list position i - 1 is catalogue
    // entry i; the unnamed entries follow them and are not listed), nothing chosen.
    catalogue_ = services_.InitEtoiles ? services_.InitEtoiles() : std::vector<EntreeCatalogue>{};
    {
        const QSignalBlocker bloque(Combo6);
        Combo6->clear();
        for (const EntreeCatalogue& e : catalogue_)
            if (!e.nom.isEmpty())
                Combo6->addItem(e.nom);
        Combo6->setCurrentIndex(-1);
    }

    if (ecranPixels_.height() < 700)
        DispositionPetitEcran();
    Timer1_Timer();
    Timer1->start();
    enDemarrage_ = false;

    if (!DemarrerSansReglages()) {
        Termine();
        return;
    }
    // Stored values that could not be used have given way to their
    // defaults: the navigator is told which, once.
    QStringList refusees = r.refusees;
    for (const QString& cle : reglages_.clesRefusees())
        if (!refusees.contains(cle))
            refusees.append(cle);
    if (!refusees.isEmpty())
        messages_.MsgBox(msg_.MSG(MsgReglagesInutilisables) + refusees.join(QStringLiteral(", ")), BoutonsMessage::Ok,
                         {}, IconeMessage::Exclamation);
}

bool Donnees::DemarrerSansReglages()
{
    // The file is left as it is whatever the answer: nothing is saved to
    // it while it cannot be read. Closing the box starts the program.
    if (!reglages_.lectureRefusee())
        return true;
    const int choix = messages_.Choix(TexteReglagesIllisibles(reglages_, msg_),
                                      {msg_.MSG(MsgDemarrerParDefaut), msg_.MSG(MsgQuitterAuDemarrage)}, {},
                                      IconeMessage::Exclamation);
    return choix != 1;
}

void Donnees::HScroll1_Change()
{
    zoom_ = zoomDepuisDefilement(HScroll1->value());
    Label32->setText(QStringLiteral("Zoom : %1").arg(zoom_));
    RedessineDroites();
    CarteSiToujoursVisible();
}

void Donnees::DispositionPetitEcran()
{
    auto haut = [](QWidget* w, int twips) { w->move(w->x(), px(twips)); };
    // Buttons and fields keep the height their caption or text needs: the
    // 100 and 150 twips of the first design cut them off.
    constexpr int HauteurLisible = 300;
    for (QPushButton* b : {Command1, Command2})
        b->resize(b->width(), px(HauteurLisible));
    haut(Command1, 6600);
    haut(Command2, 6600);
    haut(Command26, 7000);
    for (QLabel* resultat : {Affichage_Azimuth, Affichage_Intercept}) {
        QFont f = resultat->font();
        f.setPointSizeF(10);
        f.setBold(false);
        resultat->setFont(f);
        resultat->resize(resultat->width(), px(300));
    }
    haut(Affichage_Azimuth, 7000);
    haut(Affichage_Intercept, 7300);
    Frame7->move(Frame7->x(), Frame7->y() - px(400));
    Command1->setIcon(QIcon());
    Command2->setIcon(QIcon());
    haut(Shape3, 2200);
    haut(Frame6, 5800);
    haut(Frame17, 4050);
    Label18->hide();
    Label20->hide();
    Label72->setText(QStringLiteral("Az\r\nIn"));
    Label72->show();
    Shape2->hide();
    for (QLineEdit* champ : {TDate[0], TDate[1], TDate[2], Text3, Text5, Text4}) {
        QFont f = champ->font();
        f.setPointSizeF(8);
        f.setBold(false);
        champ->setFont(f);
        champ->resize(champ->width(), px(HauteurLisible));
    }
}

void Donnees::Image10_Click(int index)
{
    langFile_ = index == 1 ? QStringLiteral("\\EN.txt") : QStringLiteral("\\FR.txt");
    msg_.fixeLangue(index == 1 ? Langue::Anglais : Langue::Francais);
    // Texts only: the fields, results and readouts keep their values
    // (ProprieteValeur); the run of the point computed stays in its tooltip
    // and beside the point, in the new language.
    ChargeLangue(langFile_, this, msg_, messages_, dossier_);
    for (QLabel* legende : legendesEstime_)
        ajustePoliceALaLargeur(legende, font());
    MontreRouteEstime();
    anglais_ = index == 1;
    TraduitTextesQt(!anglais_);
    TDate_Change();   // the weekday in the new language
    Image10[0]->show();
    Image10[1]->show();
    Image10[index == 1 ? 1 : 0]->hide();
    reglages_.SaveSetting(SectionValeurs, QStringLiteral("Langue"), QString::number(index == 1 ? 1 : 0));
}

bool Donnees::Form_KeyDown(int codeTouche)
{
    switch (codeTouche) {
    case Qt::Key_F1: Command5_Click(); return true;
    case Qt::Key_F2: Sortie_Click(); return true;
    case Qt::Key_F3: Command1_Click(); return true;
    case Qt::Key_F4: services_.carte->OuvreCartes(); return true;
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
        Droite_Click(codeTouche - Qt::Key_F5);
        return true;
    case Qt::Key_F9:
    case Qt::Key_F10: {
        const int valeur = HScroll1->value() + (codeTouche == Qt::Key_F9 ? 2000 : -2000);
        if (valeur >= HScroll1->minimum() && valeur <= HScroll1->maximum())
            HScroll1->setValue(valeur);
        return true;
    }
    default:
        return false;
    }
}

void Donnees::Sortie_Click()
{
    if (messages_.MsgBox(msg_.MSG(MsgQuitter), BoutonsMessage::OuiNon) != ReponseMessage::Oui) {
        annuleSortie_ = true;
        return;
    }
    ReglagesSortie v;
    v.T6 = Text6->text();
    v.T7 = Text7->text();
    v.T8 = Text8->text();
    v.T9 = Text9->text();
    v.nord = OptN[0]->isChecked();
    v.est = OptE[0]->isChecked();
    v.T10 = Text10->text();
    v.T11 = Text11->text();
    v.C2 = Valeur(Check2);
    v.opCarte0 = OpCarte[0]->isChecked();
    v.opCarte1 = OpCarte[1]->isChecked();
    for (int i = 0; i < 4; ++i)
        v.c1[i] = Valeur(Check1[i]);
    // A store that cannot be written: the navigator is told where it is and
    // chooses to try again (once the file or folder is writable), to quit
    // knowing the settings are not kept, or to go back with every field as
    // it stands.
    while (!EcritReglagesSortie(reglages_, v)) {
        const int choix = messages_.Choix(TexteReglagesNonEnregistres(reglages_, msg_),
                                          {msg_.MSG(MsgReessayer), msg_.MSG(MsgQuitterSansEnregistrer),
                                           msg_.MSG(MsgRevenirAuLogiciel)},
                                          {}, IconeMessage::Exclamation);
        if (choix == 1)
            break;
        if (choix != 0) {
            annuleSortie_ = true;
            return;
        }
    }

    Termine();
}

void Donnees::Termine()
{
    // The other windows, in this order, those that exist.
    for (const char* nom : {"apropos", "Ciel", "FSelect", "Impression", "Utilisateur"})
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (fenetre != this && fenetre->objectName() == QLatin1String(nom))
                fenetre->close();
    // The clock last, which the places editor started again as it closed:
    // nothing of the window runs once it is left.
    Timer1->stop();
    termine_ = true;
    if (fin_)
        fin_();
}

} // namespace pelmora
