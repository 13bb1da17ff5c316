// The dead-reckoning panel Frame4: the run between two times of day, its
// course and its speed or distance, the point it leads to from the sight's
// estimated position (storedlines/Estime.h), and the pick-up of that point
// into the sight's fields. The point is where "Transporter au point
// d'Estime" carries a stored line.
//
// The run starts at the time and from the estimated position of the sight
// that last started it (computed, stored, shown or loaded: HeureVersEstime);
// until one has, from the position the fields hold. A position typed for
// the next sight thus leaves the run from the last one as it is: the point a
// running fix carries a line to is the one the run from that sight gives.
//
// What the panel shows belongs together: the point is computed again
// whenever one of its inputs changes (the start and end times, the course,
// the speed or the distance, the position the run starts from), and shown
// with the run that gave it (LabRouteEst). When the inputs give no point
// (a course, speed or distance that holds no usable value, a time that is
// none, an empty course, a position field empty or refused) the point is
// cleared, with the transport to it and the value derived for it. One case
// keeps it: a run of no length, which a new sight makes by putting its time
// into the start (HeureVersEstime): the point stays for the running fix,
// shown as kept, beside the run that gave it, so that the navigator sees
// what a transport uses. "Calcul" names the
// field at fault; the computation that runs as the fields change says
// nothing (a box at every keystroke of "-6" or "7,5" would stop the
// typing), it only clears.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

#include "core/ControleChamps.h"
#include "core/LectureVisee.h"
#include "core/Nombres.h"
#include "mainwin/Donnees.h"
#include "platform/Messages.h"
#include "storedlines/MessagesMemoires.h"
#include "windowkit/PoliceALaLargeur.h"
#include "windowkit/ReglesEvenements.h"

