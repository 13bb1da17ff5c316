// The dead-reckoning panel Frame4: the run between two times of day, its
// course and its speed or distance, the point it leads to from the sight's
// estimated position (storedlines/Estime.h), and the pick-up of that point
// into the sight's fields. The point is where "Transporter au point
// d'Estime" carries a stored line.
//
// Only the navigator's hand in the panel computes the point: its "Calcul",
// a speed or a distance typed, the distance field taking the focus, a
// course, start or end typed. A sight computed, stored or shown only puts
// its time into the start (HeureVersEstime) and becomes the run's
// departure: the point, the speed and distance, the tooltip and the
// transport to the point stay as they are, for the running fix that
// carries an earlier line to them. A redraw (a zoom, the grid, the map's
// "Efface") reduces and draws the sight again and nothing more: it sets
// none of the panel's start, end, departure, speed or distance.
//
// The run starts at the time and from the estimated position of the sight
// that last started it; until one has, from the position the fields hold.
// The pick-up of the point into the sight's fields is the navigator's hand
// in the panel too: the point picked up is the departure of the next leg,
// and the end of the run that gave it its start, until a sight starts the
// run again; "Calcul" with nothing else changed is then a run of no length,
// which shows the point again, kept. Beside the point, the run that gave
// it (LabRouteEst), its departure named: with the sight's time when it is
// the position of a sight taken at another time than the run's start, as
// the point picked up with the run that gave it; said kept while the
// panel's start, end or departure are no longer that run's: the navigator
// sees what a transport uses, and "Calcul" makes the panel's run the point.
//
// When the panel's fields give no point (a course, speed or distance that
// holds no usable value, a time that is none, an empty course, no position
// to start from) its computation clears the point, with the transport to it
// and the value derived for it; a run of no length keeps it, shown as kept
// with the transport to it (again after a pick-up took it off the boxes).
// "Calcul" names the field at fault; the computation that runs as the
// fields are typed says nothing (a box at every keystroke of "-6" would
// stop the typing), it only clears.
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

// The time two lists of the panel hold, "hh:mm".
QString HeureDesListes(const QComboBox* heure, const QComboBox* minute)
{
    return DeuxChiffres(heure->currentText()) + QLatin1Char(':') + DeuxChiffres(minute->currentText());
}

// A time "hh:mm" into two lists of the panel.
void HeureVersListes(const QString& hhmm, QComboBox* heure, QComboBox* minute)
{
    heure->setEditText(hhmm.section(QLatin1Char(':'), 0, 0));
    minute->setEditText(hhmm.section(QLatin1Char(':'), 1, 1));
}

} // namespace

void Donnees::relieEstime()
{
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    SurChangement(Text15, [this] { Command15_Click(Parole::Muette); });   // Text15_Change
    SurChangement(Text2, [this] { Command15_Click(Parole::Muette); });    // Text2_Change
    // The panel's other inputs: the course and the times.
    auto recalcule = [this] { Command15_Click(Parole::Muette); };
    SurChangement(Text1, recalcule);
    for (QComboBox* heure : {Combo1, Combo2, Combo3, Combo4})
        SurChangement(heure->lineEdit(), recalcule);
    // The position typed in the sight computes nothing: until a sight
    // starts the run it is the departure, and the point is said kept while
    // it differs from the one its run started from.
    for (QLineEdit* position : {Text8, Text9, Text6, Text7})
        SurChangement(position, [this] { MontreRouteEstime(); });
    for (QRadioButton* cote : {OptN[0], OptN[1], OptE[0], OptE[1]})
        SurClic(cote, [this] { MontreRouteEstime(); });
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
    // The sight's position and time start the next run; nothing is
    // computed, the point stays for the running fix.
    departFixe_ = true;
    departRetenu_ = departEstime(champsDesControles());
    routeDepartReprise_.reset();
    estimeSuspendue_ = true;
    Combo1->setEditText(DeuxChiffres(Text3->text()));
    Combo2->setEditText(DeuxChiffres(Text4->text()));
    estimeSuspendue_ = false;
    heureDepartVisee_ = HeureDesListes(Combo1, Combo2);
    MontreRouteEstime();
}

std::optional<PointEstime> Donnees::departEstimeCourant() const
{
    return departFixe_ ? departRetenu_ : departEstime(champsDesControles());
}

void Donnees::Command15_Click(Parole parole)
{
    debutEstime_ = HeureDesListes(Combo1, Combo2);
    finEstime_ = HeureDesListes(Combo3, Combo4);
    CalculEstime(parole);
}

