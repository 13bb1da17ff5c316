#include "windowkit/ReglesEvenements.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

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
    const QEvent::Type type = moment == MomentTouche::Enfoncee ? QEvent::KeyPress : QEvent::KeyRelease;
    auto g = std::make_shared<std::function<void(int)>>(std::move(gestionnaire));
    auto surveille = [type, g](QWidget* w) {
        new Filtre(
            w, [type](QEvent* e) { return e->type() == type && !static_cast<QKeyEvent*>(e)->isAutoRepeat(); },
            Filtre::Ordre::ApresControle, [g](QEvent* e) { (*g)(static_cast<QKeyEvent*>(e)->key()); });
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

} // namespace pelmora
