// The dead-reckoning panel Frame4: the run between two times of day, its
// course and its speed or distance, the point it leads to from the sight's
// estimated position (storedlines/Estime.h), and the pick-up of that point
// into the sight's fields. The point is where "Transporter au point
// d'Estime" carries a stored line.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Nombres.h"
#include "mainwin/Donnees.h"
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
    SurChangement(Text15, [this] { Command15_Click(); });   // Text15_Change
    SurChangement(Text2, [this] { Command15_Click(); });    // Text2_Change
    // Text15_GotFocus: the distance is given; Text2_GotFocus: the speed.
    SurPriseFocus(Text15, [this] {
        vitesseDonnee_ = false;
        couleursVitesseDistance();
        Command15_Click();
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

void Donnees::Command15_Click()
{
    debutEstime_ = DeuxChiffres(Combo1->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo2->currentText());
    finEstime_ = DeuxChiffres(Combo3->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo4->currentText());
    CalculEstime();
}

void Donnees::CalculEstime()
{
    const Visee depart = viseeDesChamps();
    const SaisieEstime saisie{Text1->text(), Text2->text(),         Text15->text(),       vitesseDonnee_,
                              debutEstime_,  finEstime_,            depart.latEstimeeDeg, depart.lonEstimeeDeg};
    const std::optional<ResultatEstime> r = pelmora::CalculEstime(saisie);
    if (!r)
        return;
    estime_ = *r;
    // The derived quantity; its field's change runs the computation once
    // more, which derives the same text.
    QLineEdit* derive = vitesseDonnee_ ? Text15 : Text2;
    if (derive->text() != r->texteDerive)
        derive->setText(r->texteDerive);
    Command15->setToolTip(QStringLiteral("Temps route = ") + r->tempsRoute);
    LabLatEst->setText(r->latitude);
    LabLonEst->setText(r->longitude);
    Option1[4]->setEnabled(true);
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
