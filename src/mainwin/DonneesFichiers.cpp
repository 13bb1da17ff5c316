// The sight files: "Sauve" (Command3) writes the sight's fields to a file,
// "Ouvre" (Command4) reads one back into the fields, reduces it and plots it
// on a new sheet. The file's format and its checks are in core/FichierVisee.h;
// the file is chosen through the program's chooser (ServicesDonnees).
//
// A load changes nothing until the file has been read whole, every line has
// passed and its sight is one the window would reduce: a file that cannot
// be read, or is refused, leaves the fields, the chart, the stored lines,
// the print sheet and the title as they were, and says why. A save writes
// only a sight the window would reduce, so that every file written loads,
// or a position noted before the reading (no sextant reading), which a
// load puts back in the fields without a line, and says so.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/FichierVisee.h"
#include "core/LectureVisee.h"
#include "core/NomFichierVisee.h"
#include "lang/TexteErreurFichier.h"
#include "mainwin/Donnees.h"
#include "platform/ChoixFichier.h"
#include "platform/FichierDisque.h"
#include "platform/Messages.h"
#include "reduction/TextesRefus.h"

namespace pelmora {

namespace {

// The chooser's titles, in the interface language.
constexpr int MsgTitreSauverVisee = 148;
constexpr int MsgTitreChargerVisee = 149;
// A line of a file that holds a byte that is no text; a file that holds a
// position without a line, loaded or written.
constexpr int MsgLigneNonTexte = 172;
constexpr int MsgFichierSansDroite = 177;
constexpr int MsgFichierEcritSansDroite = 178;

// A sight whose only fault is that no sextant reading was taken: a
// position noted before the reading, which a file keeps without a line.
bool SansLecture(const std::optional<Refus>& refus)
{
    return refus && refus->motif == MotifRefus::LectureNulle;
}

// A line's text as a message shows it: without the blanks around it, a long
// one cut.
QString ExtraitLigne(const QString& ligne)
{
    constexpr int LongueurMontree = 40;
    const QString texte = ligne.trimmed();
    return texte.size() > LongueurMontree ? texte.left(LongueurMontree) + QStringLiteral("...") : texte;
}

QString TexteRefusFichier(const RefusFichierVisee& refus, const QString& chemin, const TableMessages& msg)
{
    switch (refus.defaut) {
    case DefautFichierVisee::TropCourt:
        return msg.MSG(97).arg(chemin, QString::number(refus.nombreLignes));
    case DefautFichierVisee::PasDuTexte:
        return msg.MSG(MsgLigneNonTexte).arg(chemin, QString::number(refus.ligne));
    case DefautFichierVisee::HorsLimites:
        return msg.MSG(99).arg(chemin, QString::number(refus.ligne), ExtraitLigne(refus.texte));
    case DefautFichierVisee::ViseeRefusee:
        if (refus.visee)
            return msg.MSG(MsgFichierViseeRefusee).arg(chemin, texteRefus(*refus.visee, msg));
        break;
    case DefautFichierVisee::TropLong:
        break;
    }
    return msg.MSG(100).arg(chemin);
}

} // namespace

int Donnees::IndexListeAstre() const
{
    if (Option7[3]->isChecked())
        return Combo6->currentIndex();
    if (Option7[2]->isChecked())
        return Combo7->currentIndex();
    return -1;
}

void Donnees::Command3_Click()
{
    if (!services_.choixFichier)
        return;
    const ViseeFichier visee{champsDesControles(), IndexListeAstre(), true};
    // A sight the window refuses would make a file it refuses to load: it is
    // said before the chooser opens, with the field to mend. A position
    // noted before the reading is written, without a line.
    const std::optional<Refus> refus = LitVisee(visee.champs).refus;
    if (refus && !SansLecture(refus)) {
        messages_.MsgBox(msg_.MSG(MsgViseeNonSauvegardee).arg(texteRefus(*refus, msg_)), BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
        MontreRefus(*refus);
        return;
    }
    DemandeFichier demande = DemandeFichier::sauverVisee(NomFichierVisee(visee.champs));
    demande.titre = msg_.MSG(MsgTitreSauverVisee);
    const std::optional<FichierChoisi> choix = services_.choixFichier->choisit(demande);
    if (!choix)
        return;
    if (const std::optional<ErreurFichier> erreur = EcritFichierEntier(choix->chemin(), TexteFichierVisee(visee))) {
        messages_.MsgBox(msg_.MSG(58).arg(QDir::toNativeSeparators(choix->chemin()), TexteErreurFichier(*erreur, msg_)),
                         BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return;
    }
    if (refus)
        messages_.MsgBox(msg_.MSG(MsgFichierEcritSansDroite).arg(QDir::toNativeSeparators(choix->chemin())),
                         BoutonsMessage::Ok, {}, IconeMessage::Information);
    if (const std::optional<QString> nom = choix->nomCourant())
        nomCourant_ = *nom;
    Timer1_Timer();
}

void Donnees::Command4_Click()
{
    if (!services_.choixFichier)
        return;
    DemandeFichier demande = DemandeFichier::chargerVisee();
    demande.titre = msg_.MSG(MsgTitreChargerVisee);
    const std::optional<FichierChoisi> choix = services_.choixFichier->choisit(demande);
    if (!choix)
        return;
    const QString chemin = QDir::toNativeSeparators(choix->chemin());
    const LectureDisque lu = LitFichierBorne(choix->chemin(), TailleMaxFichierVisee);
    if (lu.erreur) {
        messages_.MsgBox(msg_.MSG(59).arg(chemin, TexteErreurFichier(*lu.erreur, msg_)), BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
        return;
    }
    const LectureFichierVisee lecture = LitFichierVisee(lu.octets, TaillesListes{Combo6->count(), Combo7->count()});
    if (lecture.refus) {
        messages_.MsgBox(TexteRefusFichier(*lecture.refus, chemin, msg_), BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
        return;
    }

    // The file is read: the chart, its captions, the slots' display state,
    // the print rows and the transports start again, as "CLS" leaves them
    // (so a cancelled or refused load leaves them as they were), and the
    // full star list comes back. The chart's texts that follow are printed
    // in the font of a loaded sight.
    Check3->setChecked(false);
    Combo6->show();
    Combo8->hide();
    Command6_Click();
    services_.carte->policeTextes(QStringLiteral("MS Sans Serif"), 9, true);

    AppliqueViseeFichier(*lecture.visee);
    // A position without a reading is put back to be completed: no line,
    // and said so, as a slot holding one says it. What only the body's
    // reduction can refuse (no star chosen, a date its theory does not take)
    // is said as "Calcul" says it; nothing is drawn.
    const bool sansLecture = SansLecture(viseeDesChamps().refus);
    const std::optional<DroiteHauteur> droite =
        ReduitVisee(sansLecture ? Parole::Muette : Parole::Dite, TraceDroite::NouvelleFeuille);
    if (sansLecture)
        messages_.MsgBox(msg_.MSG(MsgFichierSansDroite).arg(chemin), BoutonsMessage::Ok, {}, IconeMessage::Information);
    // The loaded line on the print sheet's second row, as line 1.
    if (droite && services_.lignesImpression)
        services_.lignesImpression->afficheRangee(1, 1, LigneImpressionDesChamps(champsDesControles(), *droite));

    // The next slot button stores the loaded sight.
    Option1[0]->setChecked(true);
    AfficheModuleDroites();
    CarteSiToujoursVisible();
    if (const std::optional<QString> nom = choix->nomCourant())
        nomCourant_ = *nom;
    Timer1_Timer();
}

void Donnees::AppliqueViseeFichier(const ViseeFichier& visee)
{
    // In the file's order: each field's and option's handler runs as it is
    // set, as when the navigator fills the panel.
    const ChampsVisee& c = visee.champs;
    PoseTextesVisee(c);
    const int type = static_cast<int>(c.type);
    Option7[type]->setChecked(true);
    SelAstre(type);
    Option5[c.horizon == Horizon::Artificiel ? 1 : 0]->setChecked(true);
    if (visee.horizonEcrit)
        Option5_MouseUp();
    Option6[static_cast<int>(c.bord)]->setChecked(true);
    // The horizon's handler enables the limbs: a planet or a star has none,
    // whatever limb its file holds, as its choice by hand leaves them.
    if (c.type == TypeAstre::Planete || c.type == TypeAstre::Etoile)
        BordsAuCentre();
    Option4[static_cast<int>(c.unite)]->setChecked(true);
    if (c.type == TypeAstre::Etoile) {
        Combo6->setCurrentIndex(visee.indexListe);
        MontreEtoileChargee();
    } else if (c.type == TypeAstre::Planete) {
        Combo7->setCurrentIndex(visee.indexListe);
    }
}

void Donnees::MontreEtoileChargee()
{
    // The body's choice emptied the Greek letter; the index may not have
    // changed to show it again.
    AfficheBayer();
    const QString nom = Combo6->currentText();
    const int visible = nom.isEmpty() ? -1 : Combo8->findText(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (visible >= 0) {
        const QSignalBlocker bloque(Combo8);
        Combo8->setCurrentIndex(visible);
        return;
    }
    Check3->setChecked(false);
    Check3_MouseUp();
}

void Donnees::AfficheModuleDroites()
{
    Frame10->show();
    Command8->setEnabled(true);
    // Side by side with the sight-entry panel when they overlap.
    if (!Frame7->isHidden() && Frame10->x() - Frame7->width() < Frame7->x()) {
        Frame7->move(0, Frame7->y());
        Frame10->move(qRound(3060 / 15.0), Frame10->y());
    }
}

} // namespace pelmora
