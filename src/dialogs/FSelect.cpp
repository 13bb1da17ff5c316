#include "dialogs/FSelect.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "lang/TableMessages.h"
#include "windowkit/ChargeLangue.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Messages.h"

namespace pelmora {

namespace {

constexpr int RoleChemin = Qt::UserRole;

} // namespace

FSelect::FSelect(Messages& boites, TableMessages& messages, const QString& dossierProgramme, QWidget* parent,
                 ModeleFSelect::SourceVolumes volumes)
    : QDialog(parent), boites_(boites), messages_(messages), dossierProgramme_(dossierProgramme),
      modele_(dossierProgramme, std::move(volumes))
{
    setObjectName(QStringLiteral("FSelect"));
    setWindowTitle(QStringLiteral("Fichier"));
    setModal(true);
    creeControles();
    if (parent)
        setWindowIcon(parent->windowIcon());
}

void FSelect::creeControles()
{
    QFont police = font();
    police.setBold(true);
    setFont(police);

    auto cree = [this](auto* controle, const char* nom) {
        controle->setObjectName(QString::fromLatin1(nom));
        return controle;
    };
    Label1 = cree(new QLabel(QStringLiteral("&Fichier"), this), "Label1");
    FName = cree(new QLineEdit(QStringLiteral("*.*"), this), "FName");
    Label2 = cree(new QLabel(QStringLiteral("&Liste"), this), "Label2");
    File1 = cree(new QListWidget(this), "File1");
    Label3 = cree(new QLabel(QStringLiteral("&Chemin"), this), "Label3");
    Dir1 = cree(new QListWidget(this), "Dir1");
    Drive1 = cree(new QComboBox(this), "Drive1");
    OK = cree(new QPushButton(QStringLiteral("&Ok"), this), "OK");
    Quitter = cree(new QPushButton(QStringLiteral("&Annuler"), this), "Quitter");
    Command1 = cree(new QPushButton(QStringLiteral("&Supprimer"), this), "Command1");
    Label1->setBuddy(FName);
    Label2->setBuddy(File1);
    Label3->setBuddy(Dir1);
    OK->setDefault(true);
    OK->setAutoDefault(true);
    Quitter->setAutoDefault(false);
    Command1->setAutoDefault(false);
    File1->setMinimumSize(160, 260);
    Dir1->setMinimumSize(220, 200);

    // Design arrangement: the name box across the top; the files on the
    // left; the folders and, under them, the drives on the right; the
    // buttons along the foot.
    auto* grille = new QGridLayout(this);
    auto* ligneNom = new QHBoxLayout;
    ligneNom->addWidget(Label1);
    ligneNom->addWidget(FName, 1);
    grille->addLayout(ligneNom, 0, 0, 1, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(Label3, 1, 1);
    grille->addWidget(File1, 2, 0, 2, 1);
    grille->addWidget(Dir1, 2, 1);
    grille->addWidget(Drive1, 3, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(OK, 2);
    boutons->addWidget(Quitter, 1);
    boutons->addWidget(Command1, 2);
    grille->addLayout(boutons, 4, 0, 1, 2);
    grille->setColumnStretch(0, 2);
    grille->setColumnStretch(1, 3);
    grille->setRowStretch(2, 1);

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Quitter, &QPushButton::clicked, this, [this] { Quitter_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(File1, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            File1_Click();
    });
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { OK_Click(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this] { Dir1_DblClick(); });
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    SurPriseFocus(FName, [this] { FName->selectAll(); });
}

void FSelect::Form_Load(const QString& langFile)
{
    appliqueLangue(langFile);
}

void FSelect::appliqueLangue(const QString& langFile)
{
    ChargeLangue(langFile, this, messages_, boites_, dossierProgramme_);
}

void FSelect::prepare(const DemandeFichier& demande)
{
    setWindowTitle(demande.titre);
    modele_.prepare(demande);
    resultat_.reset();
    rafraichit();
}

std::optional<FichierChoisi> FSelect::choisit(const DemandeFichier& demande)
{
    prepare(demande);
    exec();
    return resultat_;
}

void FSelect::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    rafraichit();   // files saved since the last use appear
    FName->setFocus(Qt::OtherFocusReason);
    FName->selectAll();
}

void FSelect::rafraichit()
{
    FName->setText(modele_.texteNom());

    {
        const QSignalBlocker bloque(File1);
        File1->clear();
        File1->addItems(modele_.fichiers());
        File1->setCurrentRow(-1);
    }

    Dir1->clear();
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const EntreeDossier& d : modele_.dossiers()) {
        auto* ligne = new QListWidgetItem(d.ouvert ? ouvert : ferme, QDir::toNativeSeparators(d.nom), Dir1);
        ligne->setData(RoleChemin, d.chemin);
        QFont f = ligne->font();
        f.setBold(d.ouvert);
        ligne->setFont(f);
        ligne->setText(QString(d.niveau * 2, QLatin1Char(' ')) + ligne->text());
        if (d.ouvert)
            Dir1->setCurrentItem(ligne);
    }

    const QSignalBlocker bloque(Drive1);
    Drive1->clear();
    const QList<Volume> volumes = modele_.volumes();
    for (const Volume& v : volumes) {
        QString texte = QDir::toNativeSeparators(v.racine);
        if (!v.nom.isEmpty() && v.nom != v.racine && v.nom != QDir::toNativeSeparators(v.racine))
            texte += QStringLiteral("  [") + v.nom + QLatin1Char(']');
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), texte, v.racine);
    }
    Drive1->setCurrentIndex(modele_.volumeCourant(volumes));
}

