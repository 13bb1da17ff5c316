#include "mainwin/Donnees.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/ControleChamps.h"
#include "core/LectureVisee.h"
#include "windowkit/LettreGrecque.h"
#include "mainwin/ReglagesDonnees.h"
#include "windowkit/ReglesEvenements.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/NomApplication.h"
#include "platform/Reglages.h"
#include "reduction/TextesReduction.h"
#include "reduction/TextesRefus.h"
#include "sky/widgets/Ciel.h"


namespace pelmora {

namespace {

void CouleurTexte(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, couleur);
    p.setColor(QPalette::WindowText, couleur);
    w->setPalette(p);
}

void Gras(QWidget* w, bool gras)
{
    QFont f = w->font();
    f.setBold(gras);
    w->setFont(f);
}

// The property of a field whose text is refused and marked so.
constexpr const char* ProprieteRefus = "Refus";

bool EstMarque(const QLineEdit* champ)
{
    return champ->property(ProprieteRefus).toBool();
}

} // namespace

Donnees::Donnees(Horloge& horloge, Reglages& reglages, Messages& messages, ServicesDonnees services,
                 QSize ecranPixels, QString dossier)
    : horloge_(horloge), reglages_(reglages), messages_(messages), services_(std::move(services)),
      ecranPixels_(ecranPixels), dossier_(std::move(dossier)), fin_([] { QCoreApplication::exit(0); })
{
    setObjectName(QString::fromUtf8("Données"));
    setWindowTitle(QString::fromLatin1(NomApplication));
    if (!services_.carte)
        services_.carte = std::make_shared<CarteDonnees>();
    if (ecranPixels_.isEmpty())
        ecranPixels_ = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
    if (dossier_.isEmpty())
        dossier_ = QCoreApplication::applicationDirPath();
    creeControles();
    relieGestionnaires();
    relieModules();
    creePopUp();
    relieCommandes();
    relieMemoires();
    relieEstime();
    // The chart asks the window for its popup menu and for the panel picked
    // up to follow the pointer, hands it the tools' state and a new sheet's
    // captions to show; it draws the map layers the map panel selects.
    LiensCarte liens;
    liens.action = [this](const ActionSouris& action) {
        if (action.genre == ActionSouris::Genre::OuvrirMenu)
            OuvrePopUp(action.xTwips, action.yTwips);
        else if (action.genre == ActionSouris::Genre::DeplacerModule)
            DeplaceModule(action.ModuleDeplace, action.xTwips, action.yTwips);
    };
    liens.outils = [this](const AffichageOutils& outils) { AfficheOutils(outils); };
    liens.captions = [this](const CaptionsAxes& captions) { AfficheCaptions(captions); };
    liens.largeurLectureTwips = [this] { return largeurLectureTwips(); };
    services_.carte->relie(std::move(liens));
    services_.carte->brancheCartes(panneauCarte(), messages_, msg_, horloge_, dossier_);
}

Donnees::~Donnees()
{
    delete ciel_;   // the sky view works with this window's members
    // The chart may outlive the window (the program holds it too): it
    // reaches the window no more.
    services_.carte->relie({});
}

