#pragma once
// The main window "Données": the sight-entry panel over the chart, the
// toolbar, the module panels; start-up, exit, the sight fields and their
// checks, the choice of body, "Calcul" and "Top", the Moon limb suggestion.
//
// The window is a thin shell: it reads its fields into a ChampsVisee, has
// them read once (LitVisee), calls the reduction of the chosen body
// (ServicesDonnees), shows the result through the body's formatter and
// hands the line to the chart unchanged. Every
// control carries its design name as objectName, an element of a control
// array its index in the property "Index"; positions are design twips
// (15 twips to a pixel).
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <memory>

#include "lang/TableMessages.h"
#include "mainwin/ServicesDonnees.h"
#include "sky/FenetreVisee.h"
#include "storedlines/DroitesAffichees.h"
#include "storedlines/Estime.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace pelmora {

class ApercuClavier;
class Cadrans;
class Horloge;
class Messages;
class Reglages;
struct ViseeFichier;

class Ciel;

class Donnees final : public QWidget, public FenetreVisee {
public:
    // EcranPixels: the screen the window is laid out for (the primary
    // screen's size when empty). Dossier: the program folder, where the
    // language files are.
    Donnees(Horloge& horloge, Reglages& reglages, Messages& messages, ServicesDonnees services,
            QSize ecranPixels = {}, QString dossier = {});
    ~Donnees() override;

    // Start-up, once, before the window is shown. A settings file that
    // cannot be read is said, and the navigator may quit there: the
    // program is then ended (termine()) and the window is not to be shown.
    void Form_Load();
    // Exit with confirmation; ends the program on Yes.
    void Sortie_Click();
    bool AnnuleSortie() const { return annuleSortie_; }
    // True once the exit went through; the function called then (by
    // default the application's quit) can be replaced.
    bool termine() const { return termine_; }
    void surFin(std::function<void()> fin) { fin_ = std::move(fin); }

    // The sight.
    void Command1_Click();   // "Top"
    void Command2_Click();   // "Calcul"
    // What a reduction tells the navigator: the field at fault when the
    // sight is refused, the body below the horizon when its line is drawn.
    enum class Parole {
        // "Calcul", a stored line recalled, a sight file loaded: all of it.
        Dite,
        // A redraw of the current sight or of the stored lines shown (zoom,
        // grid, map cleared): a refusal, unless no sight was taken (the
        // sextant reading empty); the body below the horizon was told when
        // the sight was computed.
        Redessin,
        // The start-up: nothing.
        Muette,
    };
    // Where the line goes: on a new sheet, added to the sheet drawn, or
    // nowhere (the save of a stored line reduces without drawing).
    enum class TraceDroite { NouvelleFeuille, Ajout, Aucune };
    // Reduces the sight in the fields and draws its line as Trace says, and
    // makes its time and position the start of the next dead-reckoning run
    // (HeureVersEstime); false when the sight was refused (nothing drawn,
    // the run left). The navigator's own sight: "Calcul", a save, a show; a
    // redraw reduces through ReduitVisee alone.
    bool CalculDroiteCourante(Parole parole = Parole::Dite, TraceDroite trace = TraceDroite::NouvelleFeuille);
    // Reads the fields once and reduces the sight of the chosen body: shows
    // its results, draws its line (as Trace says) and returns it. A sight
    // that gives no line (a field at fault, no body chosen) is refused:
    // the chart is left as it is, the result boxes and details are cleared,
    // the message names the field and the focus goes there (as Parole
    // says), and nothing is returned. Every path that reduces the fields
    // goes through here: "Calcul", the F-keys, a sight file loaded, a
    // stored line recalled or saved. It keeps the last reduction and the
    // fields it was made from (what a save stores).
    std::optional<DroiteHauteur> ReduitVisee(Parole parole = Parole::Dite,
                                             TraceDroite trace = TraceDroite::NouvelleFeuille);
    void LitPositionEstimee();
    void SelAstre(int index) override;
    // EtoilesVisibles false for a star: the whole list shows the star chosen
    // (a recalled sight), the visible stars are not listed.
    void SelAstre(int index, bool etoilesVisibles);
    void Check3_MouseUp() override;
    void Image10_Click(int index);
    // Also called by the sight-file loader and the stored-line recall.
    void Option5_MouseUp();
    // The stored lines (DonneesMemoires.cpp): a press of slot button Index
    // (also F5 to F8), which the course-and-distance panel takes while it is
    // shown; the erase of the four slots; the slot captions from the
    // settings; the redraw of the shown and transported lines (the current
    // sight when none is shown), after a zoom for one.
    void Droite_Click(int index);
    void Command8_Click();
    void AfficheMemoiresDroites();
    void RedessineDroites();
    const DroitesAffichees& droitesAffichees() const { return droitesAffichees_; }
    // The dead reckoning (DonneesEstime.cpp): the sight's time and position
    // into the start of the next run, computing nothing (a sight computed,
    // stored or shown; never a redraw); "Calcul" (which
    // names a field at fault as Parole says; the computation the typing
    // runs says nothing); the point the panel's run gave (none once a field
    // is at fault).
    void HeureVersEstime();
    void Command15_Click(Parole parole = Parole::Dite);
    const std::optional<ResultatEstime>& estime() const { return estime_; }
    // The course-and-distance panel's "Calcul" (DonneesCaps.cpp).
    void Command10_Click();
    bool Form_KeyDown(int codeTouche);
    // The help in the interface language (the help button, F1).
    void Command5_Click();
    // The print sheet (the print button).
    void Command11_Click();
    // What the places editor asks while it is open: the clock stopped, or
    // running again; and the places drawn again once it wrote their file
    // (the sheet and the map redrawn when the map is "Toujours Visible").
    void Timer1Actif(bool actif);
    void RedessineLieux();
    // The clock's tick: the title, and the live position while its panel shows.
    void Timer1_Timer();
    // The chart's popup menu PopUp, opened at a point of the chart (twips of
    // Image1), its items' states set first (MajMenuPopup).
    void OuvrePopUp(double xTwips, double yTwips);
    void PU_Clear_Click();
    // Moves the panel of pick-up code Code to the chart point (twips of
    // Image1): Frame1, which lies on the chart, to the point itself, the
    // others to the point offset by the chart's place in the window.
    void DeplaceModule(int code, double xTwips, double yTwips);
    // "CLS": clears the chart, its captions and the slots' display state.
    void Command6_Click();
    // The sky button: shows the sky view, loading it first when needed.
    void Command13_Click();

