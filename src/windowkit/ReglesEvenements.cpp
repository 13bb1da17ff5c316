#include "windowkit/ReglesEvenements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSet>

#include <vector>

namespace pelmora {

namespace {

// Hands an event to the control's own event() without the filters (the
// member is protected; its address taken through a derived class is not).
struct AccesEvenement : QWidget {
    static bool traite(QWidget* controle, QEvent* evenement)
    {
        return (controle->*(&AccesEvenement::event))(evenement);
    }
};

// Runs a handler for one kind of event on one control; the control owns it.
class Filtre final : public QObject {
public:
    using Test = std::function<bool(QEvent*)>;
    enum class Ordre { AvantControle, ApresControle };

    Filtre(QWidget* controle, Test test, Ordre ordre, std::function<void(QEvent*)> gestionnaire)
        : QObject(controle), test_(std::move(test)), ordre_(ordre), gestionnaire_(std::move(gestionnaire))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        if (!test_(evenement))
            return false;
        if (ordre_ == Ordre::AvantControle) {
            gestionnaire_(evenement);
            return false;
        }
        // The control handles the event first (event() runs no filter), then
        // the handler sees the control's new state.
        AccesEvenement::traite(static_cast<QWidget*>(cible), evenement);
        gestionnaire_(evenement);
        // The gesture belongs to this control: it goes to no parent.
        evenement->accept();
        return true;
    }

private:
    Test test_;
    Ordre ordre_;
    std::function<void(QEvent*)> gestionnaire_;
};

// The key gestures of one control: its KeyDown and KeyUp handlers, and the
// keys whose press it owns (see rule 2), until their release.
class GestesClavier final : public QObject {
public:
    // The control's gestures, made on first use; the control owns them.
    static GestesClavier& de(QWidget* controle)
    {
        if (GestesClavier* gestes = trouve(controle))
            return *gestes;
        return *new GestesClavier(controle);
    }
    static GestesClavier* trouve(QWidget* controle)
    {
        if (!controle)
            return nullptr;
        for (QObject* enfant : controle->children())
            if (auto* gestes = dynamic_cast<GestesClavier*>(enfant))
                return gestes;
        return nullptr;
    }

    std::vector<std::function<void(int)>> enfoncee, relachee;

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        // The focus gone, a key held here is released elsewhere.
        if (evenement->type() == QEvent::FocusOut)
            tenues_.clear();
        const bool presse = evenement->type() == QEvent::KeyPress;
        if (!presse && evenement->type() != QEvent::KeyRelease)
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->isAutoRepeat() || estModificateur(touche->key()))
            return false;
        auto* controle = static_cast<QWidget*>(cible);
        if (!presse) {
            // A release whose press this control did not own is no gesture
            // of its own: the control has it as usual.
            if (!tenues_.remove(touche->key()))
                return false;
            AccesEvenement::traite(controle, evenement);
            for (const auto& gestionnaire : relachee)
                gestionnaire(touche->key());
            evenement->accept();
            return true;
        }
        QWidget* const avant = QApplication::focusWidget();
        const QPointer<GestesClavier> vivant(this);
        AccesEvenement::traite(controle, evenement);
        if (!vivant)
            return true;   // the key took the control away
        if (GestesClavier* proprietaire = proprietaireApres(controle, avant)) {
            proprietaire->tenues_.insert(touche->key());
            for (const auto& gestionnaire : proprietaire->enfoncee)
                gestionnaire(touche->key());
        }
        evenement->accept();
        return true;
    }

private:
    // Shift, Control, Alt and the like are held for another key (Shift+Tab):
    // alone they are no gesture.
    static bool estModificateur(int touche)
    {
        switch (touche) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return true;
        default:
            return false;
        }
    }

    explicit GestesClavier(QWidget* controle) : QObject(controle) { controle->installEventFilter(this); }

    // Who owns a key the control has just handled: the control when the
    // focus stayed where it was; the option button the key selected in the
    // control's group (an arrow key); nobody when the key took the focus
    // elsewhere.
    GestesClavier* proprietaireApres(QWidget* controle, QWidget* focusAvant)
    {
        QWidget* const focus = QApplication::focusWidget();
        if (focus == focusAvant)
            return this;
        auto* bouton = qobject_cast<QAbstractButton*>(controle);
        auto* choisi = qobject_cast<QAbstractButton*>(focus);
        if (bouton && choisi && bouton->group() && choisi->group() == bouton->group() && choisi->isChecked())
            return &de(choisi);
        return nullptr;
    }

    QSet<int> tenues_;
};

bool MouvementDeFenetre(QEvent* evenement)
{
    const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
    return raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason;
}

} // namespace

void SurChangement(QLineEdit* champ, std::function<void()> gestionnaire)
{
    QObject::connect(champ, &QLineEdit::textChanged, champ, [g = std::move(gestionnaire)] { g(); });
}

