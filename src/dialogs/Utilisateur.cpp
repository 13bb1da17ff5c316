#include "dialogs/Utilisateur.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "core/LectureVisee.h"
#include "dialogs/Controles.h"
#include "lang/TableMessages.h"
#include "lang/TexteErreurFichier.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Messages.h"

namespace pelmora {

namespace {

QLineEdit* ChampCourt(QWidget* parent, const char* nom)
{
    auto* champ = Nomme(new QLineEdit(parent), nom);
    champ->setFixedWidth(52);
    return champ;
}

} // namespace

Utilisateur::Utilisateur(Messages& boites, TableMessages& messages, QString cheminLieux,
                         QString dossierProgramme, LiensUtilisateur liens, QWidget* parent)
    : QDialog(parent), boites_(boites), messages_(messages), cheminLieux_(std::move(cheminLieux)),
      dossierProgramme_(std::move(dossierProgramme)), liens_(std::move(liens))
{
    setObjectName(QStringLiteral("Utilisateur"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (parent)
        setWindowIcon(parent->windowIcon());
    creeControles();
    relieGestionnaires();
}

void Utilisateur::creeControles()
{
    List1 = Nomme(new QListWidget(this), "List1");
    List1->setMinimumSize(210, 280);

    Shape1 = Nomme(new QFrame(this), "Shape1");
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 3px solid #000040; border-radius: 10px; }"));
    Label2 = Nomme(new QLabel(QStringLiteral("Nom :"), Shape1), "Label2");
    Text4 = Nomme(new QLineEdit(Shape1), "Text4");
    Text4->setMaxLength(LongueurMaxNomLieu);
    Text4->setMinimumWidth(260);
    Label2->setBuddy(Text4);

    auto cadreCoordonnee = [this](QGroupBox*& cadre, const char* nomCadre, const char* titre, QLineEdit*& degres,
                                  const char* nomDegres, QLabel*& signeDegres, const char* nomSigneDegres,
                                  QLineEdit*& minutes, const char* nomMinutes, QLabel*& signeMinutes,
                                  const char* nomSigneMinutes, std::array<QRadioButton*, 2>& options,
                                  const char* nomOptions, const char* option0, const char* option1) {
        cadre = Nomme(new QGroupBox(QString::fromUtf8(titre), Shape1), nomCadre);
        degres = ChampCourt(cadre, nomDegres);
        signeDegres = Nomme(new QLabel(QStringLiteral(" °"), cadre), nomSigneDegres);
        minutes = ChampCourt(cadre, nomMinutes);
        signeMinutes = Nomme(new QLabel(QStringLiteral(" '"), cadre), nomSigneMinutes);
        options[0] = Nomme(new QRadioButton(QString::fromUtf8(option0), cadre), nomOptions, 0);
        options[1] = Nomme(new QRadioButton(QString::fromUtf8(option1), cadre), nomOptions, 1);
        options[0]->setChecked(true);
        auto* ligne = new QHBoxLayout(cadre);
        ligne->addWidget(degres);
        ligne->addWidget(signeDegres);
        ligne->addWidget(minutes);
        ligne->addWidget(signeMinutes);
        ligne->addStretch(1);
        ligne->addWidget(options[0]);
        ligne->addWidget(options[1]);
    };
    cadreCoordonnee(Frame5, "Frame5", "Latitude:", Text8, "Text8", Label23, "Label23", Text9, "Text9", Label11,
                    "Label11", OptN, "OptN", "Nord", "Sud");
    cadreCoordonnee(Frame6, "Frame6", "Longitude:", Text6, "Text6", Label25, "Label25", Text7, "Text7", Label19,
                    "Label19", OptE, "OptE", "Est", "Ouest");

    Label1[0] = Nomme(new QLabel(QStringLiteral("Rayon du cercle (Nm) "), Shape1), "Label1", 0);
    Text3 = ChampCourt(Shape1, "Text3");
    Label1[1] = Nomme(new QLabel(QStringLiteral("Entre  2  et  4"), Shape1), "Label1", 1);
    Label1[0]->setBuddy(Text3);

    auto* unites = new QWidget(Shape1);
    Option1[0] = Nomme(new QRadioButton(QStringLiteral("Degrés Minutes"), unites), "Option1", 0);
    Option1[1] = Nomme(new QRadioButton(QStringLiteral("Degrés Centièmes"), unites), "Option1", 1);
    Option1[0]->setChecked(true);
    auto* ligneUnites = new QHBoxLayout(unites);
    ligneUnites->setContentsMargins(0, 0, 0, 0);
    ligneUnites->addWidget(Option1[0]);
    ligneUnites->addWidget(Option1[1]);
    ligneUnites->addStretch(1);

    auto* grille = new QGridLayout(Shape1);
    grille->setContentsMargins(14, 12, 14, 12);
    auto* ligneNom = new QHBoxLayout;
    ligneNom->addWidget(Label2);
    ligneNom->addWidget(Text4, 1);
    grille->addLayout(ligneNom, 0, 0, 1, 4);
    grille->addWidget(Frame5, 1, 0, 1, 4);
    grille->addWidget(Frame6, 2, 0, 1, 4);
    grille->addWidget(Label1[0], 3, 0);
    grille->addWidget(Text3, 3, 1);
    grille->addWidget(Label1[1], 3, 2);
    grille->addWidget(unites, 4, 0, 1, 4);
    grille->setColumnStretch(3, 1);

    Command1 = Nomme(new QPushButton(QStringLiteral("Nouveau"), this), "Command1");
    Command3 = Nomme(new QPushButton(QStringLiteral("Modifier"), this), "Command3");
    Command4 = Nomme(new QPushButton(QStringLiteral("Supprimer"), this), "Command4");
    Command2 = Nomme(new QPushButton(this), "Command2");
    Command2->setIconSize(QSize(32, 32));
    Command2->setFixedSize(48, 44);
    for (QPushButton* bouton : {Command1, Command3, Command4, Command2}) {
        bouton->setAutoDefault(false);
        bouton->setDefault(false);
    }
    Command3->setEnabled(false);
    Command4->setEnabled(false);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Command1);
    boutons->addWidget(Command3);
    boutons->addWidget(Command4);
    boutons->addStretch(1);
    boutons->addWidget(Command2);
    auto* droite = new QVBoxLayout;
    droite->addWidget(Shape1);
    droite->addStretch(1);
    droite->addLayout(boutons);
    auto* fenetre = new QHBoxLayout(this);
    fenetre->addWidget(List1, 1);
    fenetre->addLayout(droite);
    fenetre->setSizeConstraint(QLayout::SetFixedSize);   // a fixed dialog border
}

void Utilisateur::relieGestionnaires()
{
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            List1_Click();
        majBoutons();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int i = 0; i < 2; ++i) {
        SurClic(Option1[i], [this, i] { Option1_Click(i); });
        SurClic(OptN[i], [this] { champModifie(); });
        SurClic(OptE[i], [this] { champModifie(); });
    }
    for (QLineEdit* champ : {Text3, Text4, Text6, Text7, Text8, Text9})
        SurChangement(champ, [this] { champModifie(); });
}

void Utilisateur::Form_Load(const QString& langFile)
{
    ChargeLangue(langFile, this, messages_, boites_, dossierProgramme_);
    setWindowTitle(texte(MsgTitreUtilisateur));
    MinouCent_ = MinutesArc;
    Modif_ = false;
    const QIcon icone = windowIcon();
    Command2->setIcon(icone.isNull() ? style()->standardIcon(QStyle::SP_DialogCloseButton) : icone);
    ChargeUtilisateur();
}

void Utilisateur::ChargeUtilisateur()
{
    if (liens_.Timer1Actif)
        liens_.Timer1Actif(false);
    horlogeArretee_ = true;
    const LectureFichierLieux lecture = LitFichierLieux(cheminLieux_);
    liste_ = lecture.liste;
    lectureSeule_ = lecture.etat == EtatFichierLieux::Illisible || lecture.etat == EtatFichierLieux::TropGrand;
    List1->clear();
    for (int i = 0; i < liste_.nombre(); ++i)
        List1->addItem(liste_.lieu(i).NomUtil);
    majBoutons();
    // Why the file is not read: too large, or the reason it cannot be (a
    // folder, a pipe, no right).
    const QString chemin = QDir::toNativeSeparators(cheminLieux_);
    if (lecture.erreur)
        boites_.MsgBox(texte(MsgLieuxNonLus).arg(chemin, TexteErreurFichier(*lecture.erreur, messages_)),
                       BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
    else if (lectureSeule_)
        boites_.MsgBox(texte(MsgLieuxIllisibles).arg(chemin), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
}

bool Utilisateur::SauveUtilisateur()
{
    if (lectureSeule_)
        return true;   // nothing of this list may replace the file
    if (const std::optional<ErreurFichier> erreur = EcritFichierLieux(cheminLieux_, liste_)) {
        boites_.MsgBox(texte(MsgLieuxNonEcrits)
                           .arg(QDir::toNativeSeparators(cheminLieux_), TexteErreurFichier(*erreur, messages_)),
                       BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return false;
    }
    Modif_ = false;
    if (liens_.lieuxEcrits)
        liens_.lieuxEcrits();
    return true;
}

std::optional<LieuUtilisateur> Utilisateur::LitSaisieCoord()
{
    SaisieLieu saisie;
    saisie.nom = Text4->text();
    saisie.degresLatitude = Text8->text();
    saisie.minutesLatitude = Text9->text();
    saisie.nord = OptN[0]->isChecked();
    saisie.degresLongitude = Text6->text();
    saisie.minutesLongitude = Text7->text();
    saisie.est = OptE[0]->isChecked();
    saisie.rayon = Text3->text();
    const LieuSaisi lu = LitSaisieLieu(saisie, MinouCent_);
    switch (lu.refuse) {
    case ChampRefuse::Aucun: break;
    case ChampRefuse::Nom: refuse(MsgNomLieuRefuse); Text4->setFocus(); break;
    case ChampRefuse::Latitude: refuse(MsgLatitudeRefusee); Text8->setFocus(); break;
    case ChampRefuse::Longitude: refuse(MsgLongitudeRefusee); Text6->setFocus(); break;
    case ChampRefuse::Rayon: refuse(MsgRayonRefuse); Text3->setFocus(); break;
    }
    return lu.lieu;
}

int Utilisateur::ligneChoisie() const
{
    const int ligne = List1->currentRow();
    return List1->currentItem() && List1->currentItem()->isSelected() && ligne < liste_.nombre() ? ligne : -1;
}

void Utilisateur::List1_Click()
{
    const int i = ligneChoisie();
    if (i < 0)
        return;
    afficheSaisie(SaisieDepuisLieu(liste_.lieu(i), MinouCent_));
    modifiable_ = false;   // last, after the change handlers the fields ran
    majBoutons();
}

void Utilisateur::afficheSaisie(const SaisieLieu& s)
{
    Text8->setText(s.degresLatitude);
    Text9->setText(s.minutesLatitude);
    OptN[s.nord ? 0 : 1]->setChecked(true);
    Text6->setText(s.degresLongitude);
    Text7->setText(s.minutesLongitude);
    OptE[s.est ? 0 : 1]->setChecked(true);
    Text3->setText(s.rayon);
    Text4->setText(s.nom);
}

void Utilisateur::Command1_Click()
{
    if (lectureSeule_)
        return;
    if (liste_.pleine()) {
        refuse(MsgListeLieuxPleine);
        return;
    }
    const std::optional<LieuUtilisateur> lieu = LitSaisieCoord();
    if (!lieu || !liste_.ajoute(*lieu))
        return;
    Modif_ = true;
    List1->addItem(lieu->NomUtil);
    // The new place is the one the buttons act on now.
    List1->setCurrentRow(List1->count() - 1);
    modifiable_ = false;
    majBoutons();
}

void Utilisateur::Command3_Click()
{
    const int i = ligneChoisie();
    if (lectureSeule_ || i < 0)
        return;
    const std::optional<LieuUtilisateur> lieu = LitSaisieCoord();
    if (!lieu || !liste_.remplace(i, *lieu))
        return;
    Modif_ = true;
    List1->item(i)->setText(lieu->NomUtil);
    modifiable_ = false;
    majBoutons();
}

void Utilisateur::Command4_Click()
{
    const int i = ligneChoisie();
    if (lectureSeule_ || i < 0)
        return;
    if (boites_.MsgBox(texte(MsgSupprimerLieu).arg(liste_.lieu(i).NomUtil), BoutonsMessage::OuiNon, {},
                       IconeMessage::Question) != ReponseMessage::Oui)
        return;
    if (!liste_.supprime(i))
        return;
    Modif_ = true;
    // No place is selected afterwards: the fields keep the deleted place.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    delete List1->takeItem(i);
    modifiable_ = false;
    majBoutons();
    SauveUtilisateur();
}

void Utilisateur::Command2_Click()
{
    close();
}

void Utilisateur::reject()
{
    close();
}

void Utilisateur::Option1_Click(int index)
{
    const bool minutes = index == 0;
    MinouCent_ = minutes ? MinutesArc : CentiemesDegre;
    Label23->setText(minutes ? QStringLiteral("°") : QStringLiteral("."));
    Label25->setText(Label23->text());
    Label11->setText(minutes ? QStringLiteral("'") : QStringLiteral("°"));
    Label19->setText(Label11->text());
}

void Utilisateur::champModifie()
{
    if (ligneChoisie() >= 0)
        modifiable_ = true;
    majBoutons();
}

void Utilisateur::majBoutons()
{
    const bool choisie = ligneChoisie() >= 0;
    Command1->setEnabled(!lectureSeule_);
    Command3->setEnabled(!lectureSeule_ && choisie && modifiable_);
    Command4->setEnabled(!lectureSeule_ && choisie);
}

void Utilisateur::closeEvent(QCloseEvent* evenement)
{
    if (Modif_ && !SauveUtilisateur()) {
        evenement->ignore();   // the list stays, to be saved again
        return;
    }
    if (horlogeArretee_ && liens_.Timer1Actif)
        liens_.Timer1Actif(true);
    horlogeArretee_ = false;
    if (liens_.montreDonnees)
        liens_.montreDonnees();
    evenement->accept();   // not the dialog's own close, which would reject() and close again
}

QString Utilisateur::texte(int message) const
{
    return messages_.MSG(message);
}

void Utilisateur::refuse(int message)
{
    boites_.MsgBox(texte(message), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
}

} // namespace pelmora