namespace pelmora {

namespace {

// The position a run starts from, when the sight's four fields of it hold
// one (each read as the sight reads it, within its limit); none while one
// is empty or refused, as it is while the navigator retypes it.
std::optional<PointEstime> departEstime(const ChampsVisee& champs)
{
    // The position's fields alone: the others emptied, which pass.
    ChampsVisee position = champs;
    position.jour = position.mois = position.annee = QString();
    position.heure = position.minute = position.seconde = QString();
    position.degresSextant = position.minutesSextant = position.fractionSextant = QString();
    position.hauteurOeil = position.collimation = QString();
    for (const QString* texte : {&position.degresLatitude, &position.minutesLatitude, &position.degresLongitude,
                                 &position.minutesLongitude})
        if (TexteVide(*texte))
            return std::nullopt;
    if (refusDesValeurs(position))
        return std::nullopt;
    const Visee lue = LitVisee(position);
    return PointEstime{lue.latEstimeeDeg, lue.lonEstimeeDeg};
}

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
    // The other inputs of the point: the course, the times, the position
    // it starts from (the fields', until a sight starts the run).
    auto recalcule = [this] { Command15_Click(Parole::Muette); };
    SurChangement(Text1, recalcule);
    for (QComboBox* heure : {Combo1, Combo2, Combo3, Combo4})
        SurChangement(heure->lineEdit(), recalcule);
    for (QLineEdit* position : {Text8, Text9, Text6, Text7})
        SurChangement(position, recalcule);
    for (QRadioButton* cote : {OptN[0], OptN[1], OptE[0], OptE[1]})
        SurClic(cote, recalcule);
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
    // The sight's position starts the run with its time. Hour and minute
    // together: the point is computed once, for the new start, never for
    // the new hour with the old minute.
    departDeVisee_ = true;
    departVisee_ = departEstime(champsDesControles());
    estimeSuspendue_ = true;
    Combo1->setEditText(DeuxChiffres(Text3->text()));
    Combo2->setEditText(DeuxChiffres(Text4->text()));
    estimeSuspendue_ = false;
    Command15_Click(Parole::Muette);
}

void Donnees::Command15_Click(Parole parole)
{
    debutEstime_ = DeuxChiffres(Combo1->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo2->currentText());
    finEstime_ = DeuxChiffres(Combo3->currentText()) + QLatin1Char(':') + DeuxChiffres(Combo4->currentText());
    CalculEstime(parole);
}

void Donnees::CalculEstime(Parole parole)
{
    if (estimeSuspendue_)
        return;
    // No position to start from: no point, as for an empty course.
    const std::optional<PointEstime> depart = departDeVisee_ ? departVisee_ : departEstime(champsDesControles());
    if (!depart) {
        EffacePointEstime();
        return;
    }
    const SaisieEstime saisie{Text1->text(), Text2->text(), Text15->text(),        vitesseDonnee_,
                              debutEstime_,  finEstime_,    depart->latitudeDeg, depart->longitudeOuestDeg};
    const IssueEstime issue = pelmora::CalculEstime(saisie);
    if (issue.faute) {
        EffacePointEstime();
        if (parole == Parole::Dite)
            DitFauteEstime(*issue.faute);
        return;
    }
    if (!issue.resultat) {
        // A run of no length keeps the point for the running fix, shown (when
        // it shows) with the run that gave it.
        if (issue.routeNulle && estime_)
            MontreRouteEstime();
        else
            EffacePointEstime();
        return;
    }
    const ResultatEstime& r = *issue.resultat;
    estime_ = r;
    // The derived quantity; its field's change runs the computation once
    // more, which derives the same text.
    QLineEdit* derive = ChampDerive(r);
    if (derive->text() != r.texteDerive)
        derive->setText(r.texteDerive);
    // The point's texts whole in their boxes, whatever font stands in for
    // the design's.
    for (const auto& [etiquette, texte] : {std::pair{LabLatEst, &r.latitude}, {LabLonEst, &r.longitude}}) {
        etiquette->setText(*texte);
        ajustePoliceALaLargeur(etiquette, PolicePointEstime());
    }
    MontreRouteEstime();
    Option1[4]->setEnabled(true);
}

void Donnees::MontreRouteEstime()
{
    if (!estime_)
        return;
    Command15->setToolTip(QStringLiteral("Temps route = ") + estime_->tempsRoute);
    // The run beside the point shown (none once the point was picked up); a
    // point of another run than the panel's is the one kept while the
    // panel's run has no length.
    const bool garde = estime_->debut != debutEstime_ || estime_->fin != finEstime_;
    LabRouteEst->setText(LabLatEst->text().isEmpty() ? QString() : texteRouteEstime(msg_, *estime_, garde));
}

void Donnees::EffacePointEstime()
{
    // The value derived for the point goes with it, unless the navigator
    // has typed another since.
    const std::optional<ResultatEstime> efface = std::exchange(estime_, std::nullopt);
    LabLatEst->clear();
    LabLonEst->clear();
    LabRouteEst->clear();
    Option1[4]->setEnabled(false);
    QLineEdit* derive = efface ? ChampDerive(*efface) : nullptr;
    if (derive && derive->text() == efface->texteDerive)
        derive->clear();
}

QLineEdit* Donnees::ChampDerive(const ResultatEstime& estime) const
{
    return estime.vitesseDonnee ? Text15 : Text2;
}

void Donnees::DitFauteEstime(const FauteEstime& faute)
{
    // The field, named by its caption in the interface language; in the
    // order of ChampEstime, as the captions are.
    const int k = static_cast<int>(faute.champ);
    const std::array<QLineEdit*, 3> champs = {Text1, Text2, Text15};
    QLineEdit* champ = champs[k];
    const QString nom = legendesEstime_[k]->text().trimmed();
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
    // The point used, not a new run from it: no computation.
    estimeSuspendue_ = true;
    (p->nord ? OptN[0] : OptN[1])->setChecked(true);
    Text8->setText(p->degresLatitude);
    Text9->setText(p->minutesLatitude);
    (p->est ? OptE[0] : OptE[1])->setChecked(true);
    Text6->setText(p->degresLongitude);
    Text7->setText(p->minutesLongitude);
    estimeSuspendue_ = false;
    // No point shown, no transport chosen to it, until the next computation;
    // the point stays for the lines carried there (a redraw, the running
    // fix).
    LabLatEst->clear();
    LabLonEst->clear();
    LabRouteEst->clear();
    Option1[4]->setEnabled(false);
}

} // namespace pelmora