    // What the sky view asks of the window (FenetreVisee).
    LieuEstime positionEstimee() const override;
    void choisitTypeAstre(int k) override;
    QStringList planetes() const override;
    void choisitPlanete(int i) override;
    QStringList etoilesVisibles() const override;
    void choisitEtoileVisible(int i) override;
    void cocheVisible(bool coche) override;
    // Also for any caller: makes catalogue entry Index (1 to 246) the star
    // of the sight in the list of all stars (Combo6); false when that list
    // does not hold it (an unnamed entry, an index out of range).
    bool ChoisitEtoileCatalogue(int index) override;
    void montre() override;

    // The sight files: "Sauve" and "Ouvre" (DonneesFichiers).
    void Command3_Click();
    void Command4_Click();
    // Shows the stored-lines panel beside the sight-entry panel.
    void AfficheModuleDroites();

    // Shared values for the other panels.
    const TableMessages& tableMessages() const { return msg_; }
    // The table itself, for the windows that apply their sections of the
    // language file: their message lines land here.
    TableMessages& tableMessages() { return msg_; }
    QString MSG(int n) const { return msg_.MSG(n); }
    QString LangFile() const { return langFile_; }
    QString NomCourant() const { return nomCourant_; }
    double HeureVisee() const { return heureViseeH_; }
    float LatEstimee() const { return latEstimeeDeg_; }
    float LonEstimee() const { return lonEstimeeDeg_; }
    float Zn() const { return ZnDeg_; }
    float Hc() const { return HcDeg_; }
    float Intercept() const { return interceptMilles_; }
    double Zoom() const { return zoom_; }
    // The chart's centre (100, 300: no sheet), as the chart keeps it.
    float LatCentre() const
    {
        const CadreCarte* c = services_.carte->cadre();
        return c ? c->latCentreDeg : 100;
    }
    float LonCentre() const
    {
        const CadreCarte* c = services_.carte->cadre();
        return c ? c->lonCentreDeg : 300;
    }
    QString DebutEstime() const { return debutEstime_; }
    QString FinEstime() const { return finEstime_; }
    QString fichierAide() const { return fichierAide_; }
    // The sight fields as they stand, and the sight read from them.
    ChampsVisee champsDesControles() const;
    Visee viseeDesChamps() const;
    // The reverse for the typed fields: the texts of a sight and its
    // hemisphere and side put into their fields, each field's handler
    // running as it is set (a recalled slot, a loaded file); the height of
    // eye and the index error in the picture they take once left.
    void PoseTextesVisee(const ChampsVisee& champs);

