#pragma once
// How the main window's handlers are tied to Qt's events.
//
// The window was designed for a platform whose event rules differ from Qt's.
// Every handler is connected through one of the functions below, so that
// each rule is stated, and tested, once:
//
//  1. Change and Click handlers run whenever the value changes, whether the
//     user or the program changed it, inside the statement that changed it
//     (SurChangement, SurClic, SurChoix, SurValeur). Qt's valueChanged-style
//     signals do that; the user-only signals (clicked, activated,
//     textEdited) are never used for these handlers.
//  2. Handlers tied to a gesture (MouseUp, KeyDown, KeyUp) run only for the
//     user's gesture, and after the control has taken it into account: a
//     MouseUp handler on an option button sees the button already selected,
//     and the gesture goes to no parent control (SurRelachementSouris,
//     SurTouche, SurClicFond).
//     A key belongs to the control that holds the focus once the control
//     has handled its press: the control itself, or the option button an
//     arrow key selected in its group; its KeyDown and KeyUp handlers run
//     there. A key that took the focus elsewhere (Tab) runs none, and a
//     key's release runs none on a control that did not own its press: Qt
//     hands the release of a Tab to the control the Tab brought the focus
//     to, and the focus alone is no gesture. Nor is a modifier key alone
//     (Shift, Control, Alt): it is held for another key, as for Shift+Tab.
//  3. LostFocus and GotFocus run when the focus moves between controls of
//     the program. Qt also moves the focus out and back in when the window
//     is deactivated or a popup opens; those moves run no handler
//     (SurPerteFocus, SurPriseFocus).
//  4. Function keys reach the window before the control that has the focus
//     (ApercuClavier, the window's key preview).
//  5. An option group is one stop of the Tab order, on its selected button,
//     whoever selected it (Qt moves the stop only when a button of the
//     group takes the focus): Tab enters the group on the choice it shows,
//     and the arrow keys move the choice and the focus together (Qt's own).
//     When the program selects a button while another button of the group
//     has the focus, the focus goes with the selection. A group with no
//     selection is entered on its first button (GroupeOptions).
#include <QObject>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QEvent;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace pelmora {

// Rule 1.
void SurChangement(QLineEdit* champ, std::function<void()> gestionnaire);
// Option button: runs when it becomes selected. Check box: on every change
// of its value.
void SurClic(QAbstractButton* bouton, std::function<void()> gestionnaire);
// List: runs when its selection changes.
void SurChoix(QComboBox* liste, std::function<void()> gestionnaire);
void SurValeur(QScrollBar* barre, std::function<void()> gestionnaire);

// Rule 2.
void SurRelachementSouris(QWidget* controle, std::function<void()> gestionnaire);
// A click on the panel's own background, not on a control inside it.
void SurClicFond(QWidget* panneau, std::function<void()> gestionnaire);
enum class MomentTouche { Enfoncee, Relachee };
// Also watches the text field of an editable list.
void SurTouche(QWidget* controle, MomentTouche moment, std::function<void(int codeTouche)> gestionnaire);

// Rule 3.
void SurPerteFocus(QWidget* controle, std::function<void()> gestionnaire);
void SurPriseFocus(QWidget* controle, std::function<void()> gestionnaire);

// Rule 4: every key press meant for a widget of Fenetre goes first to
// Gestionnaire; when it returns true the key goes no further.
class ApercuClavier final : public QObject {
public:
    ApercuClavier(QWidget* fenetre, std::function<bool(int codeTouche, Qt::KeyboardModifiers)> gestionnaire);
    ~ApercuClavier() override;

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    QWidget* fenetre_;
    std::function<bool(int, Qt::KeyboardModifiers)> gestionnaire_;
};

// Rule 5: an exclusive group of option buttons, owned by Parent.
QButtonGroup* GroupeOptions(QObject* parent, std::initializer_list<QAbstractButton*> boutons);

} // namespace pelmora