void SurClic(QAbstractButton* bouton, std::function<void()> gestionnaire)
{
    if (auto* caseACocher = qobject_cast<QCheckBox*>(bouton)) {
        QObject::connect(caseACocher, &QCheckBox::stateChanged, caseACocher, [g = std::move(gestionnaire)] { g(); });
        return;
    }
    QObject::connect(bouton, &QAbstractButton::toggled, bouton, [g = std::move(gestionnaire)](bool coche) {
        if (coche)
            g();
    });
}

void SurChoix(QComboBox* liste, std::function<void()> gestionnaire)
{
    QObject::connect(liste, &QComboBox::currentIndexChanged, liste, [g = std::move(gestionnaire)] { g(); });
}

void SurValeur(QScrollBar* barre, std::function<void()> gestionnaire)
{
    QObject::connect(barre, &QScrollBar::valueChanged, barre, [g = std::move(gestionnaire)] { g(); });
}

void SurRelachementSouris(QWidget* controle, std::function<void()> gestionnaire)
{
    new Filtre(
        controle, [](QEvent* e) { return e->type() == QEvent::MouseButtonRelease; }, Filtre::Ordre::ApresControle,
        [g = std::move(gestionnaire)](QEvent*) { g(); });
}

void SurClicFond(QWidget* panneau, std::function<void()> gestionnaire)
{
    new Filtre(
        panneau,
        [panneau](QEvent* e) {
            return e->type() == QEvent::MouseButtonRelease &&
                   !panneau->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        },
        Filtre::Ordre::ApresControle, [g = std::move(gestionnaire)](QEvent*) { g(); });
}

void SurTouche(QWidget* controle, MomentTouche moment, std::function<void(int)> gestionnaire)
{
    auto surveille = [moment, &gestionnaire](QWidget* w) {
        GestesClavier& gestes = GestesClavier::de(w);
        (moment == MomentTouche::Enfoncee ? gestes.enfoncee : gestes.relachee).push_back(gestionnaire);
    };
    surveille(controle);
    if (auto* liste = qobject_cast<QComboBox*>(controle); liste && liste->lineEdit())
        surveille(liste->lineEdit());
}

void SurPerteFocus(QWidget* controle, std::function<void()> gestionnaire)
{
    new Filtre(
        controle, [](QEvent* e) { return e->type() == QEvent::FocusOut && !MouvementDeFenetre(e); },
        Filtre::Ordre::AvantControle, [g = std::move(gestionnaire)](QEvent*) { g(); });
}

void SurPriseFocus(QWidget* controle, std::function<void()> gestionnaire)
{
    // After the control: a line edit that gains the focus by a click places
    // its cursor itself; the handler's selection comes last.
    new Filtre(
        controle, [](QEvent* e) { return e->type() == QEvent::FocusIn && !MouvementDeFenetre(e); },
        Filtre::Ordre::ApresControle, [g = std::move(gestionnaire)](QEvent*) { g(); });
}

ApercuClavier::ApercuClavier(QWidget* fenetre, std::function<bool(int, Qt::KeyboardModifiers)> gestionnaire)
    : QObject(fenetre), fenetre_(fenetre), gestionnaire_(std::move(gestionnaire))
{
    qApp->installEventFilter(this);
}

ApercuClavier::~ApercuClavier()
{
    qApp->removeEventFilter(this);
}

bool ApercuClavier::eventFilter(QObject* cible, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || !cible->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(cible);
    if (widget->window() != fenetre_)
        return false;
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    return gestionnaire_(touche->key(), touche->modifiers());
}

namespace {

// The Tab stop of a group on its selected button, or on the first when none
// is selected.
void placeArretTab(QButtonGroup* groupe)
{
    const QList<QAbstractButton*> boutons = groupe->buttons();
    QAbstractButton* arret = groupe->checkedButton();
    if (!arret && !boutons.isEmpty())
        arret = boutons.first();
    for (QAbstractButton* b : boutons)
        b->setFocusPolicy(Qt::FocusPolicy(b == arret ? b->focusPolicy() | Qt::TabFocus
                                                     : b->focusPolicy() & ~Qt::TabFocus));
}

} // namespace

QButtonGroup* GroupeOptions(QObject* parent, std::initializer_list<QAbstractButton*> boutons)
{
    auto* groupe = new QButtonGroup(parent);
    for (QAbstractButton* b : boutons)
        groupe->addButton(b);
    placeArretTab(groupe);
    QObject::connect(groupe, &QButtonGroup::buttonToggled, groupe, [groupe](QAbstractButton* bouton, bool coche) {
        if (!coche)
            return;
        placeArretTab(groupe);
        // The focus goes with a selection the program made.
        const QList<QAbstractButton*> boutons = groupe->buttons();
        for (QAbstractButton* b : boutons)
            if (b != bouton && b->hasFocus()) {
                bouton->setFocus(Qt::OtherFocusReason);
                break;
            }
    });
    return groupe;
}

} // namespace pelmora