    // A control by design name and, for an array, index.
    template <class T> T* controle(const QString& nom, int index = -1) const;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    // Ends the program (the exit that went through, or the start-up left):
    // the other windows closed, then the clock; termine() from then on.
    void Termine();
    void creeControles();
    void creeBarreOutils();
    void creePanneauDonnees();
    void creePanneaux();
    void creeEstime();
    void creeCapsDistances();
    void relieGestionnaires();
    void relieMemoires();
    void relieEstime();

    // Start-up pieces.
    void HScroll1_Change();
    // The start-up's word on a settings file that cannot be read: false
    // when the navigator chose to quit rather than start on the defaults.
    bool DemarrerSansReglages();
    void DispositionPetitEcran();
    void Option4_Click(int index);
    void ChampsDateHeureTU();
    void relieModules();
    // The chart stays under the panels, whatever raises it.
    void GardeCarteDessous();
    // The map layers over the sheet when the map is "Toujours Visible".
    void CarteSiToujoursVisible();
    // The floating panels, each with its pick-up code (the chart's
    // PanneauFlottant): the distance panel on the chart, the others on the
    // window.
    std::array<std::pair<QWidget*, int>, 8> panneauxFlottants() const;
    void creePopUp();
    // The buttons and items that open the other windows (DonneesCommandes).
    void relieCommandes();
    void majPopUp();
    // The live position of a body in the position panel (dials, caption).
    void PositionVivante(TypeAstre type);
    // The Sun's image Soleil on the chart: placed as the chart says for the
    // ground point, or parked off the chart.
    void PlaceSoleil(float LatSoleil, float LonSoleil);
    void SoleilHorsCarte();
    // The chart's axis captions beside the sheet, clear of the panels.
    void PlaceLegendesAxes();

