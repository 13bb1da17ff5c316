#include "platform/widgets/MessagesQt.h"
#include "platform/NomApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pelmora {

namespace {

QMessageBox::StandardButtons boutonsQt(BoutonsMessage boutons)
{
    switch (boutons) {
    case BoutonsMessage::Ok: return QMessageBox::Ok;
    case BoutonsMessage::OkAnnuler: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonDefautNon: return QMessageBox::Yes | QMessageBox::No;
    case BoutonsMessage::OuiNonAnnuler: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconeQt(IconeMessage icone)
{
    switch (icone) {
    case IconeMessage::Aucune: return QMessageBox::NoIcon;
    case IconeMessage::Information: return QMessageBox::Information;
    case IconeMessage::Exclamation: return QMessageBox::Warning;
    case IconeMessage::Question: return QMessageBox::Question;
    case IconeMessage::Critique: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

ReponseMessage reponseDe(int bouton)
{
    switch (bouton) {
    case QMessageBox::Yes: return ReponseMessage::Oui;
    case QMessageBox::No: return ReponseMessage::Non;
    case QMessageBox::Cancel: return ReponseMessage::Annuler;
    default: return ReponseMessage::Ok;
    }
}

} // namespace

ReponseMessage MessagesQt::MsgBox(const QString& texte, BoutonsMessage boutons, const QString& titre,
                                  IconeMessage icone)
{
    const QString titreBoite = titre.isEmpty() ? QString::fromLatin1(NomApplication) : titre;
    QMessageBox boite(iconeQt(icone), titreBoite, texte, boutonsQt(boutons), parent_);
    if (boutons == BoutonsMessage::OuiNonDefautNon)
        boite.setDefaultButton(QMessageBox::No);
    // A message may quote what was typed or read: shown as it stands, never
    // taken for markup.
    boite.setTextFormat(Qt::PlainText);
    return reponseDe(boite.exec());
}

int MessagesQt::Choix(const QString& texte, const QStringList& boutons, const QString& titre, IconeMessage icone)
{
    const QString titreBoite = titre.isEmpty() ? QString::fromLatin1(NomApplication) : titre;
    QMessageBox boite(iconeQt(icone), titreBoite, texte, QMessageBox::NoButton, parent_);
    QList<QAbstractButton*> ajoutes;
    for (const QString& legende : boutons)
        ajoutes.append(boite.addButton(legende, QMessageBox::ActionRole));
    if (!ajoutes.isEmpty()) {
        boite.setDefaultButton(static_cast<QPushButton*>(ajoutes.front()));
        boite.setEscapeButton(ajoutes.back());
    }
    boite.exec();
    return static_cast<int>(ajoutes.indexOf(boite.clickedButton()));
}

void MessagesQt::Beep()
{
    QApplication::beep();
}

} // namespace pelmora