void Donnees::relieGestionnaires()
{
    // Field checks on leaving, whole text selected on entering.
    struct Verifie {
        QLineEdit* champ;
        ChampVisee genre;
    };
    const Verifie verifies[] = {
        {Text3, ChampVisee::Heure},        {Text4, ChampVisee::Minute},          {Text5, ChampVisee::Seconde},
        {Text8, ChampVisee::LatitudeDeg},  {Text9, ChampVisee::LatitudeMin},     {Text6, ChampVisee::LongitudeDeg},
        {Text7, ChampVisee::LongitudeMin}, {Text10, ChampVisee::HauteurOeil},    {Text11, ChampVisee::Collimation},
        {Text13, ChampVisee::DegresSextant}, {Text12, ChampVisee::MinutesSextant},
    };
    for (const Verifie& v : verifies) {
        SurPerteFocus(v.champ, [this, v] {
            const bool refuse =
                !ControleEnPartant(v.champ, ControleChamp(v.genre, v.champ->text(), Option5[0]->isChecked()));
            if (v.champ == Text3 && !refuse)
                ChoixBordLune();
        });
    }
    // The sextant's seconds or hundredths, beyond their unit's bound (60 to
    // 99 seconds) or no number: kept as typed and marked, as every field.
    SurPerteFocus(Text25, [this] { ControleFractionSextant(); });
    for (int i = 0; i < 3; ++i) {
        SurPerteFocus(TDate[i], [this, i] { TDate_LostFocus(i); });
        SurChangement(TDate[i], [this] { TDate_Change(); });
    }
    // A refused text keeps its mark until it changes.
    for (int k = 0; k <= static_cast<int>(ChampVisee::FractionSextant); ++k)
        if (auto* champ = qobject_cast<QLineEdit*>(ControleDuChamp(static_cast<ChampVisee>(k))))
            SurChangement(champ, [this, champ] { MarqueRefus(champ, false); });
    for (QLineEdit* champ : Frame7->findChildren<QLineEdit*>())
        SurPriseFocus(champ, [champ] { champ->selectAll(); });
    SurChangement(Text25, [this] { Text25_Change(); });

    // Body, horizon, unit, lists.
    for (int i = 0; i < 4; ++i) {
        SurRelachementSouris(Option7[i], [this, i] { SelAstre(i); });
        SurTouche(Option7[i], MomentTouche::Enfoncee, [this, i](int) { SelAstre(i); });
        SurTouche(Option7[i], MomentTouche::Relachee, [this, i](int) { SelAstre(i); });
    }
    for (int i = 0; i < 2; ++i) {
        SurRelachementSouris(Option5[i], [this] { Option5_MouseUp(); });
        SurClic(Option4[i], [this, i] { Option4_Click(i); });
    }
    SurRelachementSouris(Check3, [this] { Check3_MouseUp(); });
    SurChoix(Combo6, [this] { Combo6_Click(); });
    SurTouche(Combo6, MomentTouche::Relachee, [this](int) { Combo6_Click(); });
    SurChoix(Combo8, [this] { Combo8_Click(); });
    SurChoix(Combo7, [this] { PositionVivante(TypeAstre::Planete); });   // Combo7_Click
    SurTouche(Combo8, MomentTouche::Relachee, [this](int) { Combo8_Click(); });

    // Buttons.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Sortie, &QPushButton::clicked, this, [this] { Sortie_Click(); });
    connect(Command26, &QPushButton::clicked, this, [this] {
        if (Label70[0]->text().isEmpty())
            return;
        Frame9->setVisible(Frame9->isHidden());
        if (!Frame9->isHidden())
            Frame9->move(Frame7->x() + Frame7->width(), Frame7->y() + Frame7->height() - Frame9->height());
        else
            services_.carte->PrendModule(0, false);
    });
    for (int i = 0; i < 2; ++i)
        SurRelachementSouris(Image10[i], [this, i] { Image10_Click(i); });
    SurValeur(HScroll1, [this] { HScroll1_Change(); });

    // Close boxes: each hides its panel and ends any pick-up. The box lies
    // over everything else of its panel (a details line runs under it), and
    // a press on a panel stays in the panel: the chart under it opens no
    // menu.
    const std::pair<QWidget*, const char*> fermetures[] = {
        {Frame7, "Image6"}, {Frame9, "Image9"}, {Frame10, "Image2"}, {Frame4, "Image5"},
        {Frame2, "Image3"}, {Frame8, "Image8"}, {FOptionCarte, "Image7"}, {Frame1, "Image4"},
    };
    for (const auto& fermeture : fermetures) {
        QWidget* panneau = fermeture.first;
        QWidget* caseFermeture =
            panneau->findChild<QWidget*>(QString::fromLatin1(fermeture.second), Qt::FindDirectChildrenOnly);
        if (!caseFermeture)
            continue;
        panneau->setAttribute(Qt::WA_NoMousePropagation);
        caseFermeture->raise();
        SurRelachementSouris(caseFermeture, [this, panneau] {
            services_.carte->PrendModule(0, false);
            panneau->hide();
            if (panneau == Frame7)
                Frame9->hide();
            if (panneau == Frame8)
                SoleilHorsCarte();   // the Sun's image leaves the chart with its panel
            // The distance panel's close box also ends the distance tool.
            if (panneau == Frame1 && services_.carte->etatMenu().distance)
                services_.carte->PU_Distance_Click();
            Command8->setEnabled(Frame10->isVisible());
        });
    }
    GardeCarteDessous();
}

