#pragma once
// FSelect, the program's own file chooser: a name box, the current folder's
// files, the folders above and below it, the machine's drives, and the
// buttons "&Ok", "&Annuler" and "&Supprimer". A thin shell over
// ModeleFSelect, which holds the state and decides; this window shows it,
// asks the questions (through Messages) and hides itself when a file is
// chosen or the user cancels. It is created once and only hidden between
// uses, so it opens again where it was left.
#include <QDialog>
#include <optional>

#include "dialogs/ModeleFSelect.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pelmora {

class Messages;
class TableMessages;

class FSelect final : public QDialog {
public:
    // Messages: the program's message table (read at each message, so that
    // it follows the interface language, and given the message lines of the
    // window's section); Boites: where questions and refusals are shown.
    // DossierProgramme: the first folder shown.
    FSelect(Messages& boites, TableMessages& messages, const QString& dossierProgramme,
            QWidget* parent = nullptr, ModeleFSelect::SourceVolumes volumes = VolumesMontes);

    // Creation: the window's section of the language file LangFile.
    void Form_Load(const QString& langFile);
    // The window's section of LangFile applied again (a window kept between
    // uses takes the language of the moment); the folder, the name box, the
    // pattern and the buttons' state stay as they are.
    void appliqueLangue(const QString& langFile);

    // Prepares the window for a request, without showing it.
    void prepare(const DemandeFichier& demande);
    // Prepares, shows the window modally and waits: the chosen file, or
    // nothing when the user cancelled.
    std::optional<FichierChoisi> choisit(const DemandeFichier& demande);
    // The answer of the last use (after the window hid itself).
    const std::optional<FichierChoisi>& resultat() const { return resultat_; }

    // The handlers, as the controls run them.
    void OK_Click();
    void Quitter_Click();
    void Command1_Click();   // "&Supprimer"
    void File1_Click();
    void Dir1_DblClick();
    void Drive1_Change();
    // The close box and Escape: as "&Annuler".
    void reject() override;

    const ModeleFSelect& modele() const { return modele_; }

protected:
    void showEvent(QShowEvent* evenement) override;   // Form_Activate

private:
    void creeControles();
    // Shows the model: the name box, the three lists.
    void rafraichit();
    // Shows the message of a refusal; returns true when R was one.
    bool signaleRefus(const ReponseFSelect& r);
    QString texte(int message, const QString& sujet) const;

    Messages& boites_;
    TableMessages& messages_;
    QString dossierProgramme_;
    ModeleFSelect modele_;
    std::optional<FichierChoisi> resultat_;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLineEdit* FName = nullptr;
    QListWidget* File1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QPushButton *OK = nullptr, *Quitter = nullptr, *Command1 = nullptr;
};

} // namespace pelmora
