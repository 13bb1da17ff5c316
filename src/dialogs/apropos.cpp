#include "dialogs/apropos.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "core/LectureVisee.h"
#include "dialogs/Controles.h"
#include "dialogs/ImagesApropos.h"
#include "dialogs/PlacementTwips.h"
#include "lang/TableMessages.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/PoliceALaLargeur.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Bureau.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"

namespace pelmora {

namespace {

QFont Police(const char* famille, double points, bool gras, bool souligne = false)
{
    QFont police{QString::fromLatin1(famille)};
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setUnderline(souligne);
    return police;
}

void Couleur(QLabel* etiquette, const QColor& couleur)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(p);
}

QDateTime InstantTu(const Horloge& horloge)
{
    const TempsSysteme t = horloge.GetSystemTime();
    return {QDate(t.annee, t.mois, t.jour), QTime(t.heure, t.minute, t.seconde, t.millisecondes), Qt::UTC};
}

} // namespace

apropos::apropos(Messages& boites, TableMessages& messages, Bureau& bureau, const Horloge& horloge,
                 VersionProgramme version, QString dossierProgramme, QWidget* parent)
    : QDialog(parent), boites_(boites), messages_(messages), bureau_(bureau), horloge_(horloge), version_(version),
      dossierProgramme_(std::move(dossierProgramme)), fond_(ImageFondApropos())
{
    setObjectName(QStringLiteral("apropos"));
    setWindowTitle(messages_.MSG(MsgTitreApropos));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFont(Police("MS Sans Serif", 8.25, false));
    setFixedSize(pixelsDepuisTwips(9225), pixelsDepuisTwips(5550));
    creeControles();
}