    // The stored lines' actions, run by a press or called by the redraw and
    // the erase of the four slots (DonneesMemoires.cpp).
    void ActionDroite(int index);
    void EnregistreDroite(int index);
    void EffaceDroite(int index);
    // The show: the slot recalled into the fields and reduced as "Calcul"
    // reduces them, its line drawn on a new sheet or added to the sheet.
    void AfficheDroite(int index);
    // The redraw of a slot shown: its line, as its fields give it today,
    // drawn on a new sheet or added to the sheet, the window's fields,
    // results, title and body left as they are. Parole: what a redraw says.
    void RetraceDroite(int index, Parole parole);
    // The line slot Index's fields give today, reduced as "show" reduces
    // them but without the window's fields; none when it has no line or its
    // sight is refused (said as Parole says). A press (Dite) also says, once
    // for what the slot holds, that the line stored with it differs.
    std::optional<DroiteHauteur> droiteDuJour(int index, const MemoireDroite& memoire, Parole parole);
    void DitDroiteDuJour(int index, const MemoireDroite& memoire, const DroiteHauteur& duJour);
    // The name a sight goes by: Nom as it stands, unless it is the name of
    // a star or a planet that is not the sight's own body (Type, the star's
    // list position, the planet's index): then its own star's or planet's
    // name, none for the Sun and the Moon.
    QString nomDeLaVisee(const QString& nom, TypeAstre type, int positionEtoile, int indexPlanete) const;
    // The name a slot's line goes by (nomDeLaVisee of its stored name).
    QString nomDeMemoire(const MemoireDroite& memoire) const;
    // A star's or a planet's name in its list; none for the Sun and the Moon.
    QString nomAstre(TypeAstre type, int positionEtoile, int indexPlanete) const;
    // Slot Index's line drawn, added to the sheet (Ajout) or on a sheet of
    // its own: shown so, its labels' colour, its print row (Champs, Droite),
    // and on a new sheet the map layers when the map is always visible.
    void MontreDroite(int index, bool ajout, const ChampsVisee& champs, const DroiteHauteur& droite);
    void AfficheAuCentre(int index);
    void RetireDroite(int index);
    // A redraw's first step: the sheet built again around the sight that
    // built it, when no stored line did (false: none did); the fields'
    // sight reduced and drawn (ReduitVisee, the dead-reckoning panel left
    // as it is) while they still hold it or, no stored line being added,
    // hold one typed since; else the sheet's own sight drawn from its
    // fields, the window's left alone.
    bool RetraceViseeFeuille(Parole parole);
    // Slot Index is shown no more: its labels' colour, its print row.
    void MasqueDroite(int index);
    void TransporteVersDroite(int index);
    void TransporteVersEstime(int index);
    void RejoueTransport(const Transport& transport);
    void RappelDroite(const MemoireDroite& memoire);
    // The slot when it holds a sound sight; an empty or damaged one is said.
    std::optional<MemoireDroite> memoireLisible(int index);
    // Why slot Index cannot serve: the field its sight is refused for, or
    // its values damaged when Refus is empty (Valeur: the key at fault).
    QString texteMemoireRefusee(int index, const std::optional<Refus>& refus,
                                const std::optional<ValeurMemoire>& valeur = std::nullopt) const;
    bool carteExiste() const;
    void couleursMemoires();
    // The course-and-distance panel takes slot Index's estimated position.
    void PrendPositionMemoire(int index);
    // Dead reckoning: the computation and the pick-up of its result (the
    // point, with the end of its run, the start of the next leg); no point
    // (none shown, no transport to it); the field at fault said.
    void CalculEstime(Parole parole);
    void EffacePointEstime();
    // The field a point's derived value is written to: the distance when
    // the speed was given, else the speed.
    QLineEdit* ChampDerive(const ResultatEstime& estime) const;
    void DitFauteEstime(const FauteEstime& faute);
    // The run of the point computed: "Calcul"'s tooltip, and beside the
    // point while it shows (kept or not).
    void MontreRouteEstime();
    // Where the panel's run starts from now (see departRetenu_).
    std::optional<PointEstime> departEstimeCourant() const;
    // The point's two boxes filled.
    void AffichePointEstime(const ResultatEstime& estime);
    void LabLatEst_Click();
    void couleursVitesseDistance();
    // The design font of the dead-reckoning point's two boxes, and of the
    // run beside them.
    static QFont PolicePointEstime();
    QFont PoliceRouteEstime() const;

    // Field handlers.
    void TDate_Change();
    void TDate_LostFocus(int index);
    void Text25_Change();
    // The sextant's seconds or hundredths checked in the unit chosen, marked
    // when refused (as on leaving the field), the mark taken away when not.
    void ControleFractionSextant();
    void ChoixBordLune();
    void Combo6_Click();
    void Combo8_Click();
    void AfficheBayer();
    // The centre chosen, the upper and lower limbs disabled: a planet, a
    // star, the artificial horizon.
    void BordsAuCentre();
    void RemplitEtoilesVisibles();
    // The results of a reduction with a line, through the body's formatter.
    void AfficheResultat(const ResultatReduction& resultat, const Visee& visee);
    // No result on screen: the boxes, the details, the tooltip.
    void EffaceResultats();
    void RefuseVisee(const Refus& refus, const Visee& visee, Parole parole);
    // The check on leaving a field, given the text its check leaves (empty
    // when refused): an accepted text put in, a refused one kept as typed
    // and marked; false when refused.
    bool ControleEnPartant(QLineEdit* champ, const QString& apres);
    // A field's text marked refused (red), or its mark taken away once its
    // text changed or was accepted.
    void MarqueRefus(QLineEdit* champ, bool refuse);
    // A field's text colour: red when its text is marked refused, or for the
    // sextant reading's fields on the artificial horizon; black otherwise.
    void CouleurChamp(QLineEdit* champ);
    // The field at fault shown (MontreChamp), its refused text marked.
    void MontreRefus(const Refus& refus);
    // The panel shown and the focus on the field at fault, its text selected.
    void MontreChamp(ChampVisee champ);
    // The control where the navigator mends a field of the sight.
    QWidget* ControleDuChamp(ChampVisee champ) const;
    // The estimated position as its fields hold it, as the sheet's grid is
    // graduated from it.
    static ChampsPositionEstimee PositionEstimeeDesChamps(const ChampsVisee& champs);
    // The print sheet's row of a sight's fields, with its line.
    static LigneImpression LigneImpressionDesChamps(const ChampsVisee& champs, const DroiteHauteur& droite);
    // The reduction of the sight's body: the line, or why there is none.
    ResultatReduction reductionDe(const Visee& visee) const;
    // The same from a sight's fields, read as the window reads its own,
    // none of the window's touched.
    ResultatReduction reductionDesChamps(const ChampsVisee& champs) const;
    // The title names the line drawn: by Nom (NomCourant), or, a Sun or
    // Moon line without one, by its body's name; or it names none.
    void NommeLigneTitre(const QString& nom, TypeAstre type);
    void OublieLigneTitre();
    QString nomTitre() const;
    // A sight file's fields and options into the controls (DonneesFichiers).
    void AppliqueViseeFichier(const ViseeFichier& visee);
    // A loaded star in the star box: in the visible-star list when it is
    // one of them ("Visible" ticked), else in the whole catalogue; its
    // Greek letter beside it.
    void MontreEtoileChargee();
    // The list position line 22 of a sight file holds: the star's or the
    // planet's, -1 for the Sun and the Moon or when none is chosen.
    int IndexListeAstre() const;
    // What the chart hands over: the tools' state and a new sheet's captions.
    void AfficheOutils(const AffichageOutils& outils);
    void AfficheCaptions(const CaptionsAxes& captions);
    // The readout's present width, twips of the chart.
    double largeurLectureTwips() const;
    // The map panel's controls, for the chart's map drawing.
    PanneauCarte panneauCarte() const;

