// The course-and-distance panel Frame2: the great-circle distance and the
// mean-latitude course between a departure and an arrival
// (storedlines/CapDistance.h), typed or taken from the stored slots' estimated
// positions while the panel shows.
#include <QLineEdit>
#include <QRadioButton>

#include "core/Nombres.h"
#include "mainwin/Donnees.h"
#include "platform/Messages.h"
#include "storedlines/CapDistance.h"
#include "storedlines/MessagesMemoires.h"

namespace pelmora {

void Donnees::PrendPositionMemoire(int index)
{
    const std::optional<MemoireDroite> memoire = memoireLisible(index);
    if (!memoire)
        return;
    const ChampsVisee& c = memoire->champs;
    // Element k of OptNCaps and OptECaps is OptN(k + 2), OptE(k + 2): the
    // departure's North and East are 0, its South and West 1; the arrival's
    // North and East 3, South and West 2.
    const bool depart = Option2->isChecked();
    (depart ? Text14 : Text20)->setText(c.degresLatitude);
    (depart ? Text16 : Text19)->setText(c.minutesLatitude);
    (depart ? Text17 : Text22)->setText(c.degresLongitude);
    (depart ? Text18 : Text21)->setText(c.minutesLongitude);
    OptNCaps[depart ? (c.nord ? 0 : 1) : (c.nord ? 3 : 2)]->setChecked(true);
    OptECaps[depart ? (c.est ? 0 : 1) : (c.est ? 3 : 2)]->setChecked(true);
    if (depart)
        Option3->setChecked(true);
}

void Donnees::Command10_Click()
{
    // Degrees and minutes, "30,5" or "30.5"; an empty field is 0.
    double valeurs[8] = {};
    QLineEdit* champs[8] = {Text14, Text16, Text17, Text18, Text20, Text19, Text22, Text21};
    for (int k = 0; k < 8; ++k) {
        if (champs[k]->text().trimmed().isEmpty())
            continue;
        const std::optional<double> v = LitNombreSouple(champs[k]->text());
        if (!v) {
            messages_.MsgBox(texteValeurIllisible(msg_, champs[k]->text()), BoutonsMessage::Ok, {},
                             IconeMessage::Exclamation);
            champs[k]->setFocus(Qt::OtherFocusReason);
            return;
        }
        valeurs[k] = *v;
    }
    const double latDepart = (valeurs[0] + valeurs[1] / 60) * (OptNCaps[1]->isChecked() ? -1 : 1);
    const double lonDepart = (valeurs[2] + valeurs[3] / 60) * (OptECaps[1]->isChecked() ? -1 : 1);
    const double latArrivee = (valeurs[4] + valeurs[5] / 60) * (OptNCaps[2]->isChecked() ? -1 : 1);
    const double lonArrivee = (valeurs[6] + valeurs[7] / 60) * (OptECaps[2]->isChecked() ? -1 : 1);
    Text14->setToolTip(TexteNombre(latDepart));
    Text17->setToolTip(TexteNombre(lonDepart));
    Text20->setToolTip(TexteNombre(latArrivee));
    Text22->setToolTip(TexteNombre(lonArrivee));
    const std::optional<CapEtDistance> r = CapDistance(latDepart, lonDepart, latArrivee, lonArrivee);
    if (!r) {
        messages_.MsgBox(msg_.MSG(4), BoutonsMessage::Ok, msg_.MSG(5), IconeMessage::Exclamation);
        return;
    }
    Text24->setText(texteCap(r->capDeg));
    Text23->setText(texteDistance(r->distanceMilles));
}

} // namespace pelmora
