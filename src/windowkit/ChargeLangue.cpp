#include "windowkit/ChargeLangue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <vector>

#include "lang/FichierLangue.h"
#include "platform/FichierDisque.h"
#include "platform/Messages.h"

namespace pelmora {

namespace {

const char* const NomDonnees = "Données";

std::optional<int> IndexTableau(const QObject* controle)
{
    const QVariant index = controle->property("Index");
    return index.isValid() ? std::optional<int>(index.toInt()) : std::nullopt;
}

// A control of the window itself, its popup menus included; not one of the
// program's other windows that it owns (the sky view, a dialog), which
// have their own sections and may name their controls alike.
bool DeLaFenetre(const QObject* controle, const QWidget* fenetre)
{
    for (const QObject* o = controle; o && o != fenetre; o = o->parent()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && w->windowType() != Qt::Popup)
            return false;
    }
    return true;
}

// A label that shows a picture (a body, a flag, a close box) has no caption:
// setting its text would wipe the picture.
bool EstImage(const QLabel* etiquette)
{
    return !etiquette->pixmap().isNull();
}

void FixeLegende(QObject* controle, const QString& legende)
{
    if (auto* etiquette = qobject_cast<QLabel*>(controle)) {
        if (!EstImage(etiquette))
            etiquette->setText(legende);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
        bouton->setText(legende);
    else if (auto* cadre = qobject_cast<QGroupBox*>(controle))
        cadre->setTitle(legende);
    else if (auto* action = qobject_cast<QAction*>(controle))
        action->setText(legende);
    else if (auto* menu = qobject_cast<QMenu*>(controle))
        menu->setTitle(legende);
}

void FixeTexte(QObject* controle, const QString& texte)
{
    if (auto* champ = qobject_cast<QLineEdit*>(controle)) {
        champ->setText(texte);
    } else if (auto* liste = qobject_cast<QComboBox*>(controle)) {
        if (liste->isEditable())
            liste->setEditText(texte);
        else if (const int i = liste->findText(texte); i >= 0)
            liste->setCurrentIndex(i);
    }
}

void FixeInfoBulle(QObject* controle, const QString& infoBulle)
{
    if (auto* widget = qobject_cast<QWidget*>(controle))
        widget->setToolTip(infoBulle);
    else if (auto* action = qobject_cast<QAction*>(controle))
        action->setToolTip(infoBulle);
}

// The caption, text and tooltip a control has; nullopt where it has none.
struct Proprietes {
    std::optional<QString> legende, texte, infoBulle;
};

Proprietes ProprietesDe(const QObject* c)
{
    Proprietes p;
    if (auto* e = qobject_cast<const QLabel*>(c)) {
        if (!EstImage(e))
            p.legende = e->text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(c))
        p.legende = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(c))
        p.legende = g->title();
    else if (auto* a = qobject_cast<const QAction*>(c))
        p.legende = a->text();
    else if (auto* m = qobject_cast<const QMenu*>(c))
        p.legende = m->title();
    if (auto* l = qobject_cast<const QLineEdit*>(c))
        p.texte = l->text();
    else if (auto* liste = qobject_cast<const QComboBox*>(c))
        p.texte = liste->currentText();
    if (auto* w = qobject_cast<const QWidget*>(c))
        p.infoBulle = w->toolTip();
    else if (auto* a = qobject_cast<const QAction*>(c))
        p.infoBulle = a->toolTip() == a->text() ? QString() : a->toolTip();
    return p;
}

// The day label of the main window: the window being localised when it is
// the main window, else the program's main window.
QLabel* EtiquetteJourDonnees(QWidget* fenetre)
{
    if (fenetre->objectName() == QString::fromUtf8(NomDonnees))
        return fenetre->findChild<QLabel*>(QStringLiteral("Label1"));
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == QString::fromUtf8(NomDonnees))
            if (auto* label1 = fenetre->findChild<QLabel*>(QStringLiteral("Label1")))
                return label1;
    return nullptr;
}

} // namespace

QString DossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

bool ChargeLangue(const QString& fichierLangue, QWidget* fenetre, TableMessages& table, Messages& boites,
                  const QString& dossier)
{
    QString nom = fichierLangue;
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString chemin = dossier + nom;
    const bool donnees = fenetre->objectName() == QString::fromUtf8(NomDonnees);
    const LectureDisque lu = LitFichierLangue(chemin);
    if (lu.erreur) {
        if (donnees)
            boites.MsgBox(TexteLangueIllisible(*lu.erreur, chemin, table));
        return false;
    }

    // Each control with its array index, looked up once: a dynamic property
    // is slow to find, and every line of the file is matched against every
    // control.
    struct Controle {
        QObject* objet;
        std::optional<int> index;
        bool valeur;   // shows a value: its tooltip only
    };
    std::vector<Controle> controles;
    for (QObject* objet : fenetre->findChildren<QObject*>())
        if (DeLaFenetre(objet, fenetre))
            controles.push_back({objet, IndexTableau(objet), objet->property(ProprieteValeur).toBool()});
    const CoupesLangue coupes = LitSectionsLangue(lu.octets, fenetre->objectName(), table, [&](const LigneControle& ligne) {
        for (const auto& [controle, index, valeur] : controles) {
            if (!LigneAtteint(ligne, controle->objectName(), index))
                continue;
            if (ligne.legende && !valeur)
                FixeLegende(controle, *ligne.legende);
            if (ligne.texte && !valeur)
                FixeTexte(controle, *ligne.texte);
            if (ligne.infoBulle)
                FixeInfoBulle(controle, *ligne.infoBulle);
        }
    });

    if (QLabel* label1 = EtiquetteJourDonnees(fenetre))
        label1->setProperty("Tag", label1->text());
    if (donnees && !coupes.aucune())
        boites.MsgBox(TexteCoupesLangue(coupes, chemin, table), BoutonsMessage::Ok, {}, IconeMessage::Exclamation);
    return true;
}

bool GenereFichierLangue(QWidget* fenetre, const QString& dossier)
{
    const QChar s = QLatin1Char('\\');
    QString modele;
    for (const QObject* c : fenetre->findChildren<QObject*>()) {
        if (c->objectName().isEmpty() || !DeLaFenetre(c, fenetre))
            continue;
        const Proprietes p = ProprietesDe(c);
        const auto index = IndexTableau(c);
        modele += QStringLiteral("\r\n") + c->objectName() + s + p.legende.value_or(QString()) + s +
                  p.texte.value_or(QString()) + s + p.infoBulle.value_or(QString()) + s +
                  (index ? QString::number(*index) : QString());
    }
    modele += QStringLiteral("\r\n");
    return !EcritFichierEntier(dossier + QStringLiteral("/lang") + fenetre->objectName() + QStringLiteral(".txt"),
                               EncodeWindows1252(modele));
}

} // namespace pelmora
