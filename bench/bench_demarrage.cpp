// Start-up of the main window, side by side with an empty QMainWindow
// measured the same way.
//
// As a program starts (DemarrageProgramme): the program demarrage_fenetre is
// started, builds Qt, the program's services and the main window (its
// start-up run: settings, language file, clock, catalogue list, the Sun's
// position), shows it, and tells when the window is painted and the event
// loop idle; the time to that moment, the processor time taken by then
// (which a busy machine disturbs less) and the resident memory then are
// measured, for Pelmora's window and for an empty QMainWindow.
//
// Within a running program (DemarragePremierePeinture): the window built,
// its start-up run and the whole window painted once, as the program does
// before its event loop shows it; and the same for an empty QMainWindow.
#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ApplicationBanc.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

extern char** environ;

namespace {

struct Demarrage {
    double secondes = 0.0;       // to the window painted and idle
    long residentKo = 0;
    double processeurMs = 0.0;
};

// Starts demarrage_fenetre with the given window and waits for its "pret"
// line.
bool demarre(const char* fenetre, Demarrage& mesure)
{
    int tube[2];
    if (pipe(tube) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    char programme[] = DEMARRAGE_FENETRE;
    char genre[32];
    std::snprintf(genre, sizeof genre, "%s", fenetre);
    char* argv[] = {programme, genre, nullptr};
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        return false;
    }
    FILE* sortie = fdopen(tube[0], "r");
    char ligne[128] = {};
    const bool pret = std::fgets(ligne, sizeof ligne, sortie)
        && std::sscanf(ligne, "pret %ld %lf", &mesure.residentKo, &mesure.processeurMs) == 2;
    mesure.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::fclose(sortie);
    int statut = 0;
    waitpid(pid, &statut, 0);
    return pret;
}

void DemarrageProgramme(benchmark::State& etat, const char* fenetre)
{
    pelmora::plateformeHorsEcranParDefaut();
    Demarrage mesure;
    double processeurMs = 0.0;
    for (auto _ : etat) {
        if (!demarre(fenetre, mesure)) {
            etat.SkipWithError("demarrage_fenetre did not start");
            return;
        }
        etat.SetIterationTime(mesure.secondes);
        processeurMs += mesure.processeurMs;
    }
    etat.counters["processeur_ms"] = benchmark::Counter(processeurMs, benchmark::Counter::kAvgIterations);
    etat.counters["resident_Mo"] = static_cast<double>(mesure.residentKo) / 1024.0;
}
BENCHMARK_CAPTURE(DemarrageProgramme, fenetre_vide, "vide")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DemarrageProgramme, pelmora, "pelmora")->UseManualTime()->Unit(benchmark::kMillisecond);

void DemarragePremierePeinture(benchmark::State& etat, bool vide)
{
    pelmora::ApplicationBanc("bench_demarrage");
    pelmora::HorlogeSysteme horloge;
    pelmora::MessagesScriptes messages;
    for (auto _ : etat) {
        if (vide) {
            QMainWindow fenetre;
            fenetre.resize(1920, 1080 - 200 / 15);
            const QPixmap image = fenetre.grab();
            benchmark::DoNotOptimize(image.cacheKey());
            continue;
        }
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
BENCHMARK_CAPTURE(DemarragePremierePeinture, fenetre_vide, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DemarragePremierePeinture, pelmora, false)->Unit(benchmark::kMillisecond);

} // namespace
