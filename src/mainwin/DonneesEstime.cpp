// The dead-reckoning panel Frame4: the run between two times of day, its
// course and its speed or distance, the point it leads to from the sight's
// estimated position (storedlines/Estime.h), and the pick-up of that point
// into the sight's fields. The point is where "Transporter au point
// d'Estime" carries a stored line.
//
// The panel never shows a point its fields do not give: a course, speed or
// distance that holds no usable value clears the point and disables the
// transport until the fields give one again. "Calcul" names the field at
// fault; the computation that runs as the speed or the distance is typed
// says nothing (a box at every keystroke of "-6" or "7,5" would stop the
// typing), it only clears.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Nombres.h"
#include "mainwin/Donnees.h"
#include "platform/Messages.h"
#include "storedlines/MessagesMemoires.h"
#include "windowkit/ReglesEvenements.h"

namespace pelmora {

namespace {

// A field's number shown as two digits; an empty or unreadable text as it is.
QString DeuxChiffres(const QString& texte)
{
    const auto v = LitNombreSouple(texte);
    return v ? FormatNombre(*v, QStringLiteral("00")) : texte;
}

} // namespace

void Donnees::relieEstime()
{
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    SurChangement(Text15, [this] { Command15_Click(Parole::Muette); });   // Text15_Change
    SurChangement(Text2, [this] { Command15_Click(Parole::Muette); });    // Text2_Change
    // Text15_GotFocus: the distance is given; Text2_GotFocus: the speed.
    SurPriseFocus(Text15, [this] {
        vitesseDonnee_ = false;
        couleursVitesseDistance();
        Command15_Click(Parole::Muette);
    });
    SurPriseFocus(Text2, [this] {
        vitesseDonnee_ = true;
        couleursVitesseDistance();
    });
    SurRelachementSouris(LabLatEst, [this] { LabLatEst_Click(); });
    SurRelachementSouris(LabLonEst, [this] { LabLatEst_Click(); });   // LabLonEst_Click
}

void Donnees::couleursVitesseDistance()
{
    for (QLineEdit* champ : {Text2, Text15}) {
        QPalette p = champ->palette();
        p.setColor(QPalette::Text, (champ == Text2) == vitesseDonnee_ ? QColor(0, 0, 255) : QColor(Qt::black));
        champ->setPalette(p);
    }
}

void Donnees::HeureVersEstime()
{
    Combo1->setEditText(DeuxChiffres(Text3->text()));
    Combo2->setEditText(DeuxChiffres(Text4->text()));
}

void Donnees::Command15_Click(Parole parole)
{
    debutEstime_ = DeuxChiffres(Combo1->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo2->currentText());
    finEstime_ = DeuxChiffres(Combo3->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo4->currentText());
    CalculEstime(parole);
}

void Donnees::CalculEstime(Parole parole)
{
    const Visee depart = viseeDesChamps();
    const SaisieEstime saisie{Text1->text(), Text2->text(),         Text15->text(),       vitesseDonnee_,
                              debutEstime_,  finEstime_,            depart.latEstimeeDeg, depart.lonEstimeeDeg};
    const IssueEstime issue = pelmora::CalculEstime(saisie);
    if (issue.faute) {
        EffacePointEstime();
        if (parole == Parole::Dite)
            DitFauteEstime(*issue.faute);
        return;
    }
    if (!issue.resultat)
        return;
    const ResultatEstime& r = *issue.resultat;
    estime_ = r;
    // The derived quantity; its field's change runs the computation once
    // more, which derives the same text.
    QLineEdit* derive = vitesseDonnee_ ? Text15 : Text2;
    if (derive->text() != r.texteDerive)
        derive->setText(r.texteDerive);
    BulleTempsRoute();
    LabLatEst->setText(r.latitude);
    LabLonEst->setText(r.longitude);
    Option1[4]->setEnabled(true);
}

void Donnees::BulleTempsRoute()
{
    if (estime_)
        Command15->setToolTip(QStringLiteral("Temps route = ") + estime_->tempsRoute);
}

void Donnees::EffacePointEstime()
{
    estime_.reset();
    LabLatEst->clear();
    LabLonEst->clear();
    Option1[4]->setEnabled(false);
}

void Donnees::DitFauteEstime(const FauteEstime& faute)
{
    // The field, named by its caption in the interface language; in the
    // order of ChampEstime.
    const std::pair<QLineEdit*, const char*> champs[] = {{Text1, "Label39"}, {Text2, "Label40"}, {Text15, "Label41"}};
    const auto& [champ, legende] = champs[static_cast<int>(faute.champ)];
    const auto* etiquette = Frame4->findChild<QLabel*>(QString::fromLatin1(legende));
    const QString nom = etiquette ? etiquette->text().trimmed() : QString();
    messages_.MsgBox(texteChampEstime(msg_, nom, champ->text(), faute.negatif), BoutonsMessage::Ok, {},
                     IconeMessage::Exclamation);
    champ->setFocus(Qt::OtherFocusReason);
    champ->selectAll();
}

void Donnees::LabLatEst_Click()
{
    const std::optional<PositionReprise> p = RepriseEstime(LabLatEst->text(), LabLonEst->text());
    if (!p)
        return;
    (p->nord ? OptN[0] : OptN[1])->setChecked(true);
    Text8->setText(p->degresLatitude);
    Text9->setText(p->minutesLatitude);
    (p->est ? OptE[0] : OptE[1])->setChecked(true);
    Text6->setText(p->degresLongitude);
    Text7->setText(p->minutesLongitude);
    LabLatEst->clear();
    LabLonEst->clear();
    Option1[4]->setEnabled(false);
}

} // namespace pelmora