// ---------------------------------------------------------------- the sight

ChampsVisee Donnees::champsDesControles() const
{
    ChampsVisee c;
    c.jour = TDate[0]->text();
    c.mois = TDate[1]->text();
    c.annee = TDate[2]->text();
    c.heure = Text3->text();
    c.minute = Text4->text();
    c.seconde = Text5->text();
    c.degresLatitude = Text8->text();
    c.minutesLatitude = Text9->text();
    c.nord = OptN[0]->isChecked();
    c.sud = OptN[1]->isChecked();
    c.degresLongitude = Text6->text();
    c.minutesLongitude = Text7->text();
    c.est = OptE[0]->isChecked();
    c.degresSextant = Text13->text();
    c.minutesSextant = Text12->text();
    c.fractionSextant = Text25->text();
    c.unite = Option4[1]->isChecked() ? UniteFraction::Centiemes : UniteFraction::Secondes;
    c.hauteurOeil = Text10->text();
    c.collimation = Text11->text();
    c.horizon = Option5[1]->isChecked() ? Horizon::Artificiel : Horizon::Normal;
    c.bord = Option6[0]->isChecked() ? Bord::Superieur
           : Option6[1]->isChecked() ? Bord::Inferieur
           : Option6[2]->isChecked() ? Bord::Centre
                                     : Bord::Aucun;
    for (int i = 0; i < 4; ++i)
        if (Option7[i]->isChecked())
            c.type = static_cast<TypeAstre>(i);
    c.etoile = Combo6->currentIndex() >= 0 ? Combo6->currentText() : QString();
    c.indexPlanete = Combo7->currentIndex();
    return c;
}

void Donnees::PoseTextesVisee(const ChampsVisee& c)
{
    Text3->setText(c.heure);
    Text4->setText(c.minute);
    Text5->setText(c.seconde);
    TDate[0]->setText(c.jour);
    TDate[1]->setText(c.mois);
    TDate[2]->setText(c.annee);
    Text6->setText(c.degresLongitude);
    Text7->setText(c.minutesLongitude);
    Text8->setText(c.degresLatitude);
    Text9->setText(c.minutesLatitude);
    // The height of eye and the index error in their picture, as they read
    // once left ("2.5" shows "2,5"); a text without a value as it stands.
    const auto image = [](ChampVisee champ, const QString& texte) {
        const std::optional<double> valeur = ValeurChamp(champ, texte);
        return valeur ? TexteValeurChamp(champ, *valeur) : texte;
    };
    Text10->setText(image(ChampVisee::HauteurOeil, c.hauteurOeil));
    Text11->setText(image(ChampVisee::Collimation, c.collimation));
    Text12->setText(c.minutesSextant);
    Text13->setText(c.degresSextant);
    OptN[c.nord ? 0 : 1]->setChecked(true);
    OptE[c.est ? 0 : 1]->setChecked(true);
    Text25->setText(c.fractionSextant);
}

Visee Donnees::viseeDesChamps() const
{
    return LitVisee(champsDesControles());
}

void Donnees::LitPositionEstimee()
{
    const Visee visee = viseeDesChamps();
    latEstimeeDeg_ = visee.latEstimeeDeg;
    lonEstimeeDeg_ = visee.lonEstimeeDeg;
}

bool Donnees::CalculDroiteCourante(Parole parole, TraceDroite trace)
{
    if (!ReduitVisee(parole, trace))
        return false;
    HeureVersEstime();
    return true;
}

ChampsPositionEstimee Donnees::PositionEstimeeDesChamps(const ChampsVisee& champs)
{
    return {champs.degresLatitude, champs.minutesLatitude, champs.nord,
            champs.degresLongitude, champs.minutesLongitude, champs.est};
}

LigneImpression Donnees::LigneImpressionDesChamps(const ChampsVisee& c, const DroiteHauteur& droite)
{
    return {c.heure, c.minute, c.seconde, PositionEstimeeDesChamps(c), droite};
}

