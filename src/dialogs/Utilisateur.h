#pragma once
// Utilisateur, the places editor: the list of the user's places (names in
// file order) and the fields of one place, with "Nouveau" (add the place the
// fields describe), "Modifier" (replace the selected place), "Supprimer"
// (delete the selected place, after asking) and a close button.
//
// The window is not modal. While it is open the main window's clock
// (Timer1) stands still: it is switched off when the editor reads its file
// and on again when the editor closes, which also shows the main window
// again. The file is written as a whole, or not at all: on closing when the
// list was changed, and at once after a deletion; each write is followed by
// the main window's redraw of the places. A write that fails is reported and
// the editor stays open with the list as it was, so that nothing typed is
// lost. A file the editor cannot read whole is never written over: the
// editor then only shows it.
//
// The model (dialogs/modeles/FichierLieux, SaisieLieu) reads, checks and
// writes; the window shows it and asks.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "dialogs/modeles/FichierLieux.h"
#include "dialogs/modeles/SaisieLieu.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace pelmora {

class Messages;
class TableMessages;

// Messages of the places editor.
inline constexpr int MsgTitreUtilisateur = 25;
inline constexpr int MsgLatitudeRefusee = 82;
inline constexpr int MsgLongitudeRefusee = 83;
inline constexpr int MsgRayonRefuse = 84;
inline constexpr int MsgNomLieuRefuse = 85;
inline constexpr int MsgSupprimerLieu = 86;
inline constexpr int MsgLieuxNonEcrits = 87;
inline constexpr int MsgLieuxIllisibles = 88;    // too large to be read whole
inline constexpr int MsgLieuxNonLus = 176;        // %1 the file, %2 why it could not be read
inline constexpr int MsgListeLieuxPleine = 89;

// What the editor asks of the main window.
struct LiensUtilisateur {
    std::function<void(bool actif)> Timer1Actif;   // the main window's clock on or off
    std::function<void()> montreDonnees;           // the main window shown and brought forward
    std::function<void()> lieuxEcrits;             // the places file was just written
};

class Utilisateur final : public QDialog {
public:
    // Messages: the program's message table, read at each message so that
    // it follows the interface language, and given the message lines of the
    // window's section. CheminLieux: the places file. DossierProgramme:
    // where the language files are.
    Utilisateur(Messages& boites, TableMessages& messages, QString cheminLieux, QString dossierProgramme,
                LiensUtilisateur liens, QWidget* parent = nullptr);

    // Creation: the window's language section, its caption, then the file.
    void Form_Load(const QString& langFile);

    // Reads the places file into the list (the main window's clock stops).
    void ChargeUtilisateur();
    // Writes the list to the places file; false (reported) when it failed.
    bool SauveUtilisateur();
    // The place the fields describe, checked; a refusal is shown and gives
    // nothing.
    std::optional<LieuUtilisateur> LitSaisieCoord();

    // The handlers, as the controls run them.
    void List1_Click();
    void Command1_Click();   // "Nouveau"
    void Command3_Click();   // "Modifier"
    void Command4_Click();   // "Supprimer"
    void Command2_Click();   // close
    void Option1_Click(int index);
    // Escape and the title bar's close box: the window closes.
    void reject() override;

    // State, for the tests.
    int MinouCent() const { return MinouCent_; }
    bool Modif() const { return Modif_; }
    bool lectureSeule() const { return lectureSeule_; }
    const ListeLieux& liste() const { return liste_; }
    // The row the buttons act on; -1 when none is selected.
    int ligneChoisie() const;

protected:
    void closeEvent(QCloseEvent* evenement) override;   // Form_Unload

private:
    void creeControles();
    void relieGestionnaires();
    // A field changed by the user: "Modifier" becomes possible when a place
    // is selected.
    void champModifie();
    void afficheSaisie(const SaisieLieu& saisie);
    void majBoutons();
    QString texte(int message) const;
    void refuse(int message);

    Messages& boites_;
    TableMessages& messages_;
    QString cheminLieux_;
    QString dossierProgramme_;
    LiensUtilisateur liens_;
    ListeLieux liste_;
    int MinouCent_ = MinutesArc;
    bool Modif_ = false;
    bool lectureSeule_ = false;
    bool modifiable_ = false;   // "Modifier": the fields were changed since the place was shown
    bool horlogeArretee_ = false;

    QListWidget* List1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QGroupBox *Frame5 = nullptr, *Frame6 = nullptr;
    QLineEdit *Text8 = nullptr, *Text9 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text3 = nullptr;
    QLabel *Label23 = nullptr, *Label11 = nullptr, *Label25 = nullptr, *Label19 = nullptr;
    std::array<QRadioButton*, 2> OptN{}, OptE{}, Option1{};
    std::array<QLabel*, 2> Label1{};
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command2 = nullptr;
};

} // namespace pelmora
