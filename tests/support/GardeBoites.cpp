#include "support/GardeBoites.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

namespace pelmora::test {

namespace {

int boitesAttendues = 0;
std::chrono::milliseconds delaiSecours = std::chrono::seconds(20);

// Each showing of a modal window has its number, kept on the window: a
// backstop set for an earlier showing leaves a later one alone.
quint64 affichages = 0;
constexpr const char* ProprieteAffichage = "pelmoraGardeAffichage";

const ::testing::TestInfo* testCourant()
{
    return ::testing::UnitTest::GetInstance()->current_test_info();
}

// Fails the running test, naming the window, and closes it once its own
// event loop runs (closed from its show event, exec() would wait on).
void echoue(const QString& pourquoi, QWidget& fenetre)
{
    ADD_FAILURE() << pourquoi.toStdString() << ", closed: " << DecritFenetre(fenetre).toStdString();
    QMetaObject::invokeMethod(&fenetre, [&fenetre] { FermeFenetre(fenetre); }, Qt::QueuedConnection);
}

class GardeBoites final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show && !evenement->spontaneous() && objet->isWidgetType()) {
            auto* fenetre = static_cast<QWidget*>(objet);
            if (fenetre->isWindow())
                surveille(*fenetre);
        }
        return false;
    }

private:
    static void surveille(QWidget& fenetre)
    {
        if (boitesAttendues == 0 && qobject_cast<QMessageBox*>(&fenetre))
            echoue(QStringLiteral("A box the test did not expect"), fenetre);
        if (!fenetre.isModal())
            return;
        const quint64 affichage = ++affichages;
        fenetre.setProperty(ProprieteAffichage, affichage);
        const ::testing::TestInfo* test = testCourant();
        const std::chrono::milliseconds delai = delaiSecours;
        QTimer::singleShot(delai, &fenetre, [&fenetre, affichage, test, delai] {
            if (fenetre.isVisible() && fenetre.property(ProprieteAffichage).toULongLong() == affichage
                && testCourant() == test)
                echoue(QStringLiteral("A modal window still open %1 s after it was shown")
                           .arg(std::chrono::duration<double>(delai).count()),
                       fenetre);
        });
    }
};

} // namespace

void InstalleGardeBoites(QApplication& application)
{
    application.installEventFilter(new GardeBoites(&application));
}

BoitesAttendues::BoitesAttendues()
{
    ++boitesAttendues;
}

BoitesAttendues::~BoitesAttendues()
{
    --boitesAttendues;
}

DelaiSecours::DelaiSecours(std::chrono::milliseconds delai) : ancien_(delaiSecours)
{
    delaiSecours = delai;
}

DelaiSecours::~DelaiSecours()
{
    delaiSecours = ancien_;
}

QString DecritFenetre(const QWidget& fenetre)
{
    QString texte = QString::fromLatin1(fenetre.metaObject()->className());
    if (!fenetre.objectName().isEmpty())
        texte += QStringLiteral(" ") + fenetre.objectName();
    texte += QStringLiteral(" \"") + fenetre.windowTitle() + QLatin1Char('"');
    if (const auto* boite = qobject_cast<const QMessageBox*>(&fenetre)) {
        texte += QStringLiteral(": ") + boite->text();
        if (!boite->informativeText().isEmpty())
            texte += QLatin1Char(' ') + boite->informativeText();
    }
    return texte;
}

void FermeFenetre(QWidget& fenetre)
{
    fenetre.close();
    // A box without a button to close it refuses; so may a window busy.
    if (!fenetre.isVisible())
        return;
    if (auto* dialogue = qobject_cast<QDialog*>(&fenetre))
        dialogue->done(QDialog::Rejected);
    else
        fenetre.hide();
}

} // namespace pelmora::test