ResultatReduction Donnees::reductionDesChamps(const ChampsVisee& champs) const
{
    const Visee visee = LitVisee(champs);
    if (!visee.refus)
        return reductionDe(visee);
    ResultatReduction refusee;
    refusee.refus = visee.refus;
    return refusee;
}

ResultatReduction Donnees::reductionDe(const Visee& visee) const
{
    const ServicesDonnees::Reduction* reduction = nullptr;
    switch (visee.type) {
    case TypeAstre::Soleil: reduction = &services_.Calcul_DroiteSOL; break;
    case TypeAstre::Lune: reduction = &services_.Calcul_DroiteLUN; break;
    case TypeAstre::Planete: reduction = &services_.Calcul_DroitePLA; break;
    case TypeAstre::Etoile: reduction = &services_.Calcul_DroiteSTAR; break;
    }
    return *reduction ? (*reduction)(visee) : ResultatReduction{};
}

std::optional<DroiteHauteur> Donnees::ReduitVisee(Parole parole, TraceDroite trace)
{
    // No line until this reduction gives one (a save or a recall reads it),
    // and the fields are the current sight, whatever slot they came from (a
    // show marks its slot again once reduced).
    derniereReduction_ = ResultatReduction{};
    rappel_.reset();
    // The sight is read once; the fields then show it as it was read.
    const ChampsVisee champs = champsDesControles();
    const Visee visee = LitVisee(champs);
    if (champs.fractionSextant.size() == 1)
        Text25->setText(visee.texteFraction);
    // A sight refused leaves the chart as it is: no line is drawn from the
    // results of an earlier sight.
    if (visee.refus) {
        derniereReduction_.refus = visee.refus;
        RefuseVisee(*visee.refus, visee, parole);
        return std::nullopt;
    }
    // Every field accepted: none stays marked.
    for (const auto& [champ, texte] : textesDesChamps(champs))
        MarqueRefus(static_cast<QLineEdit*>(ControleDuChamp(champ)), false);
    if (visee.degresMinutesNuls) {
        Text12->setText(QStringLiteral("00"));
        Text13->setText(QStringLiteral("00"));
    }
    heureViseeH_ = visee.heureViseeH;
    latEstimeeDeg_ = visee.latEstimeeDeg;
    lonEstimeeDeg_ = visee.lonEstimeeDeg;

    const ResultatReduction resultat = reductionDe(visee);
    derniereReduction_ = resultat;
    if (resultat.sextantLu) {
        Text25->setText(visee.texteFraction);
        CouleurTexte(Text25, visee.fractionEnRouge ? Qt::red : Qt::black);
    }
    if (!resultat.droite.existe) {
        RefuseVisee(resultat.refus.value_or(Refus{}), visee, resultat.refus ? parole : Parole::Muette);
        return std::nullopt;
    }
    AfficheResultat(resultat, visee);
    const ChampsPositionEstimee graduation = PositionEstimeeDesChamps(champs);
    if (trace == TraceDroite::NouvelleFeuille)
        services_.carte->traceFeuille(resultat.droite, graduation, static_cast<int>(zoom_));
    else if (trace == TraceDroite::Ajout)
        services_.carte->ajouteDroite(resultat.droite, graduation);
    // The title names the sight drawn: a star or a planet by its name, a
    // Sun or Moon sight by the name it had, never by another body's.
    if (trace != TraceDroite::Aucune) {
        const QString astre = nomAstre(visee.type, Combo6->currentIndex(), Combo7->currentIndex());
        NommeLigneTitre(!astre.isEmpty() ? astre
                                         : nomDeLaVisee(nomCourant_, visee.type, Combo6->currentIndex(),
                                                        Combo7->currentIndex()),
                        visee.type);
    }
    champsDerniereReduction_ = champsDesControles();
    // What the sheet is built around, for a redraw to build it again.
    if (trace == TraceDroite::NouvelleFeuille)
        droitesAffichees_.batieSurVisee({champsDerniereReduction_, nomCourant_});
    if (resultat.sousHorizon && parole == Parole::Dite)
        messages_.MsgBox(texteAstreSousHorizon(resultat.hauteurCalculeeDeg, msg_), BoutonsMessage::Ok, {},
                         IconeMessage::Exclamation);
    return resultat.droite;
}