QString FSelect::texte(int message, const QString& sujet) const
{
    QString t = messages_.MSG(message);
    if (t.contains(QLatin1String("%1")))
        return t.replace(QLatin1String("%1"), sujet);
    return sujet.isEmpty() ? t : t + QLatin1Char(' ') + sujet;
}

bool FSelect::signaleRefus(const ReponseFSelect& r)
{
    if (r.genre != ReponseFSelect::Genre::Refus)
        return false;
    boites_.MsgBox(texte(r.message, r.sujet), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
    return true;
}

void FSelect::OK_Click()
{
    modele_.fixeTexteNom(FName->text());
    const QListWidgetItem* surligne = Dir1->currentItem();
    const ReponseFSelect r = modele_.valide(surligne ? surligne->data(RoleChemin).toString() : QString());
    if (signaleRefus(r)) {
        FName->setFocus(Qt::OtherFocusReason);
        FName->selectAll();
        return;
    }
    if (r.genre == ReponseFSelect::Genre::Choix) {
        if (r.remplace &&
            boites_.MsgBox(texte(MsgRemplacerFichier, r.fichier->nom), BoutonsMessage::OuiNon, {},
                           IconeMessage::Question) != ReponseMessage::Oui) {
            FName->setText(modele_.texteNom());
            FName->setFocus(Qt::OtherFocusReason);
            FName->selectAll();
            return;
        }
        resultat_ = r.fichier;
        done(QDialog::Accepted);   // hides the window; the caller's wait ends
        return;
    }
    rafraichit();
    FName->setFocus(Qt::OtherFocusReason);
    FName->selectAll();
}

void FSelect::Quitter_Click()
{
    resultat_.reset();
    done(QDialog::Rejected);
}

void FSelect::reject()
{
    Quitter_Click();
}

void FSelect::Command1_Click()
{
    const QListWidgetItem* choisi = File1->currentItem();
    const QString nom = choisi && choisi->isSelected() ? choisi->text() : QString();
    if (signaleRefus(modele_.verifieSuppression(nom)))
        return;
    if (boites_.MsgBox(texte(MsgSupprimerFichier, nom), BoutonsMessage::OuiNon, {}, IconeMessage::Question) !=
        ReponseMessage::Oui)
        return;
    modele_.fixeTexteNom(FName->text());
    signaleRefus(modele_.supprime(nom));
    rafraichit();
}

void FSelect::File1_Click()
{
    if (const QListWidgetItem* ligne = File1->currentItem()) {
        modele_.choisitDansListe(ligne->text());
        FName->setText(ligne->text());
    }
}

void FSelect::Dir1_DblClick()
{
    const QListWidgetItem* ligne = Dir1->currentItem();
    if (!ligne)
        return;
    modele_.fixeTexteNom(FName->text());
    if (!signaleRefus(modele_.ouvreDossier(ligne->data(RoleChemin).toString())))
        modele_.fixeTexteNom(modele_.motif());
    rafraichit();
}

void FSelect::Drive1_Change()
{
    const QString racine = Drive1->currentData().toString();
    for (const Volume& v : modele_.volumes())
        if (v.racine == racine) {
            modele_.fixeTexteNom(FName->text());
            if (!signaleRefus(modele_.changeVolume(v)))
                modele_.fixeTexteNom(modele_.motif());
            break;
        }
    rafraichit();   // after a refusal the list shows the drive it stayed on
}

} // namespace pelmora