void apropos::creeControles()
{
    const QColor bleu(0, 0, 255);
    Label1 = Nomme(new QLabel(QStringLiteral("Pelmora"), this), "Label1");
    Label1->setGeometry(placeTwips(525, -255, 4305, 1365));
    Label1->setAlignment(Qt::AlignCenter);
    Couleur(Label1, bleu);

    struct Ligne {
        int index;
        int gauche, haut, largeur, hauteur;
        const char* legende;
        bool centree;
    };
    const Ligne lignes[] = {
        {0, 6405, 60, 2250, 240, "Calculs  de  droites  de  hauteur ", true},
        {4, 5865, 270, 3345, 240, "du  soleil à partir de la  méthode ", true},
        {5, 6405, 480, 2250, 240, "de Newcomb et Meeus", true},
        {2, 6450, 825, 2160, 240, "Écrit en C++ avec Qt, 2026", false},
        {3, 7020, 1140, 1035, 240, "Version   :  2.0", false},
        {1, 6405, 1410, 1725, 195, "Contactez les Auteurs  : ", false},
    };
    for (const Ligne& l : lignes) {
        QLabel* etiquette = Nomme(new QLabel(QString::fromUtf8(l.legende), this), "Label2", l.index);
        etiquette->setGeometry(placeTwips(l.gauche, l.haut, l.largeur, l.hauteur));
        if (l.centree)
            etiquette->setAlignment(Qt::AlignCenter);
        Label2[static_cast<std::size_t>(l.index)] = etiquette;
    }

    Shape1 = Nomme(new QFrame(this), "Shape1");
    Shape1->setGeometry(placeTwips(6225, 1515, 2820, 1110));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid #808080; border-radius: 8px; }"));
    // The contact heading sits on the frame's top edge, on white.
    Label2[1]->setAutoFillBackground(true);
    Label2[1]->raise();

    const QCursor pointeur = CurseurLienApropos();
    auto lien = [&](const char* nom, int gauche, int haut, int largeur, const QString& legende, bool souligne) {
        QLabel* etiquette = Nomme(new QLabel(legende, this), nom);
        etiquette->setGeometry(placeTwips(gauche, haut, largeur, 225));
        etiquette->setFont(Police("MS Sans Serif", 9.75, true, souligne));
        Couleur(etiquette, bleu);
        etiquette->setCursor(pointeur);
        return etiquette;
    };
    Label3 = lien("Label3", 6405, 1695, 2250, QStringLiteral("Équipe Pelmora"), false);
    Label4 = lien("Label4", 6405, 1965, 2265, QStringLiteral("Groupe de calcul"), false);
    Label5 = lien("Label5", 6405, 2295, 2550, QStringLiteral("Site de PELMORA"), true);
    SurRelachementSouris(Label3, [this] { Label3_Click(); });
    SurRelachementSouris(Label4, [this] { Label4_Click(); });
    SurRelachementSouris(Label5, [this] { Label5_Click(); });

    const QPixmap images[2] = {ImagePhareJour(), ImagePhareNuit()};
    const QRect places[2] = {placeTwips(6300, 2685, 1830, 2745), placeTwips(6300, 2670, 2700, 2745)};
    for (int i = 0; i < 2; ++i) {
        Image1[i] = Nomme(new QLabel(this), "Image1", i);
        Image1[i]->setGeometry(places[i]);
        Image1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image1[i]->setPixmap(images[i]);
        Image1[i]->setMouseTracking(true);
        Image1[i]->installEventFilter(this);
    }
    Image1[1]->hide();

    Command1 = Nomme(new QPushButton(QStringLiteral("Retour"), this), "Command1");
    Command1->setGeometry(placeTwips(3810, 5025, 1575, 495));
    Command1->setFont(Police("MS Sans Serif", 8.25, true));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void apropos::Form_Load(const QString& langFile)
{
    ChargeLangue(langFile, this, messages_, boites_, dossierProgramme_);
    setWindowTitle(messages_.MSG(MsgTitreApropos));
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
    Label2[3]->setText(QStringLiteral("Version : %1.%2").arg(version_.majeure).arg(version_.mineure));
    // The design fonts may be missing: the texts keep to their places.
    ajustePoliceALaLargeur(Label1, Police("Comic Sans MS", 48, true));
    for (QLabel* etiquette : Label2)
        ajustePoliceALaLargeur(etiquette, font());
    for (QLabel* etiquette : {Label3, Label4, Label5})
        ajustePoliceALaLargeur(etiquette, etiquette->font());
    Label2[1]->adjustSize();   // sized to its text
}

void apropos::Image1_MouseMove(int index)
{
    if (index < 0 || index > 1)
        return;
    const QDateTime D = InstantTu(horloge_);
    // Across midnight too: the time since the last swap, not the time of day.
    if (TI_.isValid()) {
        const qint64 ecartMs = TI_.msecsTo(D);
        if (ecartMs >= 0 && ecartMs < IntervalleEchangeMs)
            return;
    }
    TI_ = D;
    Image1[1 - index]->show();
    Image1[index]->hide();
}

QUrl apropos::lienCourriel() const
{
    return QUrl(QStringLiteral("mailto:%1?subject=Pelmora V%2.%3.%4")
                    .arg(QLatin1String(AdresseAuteurs))
                    .arg(version_.majeure)
                    .arg(version_.mineure)
                    .arg(version_.revision));
}

void apropos::Label3_Click()
{
    bureau_.ouvre(lienCourriel());
}

void apropos::Label4_Click()
{
    boites_.MsgBox(messages_.MSG(MsgDeuxiemeAuteur));
}

void apropos::Label5_Click()
{
    bureau_.ouvre(QUrl(QLatin1String(SiteProgramme)));
}

void apropos::Command1_Click()
{
    accept();
}

void apropos::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.drawPixmap(0, 0, fond_);
    QDialog::paintEvent(evenement);
}

bool apropos::eventFilter(QObject* cible, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseMove)
        for (int i = 0; i < 2; ++i)
            if (cible == Image1[i])
                Image1_MouseMove(i);
    return QDialog::eventFilter(cible, evenement);
}

} // namespace pelmora
