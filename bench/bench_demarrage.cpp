// Start-up of the main window to its first painted picture: the program's
// services (star catalogue, reductions, plotting sheet), the window built,
// its start-up run (settings, language file, clock, catalogue list, the
// Sun's position) and the whole window painted once, as the program does
// before its event loop shows it.
#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "chart/widgets/CarteFeuille.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_demarrage";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

void DemarragePremierePeinture(benchmark::State& etat)
{
    Application();
    pelmora::HorlogeSysteme horloge;
    pelmora::MessagesScriptes messages;
    for (auto _ : etat) {
        pelmora::ReglagesMemoire reglages;
        // The language files are read from the program folder, beside the executable.
        pelmora::ServicesDonnees services = pelmora::ServicesProgramme();
        services.carte = std::make_shared<pelmora::CarteFeuille>();
        pelmora::Donnees donnees(horloge, reglages, messages, services, QSize(1920, 1080));
        donnees.Form_Load();
        const QPixmap image = donnees.grab();
        benchmark::DoNotOptimize(image.cacheKey());
    }
}
BENCHMARK(DemarragePremierePeinture)->Unit(benchmark::kMillisecond);

} // namespace
