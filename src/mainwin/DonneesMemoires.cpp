// The stored lines of the main window: the four slot buttons Droite(0..3)
// and F5 to F8 with the action chosen in Option1(0..6) and the target in
// Combo5, the erase of all four (Command8), the slot labels, the lines shown
// on the chart and their redraw, the running fix's transports.
//
// The slot record is storedlines/MemoireDroite.h, which lines are shown and
// which transports a redraw replays storedlines/DroitesAffichees.h. The
// labels Ldate(i) and LHeure(i) show a slot's state by their colour: dark
// blue stored, red added to a sheet that was there, green with the sheet
// built around it. A recalled slot is reduced as "Calcul" reduces the fields.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/LectureVisee.h"
#include "mainwin/Donnees.h"
#include "mainwin/ReglagesDonnees.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"
#include "reduction/TextesRefus.h"
#include "storedlines/MessagesMemoires.h"

namespace pelmora {

namespace {

// &H800000, 255, &H8000.
QColor couleurAffichage(AffichageMemoire affichage)
{
    switch (affichage) {
    case AffichageMemoire::Ajoutee: return QColor(255, 0, 0);
    case AffichageMemoire::Centre: return QColor(0, 128, 0);
    case AffichageMemoire::Memorisee: break;
    }
    return QColor(0, 0, 128);
}

// The settings refused a slot's save or erase: why, then what became of
// the slot (CeQueDevientLaMemoire).
void ditMemoireRefusee(Messages& messages, const Reglages& reglages, const TableMessages& msg,
                       const QString& ceQueDevientLaMemoire)
{
    messages.MsgBox(TexteReglagesNonEnregistres(reglages, msg) + QLatin1Char('\n') + ceQueDevientLaMemoire,
                    BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
}

// Slot Index holds no line to show or to carry.
void ditSansDroite(Messages& messages, const TableMessages& msg, int index)
{
    messages.MsgBox(texteMemoireSansDroite(msg, index), BoutonsMessage::Ok, {}, IconeMessage::Information);
}

} // namespace

void Donnees::relieMemoires()
{
    for (int i = 0; i < NombreMemoires; ++i)
        connect(Droite[i], &QPushButton::clicked, this, [this, i] { Droite_Click(i); });
    // Option1_Click: the target list serves the transport to another line only.
    for (int i = 0; i < static_cast<int>(Option1.size()); ++i)
        SurClic(Option1[i], [this, i] { Combo5->setEnabled(i == 1); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

void Donnees::couleursMemoires()
{
    for (int i = 0; i < NombreMemoires; ++i)
        for (QLabel* etiquette : {Ldate[i], LHeure[i]}) {
            QPalette p = etiquette->palette();
            p.setColor(QPalette::WindowText, couleurAffichage(droitesAffichees_.affichage(i)));
            etiquette->setPalette(p);
        }
}

void Donnees::AfficheMemoiresDroites()
{
    for (int i = 0; i < NombreMemoires; ++i) {
        const LegendesMemoire l = LitLegendesMemoire(reglages_, i);
        if (!l.date.isEmpty())
            Ldate[i]->setText(l.date);
        if (!l.heure.isEmpty())
            LHeure[i]->setText(l.heure);
        if (!l.nom.isEmpty())
            Droite[i]->setToolTip(l.nom);
    }
}

bool Donnees::carteExiste() const
{
    return LatCentre() != LatSansCarteDeg || LonCentre() != LonSansCarteDeg;
}

QString Donnees::nomAstre(TypeAstre type, int positionEtoile, int indexPlanete) const
{
    switch (type) {
    case TypeAstre::Etoile: return Combo6->itemText(positionEtoile);
    case TypeAstre::Planete: return Combo7->itemText(indexPlanete);
    case TypeAstre::Soleil:
    case TypeAstre::Lune: break;
    }
    return {};
}

QString Donnees::nomDeLaVisee(const QString& nom, TypeAstre type, int positionEtoile, int indexPlanete) const
{
    // The title takes a star's or a planet's name when its line is drawn: a
    // sight of another body never goes by it.
    if (nom.isEmpty() || (Combo6->findText(nom) < 0 && Combo7->findText(nom) < 0))
        return nom;
    return nomAstre(type, positionEtoile, indexPlanete);
}

QString Donnees::nomDeMemoire(const MemoireDroite& memoire) const
{
    return nomDeLaVisee(memoire.nom, memoire.champs.type, memoire.positionEtoile, memoire.champs.indexPlanete);
}

// ---------------------------------------------------------------- a press

void Donnees::Droite_Click(int index)
{
    if (index < 0 || index >= NombreMemoires)
        return;
    // While the course-and-distance panel shows, a slot is a position for it.
    if (!Frame2->isHidden()) {
        PrendPositionMemoire(index);
        return;
    }
    ActionDroite(index);
}

void Donnees::ActionDroite(int index)
{
    if (Option1[0]->isChecked())
        EnregistreDroite(index);
    else if (Option1[2]->isChecked())
        AfficheDroite(index);
    else if (Option1[1]->isChecked())
        TransporteVersDroite(index);
    else if (Option1[4]->isChecked())
        TransporteVersEstime(index);
    else if (Option1[3]->isChecked())
        EffaceDroite(index);
    else if (Option1[5]->isChecked())
        AfficheAuCentre(index);
    else if (Option1[6]->isChecked())
        RetireDroite(index);
}

QString Donnees::texteMemoireRefusee(int index, const std::optional<Refus>& refus,
                                     const std::optional<ValeurMemoire>& valeur) const
{
    if (!refus && valeur)
        return texteMemoireEndommagee(msg_, index) + QLatin1Char(' ')
               + texteValeurMemoireIllisible(msg_, valeur->cle, texteMontre(valeur->valeur));
    if (!refus)
        return texteMemoireEndommagee(msg_, index);
    return msg_.MSG(MsgMemoireRefusee).arg(QString::number(index + 1), texteRefus(*refus, msg_));
}

std::optional<MemoireDroite> Donnees::memoireLisible(int index)
{
    const LectureMemoire lecture = LitMemoire(reglages_, index, Combo6->count());
    switch (lecture.etat) {
    case EtatMemoire::Vide:
        messages_.MsgBox(msg_.MSG(11), BoutonsMessage::Ok, QStringLiteral("Erreur"), IconeMessage::Information);
        return std::nullopt;
    case EtatMemoire::Endommagee:
        messages_.MsgBox(texteMemoireRefusee(index, lecture.refus, lecture.valeurEndommagee), BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
        return std::nullopt;
    case EtatMemoire::Enregistree: break;
    }
    return lecture.memoire;
}

// ---------------------------------------------------------------- save, erase

void Donnees::EnregistreDroite(int index)
{
    // The line of the sight the fields hold: reduced again unless nothing
    // changed since the last reduction. A field the reading refuses is
    // refused as "Calcul" refuses it (said, the focus on it), and nothing is
    // stored. Fields that are all accepted but give no line (no sextant
    // reading, no body chosen, a date the body's theory does not take) are
    // stored with their position, without a line, and the save says so.
    if (!(derniereReduction_.droite.existe && champsDesControles() == champsDerniereReduction_)) {
        const std::optional<Refus> refusLecture = viseeDesChamps().refus;
        if (refusLecture && refusLecture->motif != MotifRefus::LectureNulle) {
            CalculDroiteCourante(Parole::Dite, TraceDroite::Aucune);
            return;
        }
        CalculDroiteCourante(Parole::Muette, TraceDroite::Aucune);
        const ResultatReduction& r = derniereReduction_;
        if (r.droite.existe && r.sousHorizon)
            messages_.MsgBox(texteAstreSousHorizon(r.hauteurCalculeeDeg, msg_), BoutonsMessage::Ok, {},
                             IconeMessage::Exclamation);
    }
    const ResultatReduction& r = derniereReduction_;
    MemoireDroite m;
    m.champs = champsDesControles();
    m.positionEtoile = Combo6->currentIndex();
    m.nom = nomDeLaVisee(nomCourant_, m.champs.type, m.positionEtoile, m.champs.indexPlanete);
    m.aDroite = r.droite.existe;
    if (m.aDroite) {
        m.ZnDeg = r.droite.ZnDeg;
        m.InterceptMilles = r.droite.InterceptMilles;
    }
    EcritMemoire(reglages_, index, m);
    // A save refused leaves the slot as the file holds it, on screen too:
    // its line is not stored, and is not said to be.
    const bool enregistree = reglages_.enregistre();
    if (!enregistree) {
        AbandonneMemoire(reglages_, index);
        ditMemoireRefusee(messages_, reglages_, msg_, texteMemoireNonEnregistree(msg_, index));
    } else if (!m.aDroite) {
        const QString raison = r.refus ? texteRefus(*r.refus, msg_) : QString();
        messages_.MsgBox(texteMemoireEnregistreeSansDroite(msg_, index, raison), BoutonsMessage::Ok, {},
                         IconeMessage::Information);
    }
    Option1[2]->setChecked(true);
    AfficheMemoiresDroites();
    // The tooltip names the sight stored, none when it has no name.
    if (enregistree && m.nom.isEmpty())
        Droite[index]->setToolTip(nomMemoireEffacee(index));
    HeureVersEstime();
}

void Donnees::EffaceDroite(int index)
{
    if (!effaceSansConfirmer_
        && messages_.MsgBox(msg_.MSG(13), BoutonsMessage::OuiNonDefautNon, QStringLiteral("Attention"),
                            IconeMessage::Question)
               != ReponseMessage::Oui)
        return;
    EffaceMemoire(reglages_, index);
    Option1[2]->setChecked(true);
    // An erase refused leaves the slot stored in the file, and shown so.
    if (!reglages_.enregistre()) {
        AbandonneMemoire(reglages_, index);
        ditMemoireRefusee(messages_, reglages_, msg_, texteMemoireNonEffacee(msg_, index));
        return;
    }
    Droite[index]->setToolTip(nomMemoireEffacee(index));
    Ldate[index]->clear();
    LHeure[index]->clear();
    droitesAffichees_.fixe(index, AffichageMemoire::Memorisee);
    couleursMemoires();
    AfficheMemoiresDroites();
}

void Donnees::Command8_Click()
{
    if (messages_.MsgBox(msg_.MSG(10), BoutonsMessage::OuiNonDefautNon, QStringLiteral("Attention"),
                         IconeMessage::Question)
        != ReponseMessage::Oui)
        return;
    effaceSansConfirmer_ = true;
    for (int i = 0; i < NombreMemoires; ++i) {
        Option1[3]->setChecked(true);
        ActionDroite(i);
    }
    Option1[0]->setChecked(true);
    effaceSansConfirmer_ = false;
}

// ---------------------------------------------------------------- recall, show

void Donnees::RappelDroite(const MemoireDroite& m)
{
    // The texts and sides first, so that what the body's choice works out
    // (the Moon's limb) is worked out for the recalled sight.
    const ChampsVisee& c = m.champs;
    PoseTextesVisee(c);

    Option5[static_cast<int>(c.horizon)]->setChecked(true);
    Option5_MouseUp();
    const int type = static_cast<int>(c.type);
    Option7[type]->setChecked(true);
    SelAstre(type, false);
    // The stored limb over the defaults the horizon and the body chose.
    if (c.bord != Bord::Aucun)
        Option6[static_cast<int>(c.bord)]->setChecked(true);
    if (c.type == TypeAstre::Etoile) {
        Combo6->setCurrentIndex(m.positionEtoile);
        Combo6_Click();
    }
    if (c.type == TypeAstre::Planete)
        Combo7->setCurrentIndex(c.indexPlanete);
    Option4[static_cast<int>(c.unite)]->setChecked(true);
}

void Donnees::AfficheDroite(int index)
{
    // Nothing to show: a slot that was shown is shown no more.
    auto nePlusMontrer = [this, index] {
        if (droitesAffichees_.montree(index))
            MasqueDroite(index);
    };
    const std::optional<MemoireDroite> memoire = memoireLisible(index);
    if (!memoire) {
        nePlusMontrer();
        return;
    }
    // A slot whose sight the fields would refuse changes nothing on screen:
    // it says why, with the field. A slot kept without a line for want of a
    // sextant reading is put back to be completed.
    const std::optional<Refus> refus = LitVisee(memoire->champs).refus;
    if (refus && !(!memoire->aDroite && refus->motif == MotifRefus::LectureNulle)) {
        messages_.MsgBox(texteMemoireRefusee(index, refus), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        nePlusMontrer();
        return;
    }
    RappelDroite(*memoire);
    if (!memoire->aDroite) {
        // The fields are there to be completed; there is no line to draw.
        ditSansDroite(messages_, msg_, index);
        nePlusMontrer();
        return;
    }
    const bool ajout = carteExiste();
    CalculDroiteCourante(Parole::Dite, ajout ? TraceDroite::Ajout : TraceDroite::NouvelleFeuille);
    rappel_ = {index, champsDesControles()};
    if (!derniereReduction_.droite.existe) {
        nePlusMontrer();   // the reduction has said why; nothing is drawn
        return;
    }
    DitDroiteDuJour(index, *memoire, derniereReduction_.droite);
    // The title names the sight last drawn: a star or a planet added to the
    // sheet by its list's name, as the reduction that drew it named it; any
    // other by the slot's own name.
    const TypeAstre type = memoire->champs.type;
    if (!(ajout && (type == TypeAstre::Etoile || type == TypeAstre::Planete)))
        NommeLigneTitre(nomDeMemoire(*memoire), type);
    memoireTitre_ = index;
    // The slot is the default target of a later transport.
    if (!ajout)
        Combo5->setEditText(QString::number(index + 1));
    MontreDroite(index, ajout, champsDesControles(), derniereReduction_.droite);
}

void Donnees::RetraceDroite(int index, Parole parole)
{
    const std::optional<MemoireDroite> memoire = memoireLisible(index);
    const std::optional<DroiteHauteur> droite = memoire ? droiteDuJour(index, *memoire, parole) : std::nullopt;
    if (!droite) {
        MasqueDroite(index);
        return;
    }
    const ChampsPositionEstimee graduation = PositionEstimeeDesChamps(memoire->champs);
    const bool ajout = carteExiste();
    if (ajout)
        services_.carte->ajouteDroite(*droite, graduation);
    else
        services_.carte->traceFeuille(*droite, graduation, static_cast<int>(zoom_));
    MontreDroite(index, ajout, memoire->champs, *droite);
}

void Donnees::MontreDroite(int index, bool ajout, const ChampsVisee& champs, const DroiteHauteur& droite)
{
    droitesAffichees_.fixe(index, ajout ? AffichageMemoire::Ajoutee : AffichageMemoire::Centre);
    couleursMemoires();
    // The slot's row of the print sheet.
    if (services_.lignesImpression)
        services_.lignesImpression->afficheRangee(index, index + 1, LigneImpressionDesChamps(champs, droite));
    if (!ajout)
        CarteSiToujoursVisible();
}

std::optional<DroiteHauteur> Donnees::droiteDuJour(int index, const MemoireDroite& memoire, Parole parole)
{
    const bool dire = parole != Parole::Muette;
    if (!memoire.aDroite) {
        if (dire)
            ditSansDroite(messages_, msg_, index);
        return std::nullopt;
    }
    const ResultatReduction r =
        reductionDesChamps(ChampsDeRappel(memoire, Combo6->itemText(memoire.positionEtoile)));
    if (!r.droite.existe) {
        if (dire && r.refus)
            messages_.MsgBox(texteMemoireRefusee(index, r.refus), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return std::nullopt;
    }
    if (parole == Parole::Dite)
        DitDroiteDuJour(index, memoire, r.droite);
    return r.droite;
}

void Donnees::DitDroiteDuJour(int index, const MemoireDroite& memoire, const DroiteHauteur& duJour)
{
    if (!DroiteDiffereDeMemoire(memoire, duJour) || ecartsDits_[index] == memoire)
        return;
    ecartsDits_[index] = memoire;
    messages_.MsgBox(texteDroiteDuJour(msg_, index, duJour, memoire), BoutonsMessage::Ok, {},
                     IconeMessage::Information);
}

void Donnees::AfficheAuCentre(int index)
{
    std::array<bool, NombreMemoires> montrees{};
    for (int j = 0; j < NombreMemoires; ++j)
        montrees[j] = droitesAffichees_.montree(j);
    Command6_Click();
    for (int j = 0; j < NombreMemoires; ++j)
        if (montrees[j])
            droitesAffichees_.fixe(j, AffichageMemoire::Ajoutee);
    couleursMemoires();
    Option1[2]->setChecked(true);
    AfficheDroite(index);
    RedessineDroites();
}

void Donnees::RetireDroite(int index)
{
    MasqueDroite(index);
    RedessineDroites();
    // The result boxes and the title showed the line taken off, unless the
    // redraw reduced the fields: they show no line that is not drawn. The
    // title names the line the sheet is built around, or none when the
    // sheet is left empty; the fields stay.
    const bool resultatsRetires = rappel_ && rappel_->first == index;
    const std::optional<ViseeFeuille>& visee = droitesAffichees_.viseeFeuille();
    const bool feuilleVide = !visee && !droitesAffichees_.uneMontree();
    if (!resultatsRetires && memoireTitre_ != index && !feuilleVide)
        return;
    if (resultatsRetires)
        EffaceResultats();
    const std::optional<int> centre = droitesAffichees_.memoireAuCentre();
    if (visee) {
        NommeLigneTitre(visee->nom, visee->champs.type);
        memoireTitre_.reset();
    } else if (centre) {
        const MemoireDroite m = LitMemoire(reglages_, *centre, Combo6->count()).memoire;
        NommeLigneTitre(nomDeMemoire(m), m.champs.type);
        memoireTitre_ = centre;
    } else {
        OublieLigneTitre();
    }
    Timer1_Timer();
}

void Donnees::MasqueDroite(int index)
{
    droitesAffichees_.fixe(index, AffichageMemoire::Memorisee);
    couleursMemoires();
    if (services_.lignesImpression)
        services_.lignesImpression->cacheRangee(index);
}

void Donnees::RedessineDroites()
{
    // The sheet as it was, at the new scale or grid: around what built it,
    // then the stored lines added to it, then the transports made on it.
    // The fields, results, title and body stay as they are; the fields'
    // sight is reduced and drawn (ReduitVisee) without starting a
    // dead-reckoning run: the panel stays as the navigator left it.
    services_.carte->metSansCarte();
    Option1[2]->setChecked(true);
    const Parole parole = enDemarrage_ ? Parole::Muette : Parole::Redessin;
    const bool viseeRetracee = RetraceViseeFeuille(parole);
    for (const int j : droitesAffichees_.ordreRedessin())
        RetraceDroite(j, parole);
    if (!viseeRetracee && !droitesAffichees_.uneMontree()) {
        // The fields still hold a recalled line that is no longer shown: it
        // stays off the chart.
        if (rappel_ && !droitesAffichees_.montree(rappel_->first) && rappel_->second == champsDesControles()) {
            services_.carte->Efface();
            LabLon->clear();
            LabLat->clear();
        } else {
            ReduitVisee(parole);
        }
    }
    for (const Transport& t : droitesAffichees_.transports())
        RejoueTransport(t);
}

bool Donnees::RetraceViseeFeuille(Parole parole)
{
    const std::optional<ViseeFeuille>& visee = droitesAffichees_.viseeFeuille();
    if (!visee)
        return false;
    // With no stored line on it, the sheet is the fields' sight, reduced as
    // it stands (typed since, it builds the sheet anew); so it is while the
    // fields still hold the sight that built it.
    const ChampsVisee champs = champsDesControles();
    const bool rappelLaisse = rappel_ && rappel_->second == champs;
    if (champs == visee->champs || (!droitesAffichees_.uneMontree() && !rappelLaisse)) {
        ReduitVisee(parole);
        return true;
    }
    // The fields hold another sight, a stored line shown since among them:
    // the sheet's own is drawn from what it was, the fields left alone.
    const ResultatReduction r = reductionDesChamps(visee->champs);
    if (r.droite.existe)
        services_.carte->traceFeuille(r.droite, PositionEstimeeDesChamps(visee->champs), static_cast<int>(zoom_));
    return true;
}

// ---------------------------------------------------------------- transports

void Donnees::TransporteVersDroite(int index)
{
    if (!carteExiste()) {
        messages_.MsgBox(texteTransportSansCarte(msg_), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return;
    }
    const std::optional<int> cible = numeroMemoire(Combo5->currentText());
    if (!cible) {
        messages_.MsgBox(msg_.MSG(12));
        return;
    }
    const std::optional<MemoireDroite> source = memoireLisible(index);
    if (!source)
        return;
    if (!source->aDroite) {
        ditSansDroite(messages_, msg_, index);
        return;
    }
    // The target gives its estimated position only: a slot without a line
    // is a target as good as any.
    const LectureMemoire lectureCible = LitMemoire(reglages_, *cible, Combo6->count());
    if (lectureCible.etat == EtatMemoire::Vide) {
        messages_.MsgBox(texteCibleVide(msg_, *cible), BoutonsMessage::Ok, QStringLiteral("Erreur"),
                         IconeMessage::Information);
        return;
    }
    if (lectureCible.etat == EtatMemoire::Endommagee) {
        messages_.MsgBox(texteMemoireRefusee(*cible, lectureCible.refus, lectureCible.valeurEndommagee),
                         BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
        return;
    }
    const std::optional<DroiteHauteur> droite = droiteDuJour(index, *source, Parole::Dite);
    if (!droite)
        return;
    services_.carte->traceTransport(droiteTransportee(*droite, positionDeMemoire(lectureCible.memoire)), std::nullopt);
    droitesAffichees_.transporte({index, GenreTransport::VersDroite, *cible});
}

void Donnees::TransporteVersEstime(int index)
{
    // The action stays chosen when the panel's fields no longer give a point.
    if (!estime_) {
        messages_.MsgBox(texteSansPointEstime(msg_), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return;
    }
    if (!carteExiste()) {
        messages_.MsgBox(texteTransportSansCarte(msg_), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
        return;
    }
    const std::optional<MemoireDroite> source = memoireLisible(index);
    if (!source)
        return;
    const std::optional<DroiteHauteur> droite = droiteDuJour(index, *source, Parole::Dite);
    if (!droite)
        return;
    services_.carte->traceTransport(droiteTransportee(*droite, estime_->point),
                                    RouteEstime{estime_->capDeg, estime_->distanceMilles});
    droitesAffichees_.transporte({index, GenreTransport::VersEstime, -1});
}

void Donnees::RejoueTransport(const Transport& t)
{
    // A redraw says nothing: a slot emptied since, or no sheet, draws nothing.
    if (!carteExiste())
        return;
    const LectureMemoire source = LitMemoire(reglages_, t.memoire, Combo6->count());
    if (source.etat != EtatMemoire::Enregistree)
        return;
    const std::optional<DroiteHauteur> droite = droiteDuJour(t.memoire, source.memoire, Parole::Muette);
    if (!droite)
        return;
    if (t.genre == GenreTransport::VersEstime) {
        if (estime_)
            services_.carte->traceTransport(droiteTransportee(*droite, estime_->point),
                                            RouteEstime{estime_->capDeg, estime_->distanceMilles});
        return;
    }
    const LectureMemoire cible = LitMemoire(reglages_, t.cible, Combo6->count());
    if (cible.etat == EtatMemoire::Enregistree)
        services_.carte->traceTransport(droiteTransportee(*droite, positionDeMemoire(cible.memoire)), std::nullopt);
}

} // namespace pelmora
