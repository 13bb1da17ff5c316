#include "platform/widgets/MessagesQt.h"
#include "platform/NomApplication.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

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

// The widest a run of text without a blank may stand in a box, pixels: half
// the screen, 500 at most, where a box wraps its text, so that the box
// stays on the screen.
int largeurMotMax(const QWidget* fenetre)
{
    const QScreen* ecran = fenetre ? fenetre->screen() : QGuiApplication::primaryScreen();
    const int largeurEcran = ecran ? ecran->availableGeometry().width() : 1000;
    return qMin(largeurEcran / 2, 500);
}

// Sets the box's text. A run of text without a blank too wide for the box
// (a long path, a long number quoted as typed) is shortened in its middle
// with an ellipsis, so that it keeps its start and its end (a path's folder
// and file name); the whole text then stays available as the box's detailed
// text. A message may quote what was typed or read: shown as it stands,
// never taken for markup.
void fixeTexte(QMessageBox& boite, const QString& texte, const QWidget* fenetre)
{
    boite.setTextFormat(Qt::PlainText);
    const QFontMetrics mesure = boite.fontMetrics();
    const int largeurMax = largeurMotMax(fenetre);
    static const QRegularExpression mot(QStringLiteral("\\S+"));
    QString montre;
    qsizetype suite = 0;
    for (const QRegularExpressionMatch& m : mot.globalMatch(texte)) {
        montre += texte.mid(suite, m.capturedStart() - suite);
        montre += mesure.horizontalAdvance(m.captured()) > largeurMax
            ? mesure.elidedText(m.captured(), Qt::ElideMiddle, largeurMax)
            : m.captured();
        suite = m.capturedEnd();
    }
    montre += texte.mid(suite);
    boite.setText(montre);
    if (montre != texte)
        boite.setDetailedText(texte);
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
    QMessageBox boite(iconeQt(icone), titreBoite, QString(), boutonsQt(boutons), parent_);
    fixeTexte(boite, texte, parent_);
    if (boutons == BoutonsMessage::OuiNonDefautNon)
        boite.setDefaultButton(QMessageBox::No);
    return reponseDe(boite.exec());
}

int MessagesQt::Choix(const QString& texte, const QStringList& boutons, const QString& titre, IconeMessage icone)
{
    const QString titreBoite = titre.isEmpty() ? QString::fromLatin1(NomApplication) : titre;
    QMessageBox boite(iconeQt(icone), titreBoite, QString(), QMessageBox::NoButton, parent_);
    fixeTexte(boite, texte, parent_);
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
