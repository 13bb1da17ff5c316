#include "dialogs/Impression.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/LectureVisee.h"
#include "dialogs/Controles.h"
#include "dialogs/PlacementTwips.h"
#include "lang/TableMessages.h"
#include "lang/TexteErreurFichier.h"
#include "windowkit/PoliceALaLargeur.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Imprimante.h"
#include "platform/Messages.h"

namespace pelmora {

namespace {

constexpr qreal EchelleImpression = 3.0;

void FondBlanc(QWidget* controle)
{
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, Qt::white);
    controle->setPalette(p);
    controle->setAutoFillBackground(true);
}

// The five lines of a row: name label and caption, sign label, value label
// and design text.
struct LigneRangee {
    const char* nom;
    const char* legende;
    const char* signe;
    const char* valeur;
    const char* texteValeur;
};
constexpr LigneRangee LignesRangee[5] = {
    {"Label16", "heure", "Label57", "Label32", "00:00:00"},
    {"Label27", "Latitude", "Label58", "Label33", "00°00' N"},
    {"Label28", "Longitude", "Label59", "Label34", "000°00' W"},
    {"Label30", "Azimuth ", "Label60", "Label35", "000°"},
    {"Label31", "Intercept", "Label61", "Label36", "00.0'"},
};

} // namespace

Impression::Impression(Messages& boites, const TableMessages& messages, Imprimante& imprimante,
                       std::function<QImage()> imageCarte, QWidget* parent)
    : QWidget(parent, Qt::Window), boites_(boites), messages_(messages), imprimante_(imprimante),
      imageCarte_(std::move(imageCarte))
{
    setObjectName(QStringLiteral("Impression"));
    setWindowTitle(messages_.MSG(MsgTitreImpression));
    FondBlanc(this);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    setFont(police);
    policeRangees_ = QFont(QStringLiteral("Arial Narrow"));
    policeRangees_.setPointSizeF(9.75);
    policeRangees_.setBold(true);
    policeRangees_.setItalic(true);
    setFixedSize(pixelsDepuisTwips(15180), pixelsDepuisTwips(11010));
    creeControles();
    SurClicFond(this, [this] { Form_Click(); });
    SurRelachementSouris(Image1, [this] { Image1_Click(); });
}

void Impression::creeControles()
{
    Image1 = Nomme(new QLabel(this), "Image1");
    Image1->setGeometry(placeTwips(15, 15, 15120, 9330));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame1 = Nomme(new QFrame(this), "Frame1");
    Frame1->setGeometry(placeTwips(12810, 2910, 1995, 750));
    Frame1->setFrameShape(QFrame::Box);
    FondBlanc(Frame1);
    Command1 = Nomme(new QPushButton(QStringLiteral("Imprimer"), Frame1), "Command1");
    Command1->setGeometry(placeTwips(45, 180, 1875, 495));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    const int gauches[NombreRangees] = {60, 2850, 5610, 8355};
    for (int i = 0; i < NombreRangees; ++i) {
        QGroupBox* cadre = Nomme(new QGroupBox(this), "Frame4", i);
        cadre->setGeometry(placeTwips(gauches[i], 9240, 2660, 1600));
        cadre->setFont(policeRangees_);
        FondBlanc(cadre);
        for (int l = 0; l < 5; ++l) {
            const LigneRangee& ligne = LignesRangee[l];
            const int haut = 250 * (l + 1);
            QLabel* nom = Nomme(new QLabel(QString::fromUtf8(ligne.legende), cadre), ligne.nom, i);
            nom->setGeometry(placeTwips(150, haut, 900, 250));
            QLabel* signe = Nomme(new QLabel(QStringLiteral("  ="), cadre), ligne.signe, i);
            signe->setGeometry(placeTwips(1050, haut, 330, 250));
            QLabel* valeur = Nomme(new QLabel(QString::fromUtf8(ligne.texteValeur), cadre), ligne.valeur, i);
            valeur->setGeometry(placeTwips(1400, haut, 1200, 250));
            for (QLabel* etiquette : {nom, signe, valeur})
                ajustePoliceALaLargeur(etiquette, policeRangees_);
            valeurs_[i][l] = valeur;
        }
        cadre->hide();
        Frame4[i] = cadre;
    }
    Frame1->raise();
}

void Impression::afficheRangee(int rangee, int numero, const LigneImpression& ligne)
{
    if (rangee < 0 || rangee >= NombreRangees)
        return;
    const TextesRangee t = textesRangee(numero, ligne);
    Frame4[rangee]->setTitle(t.titre);
    const QString textes[5] = {t.heure, t.latitude, t.longitude, t.azimut, t.intercept};
    for (int l = 0; l < 5; ++l) {
        valeurs_[rangee][l]->setText(textes[l]);
        ajustePoliceALaLargeur(valeurs_[rangee][l], policeRangees_);
    }
    Frame4[rangee]->show();
}

void Impression::cacheRangee(int rangee)
{
    if (rangee >= 0 && rangee < NombreRangees)
        Frame4[rangee]->hide();
}

void Impression::cacheRangees()
{
    for (QGroupBox* cadre : Frame4)
        cadre->hide();
}

void Impression::Form_Activate()
{
    if (!icone_.isNull())
        setWindowIcon(icone_);
    // Only the title follows the interface language: the sheet itself, as
    // it is printed, keeps its design texts.
    setWindowTitle(messages_.MSG(MsgTitreImpression));
    Frame1->show();
    Image1->clear();
    if (imageCarte_) {
        const QImage carte = imageCarte_();
        if (!carte.isNull())
            Image1->setPixmap(QPixmap::fromImage(carte));
    }
}

QImage Impression::imageFeuille()
{
    Frame1->hide();
    QImage page(size() * EchelleImpression, QImage::Format_RGB32);
    page.setDevicePixelRatio(EchelleImpression);
    page.fill(Qt::white);
    render(&page);
    Frame1->show();
    return page;
}

void Impression::Command1_Click()
{
    const QImage page = imageFeuille();
    if (imprimante_.imprime(page) != ResultatImpression::Echec)
        return;
    // Nothing printed; a PDF file that could not be written says why.
    QString texte = messages_.MSG(MsgImpressionEchouee);
    if (const std::optional<PdfNonEcrit> pdf = imprimante_.pdfNonEcrit())
        texte += QLatin1Char('\n') + messages_.MSG(MsgPdfNonEcrit)
                                         .arg(QDir::toNativeSeparators(pdf->chemin), TexteErreurFichier(pdf->erreur, messages_));
    boites_.MsgBox(texte);
}

void Impression::Form_Click()
{
    hide();
}

void Impression::Image1_Click()
{
    hide();
}

bool Impression::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(evenement);
}

} // namespace pelmora