    Horloge& horloge_;
    Reglages& reglages_;
    Messages& messages_;
    ServicesDonnees services_;
    QSize ecranPixels_;
    QString dossier_;
    std::unique_ptr<ApercuClavier> apercuClavier_;
    std::unique_ptr<QObject> guetPanneaux_;   // places the axis captions as the panels move
    std::function<void()> fin_;

    TableMessages msg_;
    QString langFile_;
    QString nomCourant_;
    std::optional<TypeAstre> astreTitre_;   // the body of the line the title names
    QString fichierAide_;
    std::vector<EntreeCatalogue> catalogue_;
    bool annuleSortie_ = false;
    bool termine_ = false;
    bool enDemarrage_ = false;   // Form_Load running: the redraws say nothing
    bool anglais_ = false;       // the interface language
    int etatGrille_ = 0;   // EtatGrille: 1 while the sheet is drawn without its grid
    double heureViseeH_ = 0;
    float latEstimeeDeg_ = 0, lonEstimeeDeg_ = 0;
    float ZnDeg_ = 0, HcDeg_ = 0, interceptMilles_ = 0;
    double zoom_ = 100;
    double xCentreTw_ = 0, yCentreTw_ = 0;
    QString debutEstime_, finEstime_;
    // The last reduction and the fields it was made from.
    ResultatReduction derniereReduction_;
    ChampsVisee champsDerniereReduction_;
    // The stored lines on the chart; the slot last shown and the fields it
    // left, until another reduction (a line taken off the chart is not drawn
    // again as the current sight); the erase of the four slots asks no
    // question for each.
    DroitesAffichees droitesAffichees_;
    std::optional<std::pair<int, ChampsVisee>> rappel_;
    // The slot whose line the title names, while it names one.
    std::optional<int> memoireTitre_;
    bool effaceSansConfirmer_ = false;
    // What each slot held when its fields were said to give another line
    // than the one stored with it: said once.
    std::array<std::optional<MemoireDroite>, NombreMemoires> ecartsDits_;
    // Dead reckoning: the last point computed and its run; the speed is the
    // given quantity (else the distance).
    std::optional<ResultatEstime> estime_;
    bool vitesseDonnee_ = false;
    // The point's inputs being written together (the start's hour and
    // minute, the pick-up): no computation until they all are.
    bool estimeSuspendue_ = false;
    // Where the run starts from: the estimated position of the sight whose
    // time last started it (HeureVersEstime: computed, stored, shown; never
    // a redraw), none when that sight held no position, with that sight's
    // time "hh:mm" (heureDepartVisee_); the point the navigator picked up
    // into the fields, with the run that gave it (routeDepartReprise_),
    // whose end the pick-up put into the start, until a sight starts the
    // run again (no time: it is no sight's); until either, the position the
    // fields hold.
    bool departFixe_ = false;
    std::optional<PointEstime> departRetenu_;
    QString heureDepartVisee_;
    std::optional<PlageHoraire> routeDepartReprise_;