void Donnees::CalculEstime(Parole parole)
{
    if (estimeSuspendue_)
        return;
    // No position to start from: no point, as for an empty course.
    const std::optional<PointEstime> depart = departEstimeCourant();
    if (!depart) {
        EffacePointEstime();
        return;
    }
    const SaisieEstime saisie{Text1->text(),
                              Text2->text(),
                              Text15->text(),
                              vitesseDonnee_,
                              debutEstime_,
                              finEstime_,
                              depart->latitudeDeg,
                              depart->longitudeOuestDeg,
                              departFixe_ ? heureDepartVisee_ : QString(),
                              departFixe_ ? routeDepartReprise_ : std::nullopt};
    const IssueEstime issue = pelmora::CalculEstime(saisie);
    if (issue.faute) {
        EffacePointEstime();
        if (parole == Parole::Dite)
            DitFauteEstime(*issue.faute);
        return;
    }
    if (!issue.resultat) {
        // A run of no length keeps the point for the running fix, shown
        // with the run that gave it and the transport to it (shown again
        // after a pick-up took it off the boxes).
        if (issue.routeNulle && estime_) {
            AffichePointEstime(*estime_);
            MontreRouteEstime();
            Option1[4]->setEnabled(true);
        } else {
            EffacePointEstime();
        }
        return;
    }
    const ResultatEstime& r = *issue.resultat;
    estime_ = r;
    // The derived quantity; its field's change runs the computation once
    // more, which derives the same text.
    QLineEdit* derive = ChampDerive(r);
    if (derive->text() != r.texteDerive)
        derive->setText(r.texteDerive);
    AffichePointEstime(r);
    MontreRouteEstime();
    Option1[4]->setEnabled(true);
}

void Donnees::AffichePointEstime(const ResultatEstime& estime)
{
    // The point's texts whole in their boxes, whatever font stands in for
    // the design's.
    for (const auto& [etiquette, texte] : {std::pair{LabLatEst, &estime.latitude}, {LabLonEst, &estime.longitude}}) {
        etiquette->setText(*texte);
        ajustePoliceALaLargeur(etiquette, PolicePointEstime());
    }
}

void Donnees::MontreRouteEstime()
{
    if (!estime_)
        return;
    Command15->setToolTip(QStringLiteral("Temps route = ") + estime_->tempsRoute);
    // The run beside the point shown (none once the point was picked up),
    // said kept while the panel's run is another: its start, end or
    // departure changed since.
    const std::optional<PointEstime> depart = departEstimeCourant();
    const bool garde = estime_->debut != HeureDesListes(Combo1, Combo2)
                       || estime_->fin != HeureDesListes(Combo3, Combo4) || !depart
                       || depart->latitudeDeg != estime_->depart.latitudeDeg
                       || depart->longitudeOuestDeg != estime_->depart.longitudeOuestDeg;
    LabRouteEst->setText(LabLatEst->text().isEmpty() ? QString() : texteRouteEstime(msg_, *estime_, garde));
    // Its lines whole in the box, whatever font stands in for the design's.
    ajustePoliceALaHauteur(LabRouteEst, PoliceRouteEstime());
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
    messages_.MsgBox(texteChampEstime(msg_, faute, nom, champ->text()), BoutonsMessage::Ok, {},
                     IconeMessage::Exclamation);
    champ->setFocus(Qt::OtherFocusReason);
    champ->selectAll();
}

void Donnees::LabLatEst_Click()
{
    const std::optional<PositionReprise> p = RepriseEstime(LabLatEst->text(), LabLonEst->text());
    if (!p || !estime_)
        return;
    // The point used, not a new run from it: no computation. The next leg
    // starts where and when the run that gave the point ended.
    estimeSuspendue_ = true;
    (p->nord ? OptN[0] : OptN[1])->setChecked(true);
    Text8->setText(p->degresLatitude);
    Text9->setText(p->minutesLatitude);
    (p->est ? OptE[0] : OptE[1])->setChecked(true);
    Text6->setText(p->degresLongitude);
    Text7->setText(p->minutesLongitude);
    HeureVersListes(estime_->fin, Combo1, Combo2);
    estimeSuspendue_ = false;
    // The navigator's hand in the panel: the point taken, as the fields now
    // hold it, is the departure of the next leg, named as the point picked
    // up from its run, until a sight starts the run again.
    departFixe_ = true;
    departRetenu_ = departEstime(champsDesControles());
    heureDepartVisee_.clear();
    routeDepartReprise_ = PlageHoraire{estime_->debut, estime_->fin};
    // No point shown, no transport chosen to it, until the next computation
    // (a run of no length shows it again); the point stays for the lines
    // carried there (a redraw, the running fix).
    LabLatEst->clear();
    LabLonEst->clear();
    LabRouteEst->clear();
    Option1[4]->setEnabled(false);
}

} // namespace pelmora
