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
//  3. LostFocus and GotFocus run when the focus moves between controls of
//     the program. Qt also moves the focus out and back in when the window
//     is deactivated or a popup opens; those moves run no handler
//     (SurPerteFocus, SurPriseFocus).
//  4. Function keys reach the window before the control that has the focus
//     (ApercuClavier, the window's key preview).
#include <QObject>
#include <functional>

class QAbstractButton;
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

} // namespace pelmora