    // Controls.
    QFrame* Frame3 = nullptr;
    QWidget* Image1 = nullptr;
    QLabel *LabLon = nullptr, *LabLat = nullptr, *Soleil = nullptr;
    // The chart tools' controls on the chart picture: the readout, the move
    // hint, the distance panel with its texts and list.
    QLabel *LabC = nullptr, *Label62 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label56 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    QListWidget* List1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label32 = nullptr;
    std::array<QLabel*, 2> Image10{};
    QPushButton* Sortie = nullptr;
    QPushButton* Command8 = nullptr;

    QFrame* Frame7 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 3> TDate{};
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLineEdit *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    QLineEdit *Text10 = nullptr, *Text11 = nullptr;
    QLineEdit *Text12 = nullptr, *Text13 = nullptr, *Text25 = nullptr;
    std::array<QRadioButton*, 2> OptN{}, OptE{};
    std::array<QRadioButton*, 2> Option4{}, Option5{};
    std::array<QRadioButton*, 3> Option6{};
    std::array<QRadioButton*, 4> Option7{};
    std::array<QLabel*, 4> ImAstre{};
    QLabel *Label9 = nullptr, *Label68 = nullptr, *Label69 = nullptr, *Label14 = nullptr;
    QLabel *Bayer1 = nullptr, *Bayer2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QComboBox *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr;
    QGroupBox *Frame5 = nullptr, *Frame6 = nullptr, *Frame17 = nullptr;
    QFrame *Shape2 = nullptr, *Shape3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command26 = nullptr;
    QLabel *Affichage_Azimuth = nullptr, *Affichage_Intercept = nullptr;
    QLabel *Label18 = nullptr, *Label20 = nullptr, *Label72 = nullptr;

    QFrame* Frame9 = nullptr;
    std::array<QLabel*, 8> Label70{};
    QFrame* Frame10 = nullptr;
    std::array<QPushButton*, 4> Droite{};
    std::array<QLabel*, 4> Ldate{}, LHeure{};
    std::array<QRadioButton*, 7> Option1{};
    QComboBox* Combo5 = nullptr;
    QFrame* Frame4 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text15 = nullptr;
    // Their captions Label39, Label40, Label41: each ends short of its field
    // and takes, at each language, the window's font lowered until its text
    // fits (the language's text, the machine's font).
    std::array<QLabel*, 3> legendesEstime_{};
    QPushButton* Command15 = nullptr;
    QLabel *LabLatEst = nullptr, *LabLonEst = nullptr;
    QLabel* LabRouteEst = nullptr;   // the run that gave the point
    // The course-and-distance panel: departure Text14/Text16 (latitude) and
    // Text17/Text18 (longitude) with OptN(2..3), OptE(2..3); arrival
    // Text20/Text19 and Text22/Text21 with OptN(5, 4), OptE(5, 4) (element k
    // of OptNCaps is OptN(k + 2)); the pick-up's side Option2 (departure) and
    // Option3; the results Text24 (course) and Text23 (distance).
    QFrame* Frame2 = nullptr;
    QLineEdit *Text14 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr;
    QLineEdit *Text20 = nullptr, *Text19 = nullptr, *Text22 = nullptr, *Text21 = nullptr;
    QLineEdit *Text24 = nullptr, *Text23 = nullptr;
    std::array<QRadioButton*, 4> OptNCaps{}, OptECaps{};
    QRadioButton *Option2 = nullptr, *Option3 = nullptr;
    QPushButton* Command10 = nullptr;
    QFrame* Frame8 = nullptr;
    QLabel* Label64 = nullptr;
    Cadrans* cadrans_ = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopUp = nullptr;
    QPointer<Ciel> ciel_;
    QFrame* FOptionCarte = nullptr;
    QLabel* Label51 = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<QRadioButton*, 2> OpCarte{};
    std::array<QCheckBox*, 4> Check1{};
};

template <class T> T* Donnees::controle(const QString& nom, int index) const
{
    for (T* c : findChildren<T*>(nom)) {
        const QVariant i = c->property("Index");
        if (index < 0 ? !i.isValid() : i.isValid() && i.toInt() == index)
            return c;
    }
    return nullptr;
}

} // namespace pelmora
