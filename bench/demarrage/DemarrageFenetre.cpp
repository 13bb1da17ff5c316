// A program that starts as Pelmora starts, or with an empty QMainWindow in
// place of its main window, and stops at the first idle moment after the
// window was painted: bench_demarrage measures both the same way.
//
//   demarrage_fenetre pelmora|vide
//
// Once the window is painted and the event loop idle, it writes
// "pret <resident kB> <processor ms>" on its standard output and quits: the
// resident memory then, and the processor time the process took since it
// started (every thread, the system's share included).
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

#include "chart/widgets/CarteFeuille.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/NomApplication.h"
#include "platform/Reglages.h"

namespace {

// The resident memory of this process, kB (VmRSS).
long residentKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Processor time of the process so far, ms.
double processeurMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Quits at the first idle moment after the window's first paint.
class PremierePeinture : public QObject {
public:
    explicit PremierePeinture(QWidget& fenetre) : fenetre_(fenetre) { fenetre.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == &fenetre_ && evenement->type() == QEvent::Paint && !vue_) {
            vue_ = true;
            // A zero timer runs once the pending events are handled.
            QTimer::singleShot(0, [] {
                std::printf("pret %ld %.1f\n", residentKo(), processeurMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);   // no closing of the windows (which may ask)
            });
        }
        return false;
    }

private:
    QWidget& fenetre_;
    bool vue_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(pelmora::NomApplication));
    const bool vide = argc > 1 && QByteArray(argv[1]) == "vide";
    const QSize ecran(1920, 1080);

    pelmora::HorlogeSysteme horloge;
    // Settings in memory and scripted boxes: the measure touches no stored
    // settings and never waits for an answer.
    pelmora::ReglagesMemoire reglages;
    pelmora::MessagesScriptes messages;
    std::unique_ptr<QWidget> fenetre;
    if (vide) {
        fenetre = std::make_unique<QMainWindow>();
        // The size the main window takes on that screen.
        fenetre->resize(ecran.width(), ecran.height() - 200 / 15);
    } else {
        pelmora::ServicesDonnees services = pelmora::ServicesProgramme();
        services.carte = std::make_shared<pelmora::CarteFeuille>();
        auto donnees = std::make_unique<pelmora::Donnees>(horloge, reglages, messages, services, ecran);
        donnees->Form_Load();
        fenetre = std::move(donnees);
    }
    PremierePeinture premierePeinture(*fenetre);
    fenetre->show();
    return application.exec();
}