void Donnees::AfficheResultat(const ResultatReduction& r, const Visee& visee)
{
    const DetailsReduction d = DetailsReductionAstre(visee.type, r, msg_);
    if (d.texteCollimation)
        Text11->setText(*d.texteCollimation);
    if (d.texteHauteurOeil)
        Text10->setText(*d.texteHauteurOeil);
    for (int k = 0; k < NombreLignesDetail; ++k)
        Label70[k]->setText(d.lignes[k]);
    Label14->setToolTip(d.infoBulleHauteur);
    Affichage_Intercept->setText(d.intercept);
    Affichage_Azimuth->setText(d.azimut);
    ZnDeg_ = r.droite.ZnDeg;
    HcDeg_ = static_cast<float>(r.hauteurCalculeeDeg);
    interceptMilles_ = r.droite.InterceptMilles;
}

void Donnees::EffaceResultats()
{
    Affichage_Azimuth->clear();
    Affichage_Intercept->clear();
    for (QLabel* ligne : Label70)
        ligne->clear();
    Label14->setToolTip(QString());
    if (!Frame9->isHidden()) {
        Frame9->hide();
        services_.carte->PrendModule(0, false);
    }
}

void Donnees::RefuseVisee(const Refus& refus, const Visee& visee, Parole parole)
{
    EffaceResultats();
    // A redraw with no sight taken has nothing to say.
    if (parole == Parole::Muette || (parole == Parole::Redessin && visee.degresMinutesNuls))
        return;
    messages_.MsgBox(texteRefus(refus, msg_), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
    MontreRefus(refus);
}

void Donnees::MontreRefus(const Refus& refus)
{
    // The text refused stays marked, as the check on leaving marks it.
    if (refus.motif == MotifRefus::ValeurRefusee)
        if (auto* champ = qobject_cast<QLineEdit*>(ControleDuChamp(refus.champ)))
            MarqueRefus(champ, true);
    MontreChamp(refus.champ);
}

void Donnees::MarqueRefus(QLineEdit* champ, bool refuse)
{
    if (!refuse && !EstMarque(champ))
        return;   // never marked: its colour is the horizon's or the reading's
    champ->setProperty(ProprieteRefus, refuse);
    CouleurChamp(champ);
}

void Donnees::CouleurChamp(QLineEdit* champ)
{
    // Red: a refused text, or the sextant reading on the artificial horizon.
    const bool sextant = champ == Text13 || champ == Text12 || champ == Text25;
    CouleurTexte(champ, EstMarque(champ) || (sextant && Option5[1]->isChecked()) ? Qt::red : Qt::black);
}

void Donnees::MontreChamp(ChampVisee champ)
{
    QWidget* controle = ControleDuChamp(champ);
    if (!controle)
        return;
    Frame7->show();
    controle->setFocus(Qt::OtherFocusReason);
    if (auto* texte = qobject_cast<QLineEdit*>(controle))
        texte->selectAll();
}

QWidget* Donnees::ControleDuChamp(ChampVisee champ) const
{
    switch (champ) {
    case ChampVisee::Jour: return TDate[0];
    case ChampVisee::Mois: return TDate[1];
    case ChampVisee::Annee: return TDate[2];
    case ChampVisee::Heure: return Text3;
    case ChampVisee::Minute: return Text4;
    case ChampVisee::Seconde: return Text5;
    case ChampVisee::LatitudeDeg: return Text8;
    case ChampVisee::LatitudeMin: return Text9;
    case ChampVisee::LongitudeDeg: return Text6;
    case ChampVisee::LongitudeMin: return Text7;
    case ChampVisee::HauteurOeil: return Text10;
    case ChampVisee::Collimation: return Text11;
    case ChampVisee::DegresSextant: return Text13;
    case ChampVisee::MinutesSextant: return Text12;
    case ChampVisee::FractionSextant: return Text25;
    case ChampVisee::Astre:
        if (Option7[2]->isChecked())
            return Combo7;
        return Combo8->isHidden() ? Combo6 : Combo8;
    }
    return nullptr;
}

void Donnees::Command2_Click()
{
    // A sight refused draws nothing: no map over the sheet, the slots as
    // they were.
    if (!CalculDroiteCourante())
        return;
    CarteSiToujoursVisible();
    // The new sight is on a sheet of its own: no stored line is shown there,
    // and no line carried on another sheet comes back on this one.
    droitesAffichees_.oublieDroitesEtTransports();
    couleursMemoires();
}

void Donnees::ChampsDateHeureTU()
{
    const TempsSysteme t = horloge_.GetSystemTime();
    auto deux = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    Text3->setText(deux(t.heure));
    Text4->setText(deux(t.minute));
    Text5->setText(deux(t.seconde));
    TDate[0]->setText(deux(t.jour));
    TDate[1]->setText(deux(t.mois));
    TDate[2]->setText(QStringLiteral("%1").arg(t.annee, 4, 10, QLatin1Char('0')));
}

void Donnees::Command1_Click()
{
    ChampsDateHeureTU();
    Text13->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- field handlers

void Donnees::TDate_LostFocus(int index)
{
    ControleEnPartant(TDate[index], ControleDate(index, TDate[index]->text()));
}

bool Donnees::ControleEnPartant(QLineEdit* champ, const QString& apres)
{
    // A text the field refuses stays as typed, marked, for "Calcul" to name;
    // an accepted one takes its picture.
    const bool refuse = apres.isEmpty() && !TexteVide(champ->text());
    if (!refuse)
        champ->setText(apres);
    MarqueRefus(champ, refuse);
    return !refuse;
}

void Donnees::TDate_Change()
{
    Label1->setText(Label1->property("Tag").toString());
    // The date as the sight reads it ("26" is 2026); a field being typed may
    // hold any number, one far beyond an int among them.
    const std::optional<double> j = LectureChamp(ChampVisee::Jour, TDate[0]->text());
    const std::optional<double> m = LectureChamp(ChampVisee::Mois, TDate[1]->text());
    const std::optional<double> a = LectureChamp(ChampVisee::Annee, TDate[2]->text());
    if (!j || !m || !a || *j > 31 || *m > 12 || *a > 9999)
        return;
    const QDate date(static_cast<int>(*a), static_cast<int>(*m), static_cast<int>(*j));
    if (!date.isValid())
        return;
    // The weekday in the interface language.
    const QLocale langue(anglais_ ? QLocale::English : QLocale::French);
    QString jour = langue.dayName(date.dayOfWeek(), QLocale::LongFormat);
    if (!jour.isEmpty())
        jour[0] = jour[0].toUpper();
    Label1->setText(jour + QStringLiteral(" :"));
    ChoixBordLune();
}

void Donnees::Text25_Change()
{
    const QString limite = LimiteFraction(Text25->text());
    if (limite != Text25->text())
        Text25->setText(limite);
}

void Donnees::ChoixBordLune()
{
    if (!Option7[1]->isChecked())
        return;
    for (QRadioButton* bord : Option6)
        Gras(bord, false);
    // The suggestion works on its own values: the last sight's azimuth, its
    // time and the dead-reckoning times stay as they are.
    const Visee visee = viseeDesChamps();
    const auto soleil = services_.HauteurSoleilDeg ? services_.HauteurSoleilDeg(visee) : std::nullopt;
    const auto lune = services_.HauteurLuneDeg ? services_.HauteurLuneDeg(visee) : std::nullopt;
    if (!soleil || !lune)
        return;
    Gras(*soleil > *lune ? Option6[0] : Option6[1], true);
}

void Donnees::SelAstre(int index)
{
    SelAstre(index, true);
}

void Donnees::SelAstre(int index, bool etoilesVisibles)
{
    for (QRadioButton* bord : Option6)
        Gras(bord, false);
    Option6[1]->setEnabled(true);
    Option6[0]->setEnabled(true);
    Check3->hide();
    Combo6->hide();
    Combo8->hide();
    Bayer1->clear();
    Bayer2->clear();
    for (QLabel* image : ImAstre)
        image->hide();
    if (index < 0 || index > 3)
        return;
    ImAstre[index]->show();
    Combo7->hide();
    Combo6->hide();
    switch (index) {
    case 2:
        Combo7->show();
        BordsAuCentre();
        break;
    case 1:
        ChoixBordLune();
        break;
    case 0:
        Option6[1]->setChecked(true);
        break;
    case 3:
        BordsAuCentre();
        Check3->show();
        Check3->setChecked(etoilesVisibles);
        if (etoilesVisibles) {
            RemplitEtoilesVisibles();
            Combo8->show();
        } else {
            Combo6->show();
        }
        break;
    }
}

void Donnees::BordsAuCentre()
{
    Option6[2]->setChecked(true);
    Option6[1]->setEnabled(false);
    Option6[0]->setEnabled(false);
}

void Donnees::RemplitEtoilesVisibles()
{
    const QSignalBlocker bloque(Combo8);
    Combo8->clear();
    if (!services_.ListeEtoilesVisibles)
        return;
    const ListeVisible liste = services_.ListeEtoilesVisibles(viseeDesChamps());
    Combo8->addItems(liste.noms);
    Combo8->setCurrentIndex(-1);
    const QString message = liste.refus ? texteRefus(*liste.refus, msg_) : QString();
    if (!message.isEmpty())
        messages_.MsgBox(message);
    else
        messages_.Beep();
}

void Donnees::Check3_MouseUp()
{
    if (Check3->isChecked()) {
        RemplitEtoilesVisibles();
        Combo8->show();
        Combo6->hide();
    } else {
        Combo8->hide();
        Combo6->show();
    }
}

void Donnees::Option5_MouseUp()
{
    const bool artificiel = Option5[1]->isChecked();
    if (artificiel) {
        BordsAuCentre();
    } else {
        Option6[1]->setEnabled(true);
        Option6[0]->setEnabled(true);
        Option6[1]->setChecked(true);
    }
    for (QLineEdit* champ : {Text13, Text12, Text25})
        CouleurChamp(champ);
}

void Donnees::ControleFractionSextant()
{
    const UniteFraction unite = Option4[1]->isChecked() ? UniteFraction::Centiemes : UniteFraction::Secondes;
    MarqueRefus(Text25, !ValeurChamp(ChampVisee::FractionSextant, Text25->text(), Option5[0]->isChecked(), unite));
}

void Donnees::Option4_Click(int index)
{
    // The fraction read in the unit chosen now: 75 is refused as seconds,
    // taken as hundredths.
    ControleFractionSextant();
    Label9->setVisible(index == 0);
    Label68->setText(index == 0 ? QStringLiteral("''") : QStringLiteral("'"));
    Label69->setVisible(index != 0);
    reglages_.SaveSetting(SectionValeurs, QStringLiteral("Prec"), QString::number(index));
}

void Donnees::Combo6_Click()
{
    AfficheBayer();
    if (!Frame8->isHidden())
        PositionVivante(TypeAstre::Etoile);
}

void Donnees::Combo8_Click()
{
    // An empty text names no star (the unnamed entries have empty names).
    const QString nom = Combo8->currentText();
    if (nom.isEmpty())
        return;
    for (std::size_t i = 0; i < catalogue_.size(); ++i)
        if (catalogue_[i].nom == nom) {
            Combo6->setCurrentIndex(static_cast<int>(i));
            AfficheBayer();
        }
    if (!Frame8->isHidden())
        PositionVivante(TypeAstre::Etoile);
}

void Donnees::AfficheBayer()
{
    const int i = Combo6->currentIndex();
    if (i < 0 || i >= static_cast<int>(catalogue_.size())) {
        Bayer1->clear();
        Bayer2->clear();
        return;
    }
    const QString& bayer = catalogue_[i].bayer;
    Bayer1->setText(bayer.isEmpty() ? QString() : LettreGrecque(bayer.at(0)));
    Bayer2->setText(bayer.mid(1).trimmed());
}

void Donnees::closeEvent(QCloseEvent* evenement)
{
    if (termine_) {
        evenement->accept();
        return;
    }
    // Form_Unload: the same question as the exit button.
    Sortie_Click();
    if (termine_)
        evenement->accept();
    else
        evenement->ignore();
}

} // namespace pelmora
