// A redraw of the plotting sheet through the main window, as a zoom step
// asks for it: the sheet drawn again around the current sight and, with
// "Toujours Visible" ticked, the map layers, the cities and the places over
// it; then the event loop runs until the window is idle, so that what the
// chart picture paints belongs to the redraw. The window is the program's
// own (its services, its chart, its map files) on a 1920 x 1080 screen.
//
// Counters, per redraw: the paintings of the chart picture Image1
// ("peintures"), and the message boxes shown ("boites"). With a layer file
// beyond its line limit in the program folder ("Iles.Asc" of 60,002 lines)
// the drawing says so: once for the file, not at every redraw.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "ApplicationBanc.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/Donnees.h"
#include "mainwin/ServicesProgramme.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Reglages.h"

namespace {

// The program folder: the build's copy of data/, or a copy of it whose
// islands layer holds one line more than a layer may.
QString dossierProgramme(bool coucheTropLongue, QTemporaryDir& copie)
{
    const QString dossier = QCoreApplication::applicationDirPath();
    if (!coucheTropLongue)
        return dossier;
    for (const QString& nom : QDir(dossier).entryList({QStringLiteral("*.txt"), QStringLiteral("*.Asc"),
                                                       QStringLiteral("*.asc")},
                                                      QDir::Files))
        QFile::copy(QDir(dossier).filePath(nom), copie.filePath(nom));
    QFile::remove(copie.filePath(QStringLiteral("Iles.Asc")));
    QFile iles(copie.filePath(QStringLiteral("Iles.Asc")));
    if (iles.open(QIODevice::WriteOnly)) {
        QByteArray lignes;
        for (int i = 0; i < 60002; ++i)
            lignes += "0.5 0.3\r\n";
        iles.write(lignes);
    }
    // Files an hour old: a file written in the last two seconds is read
    // again at each drawing, as a precaution (chart/EmpreinteFichier.h).
    for (const QString& nom : QDir(copie.path()).entryList(QDir::Files)) {
        QFile fichier(copie.filePath(nom));
        if (fichier.open(QIODevice::ReadWrite))
            fichier.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    return copie.path();
}

void Redessin(benchmark::State& etat, bool toujoursVisible, bool coucheTropLongue)
{
    pelmora::ApplicationBanc("bench_redessin");
    QTemporaryDir copie;
    pelmora::HorlogeFigee horloge(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9), Qt::UTC));
    pelmora::ReglagesMemoire reglages;
    for (const auto& [cle, valeur] : {std::pair{"T8", "47"}, {"T9", "30"}, {"Hem", "Nord"}, {"T6", "03"},
                                      {"T7", "30"}, {"Lon", "Ouest"}, {"T10", "2,5"}, {"T11", "0"}})
        reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    pelmora::MessagesScriptes messages;
    pelmora::ServicesDonnees services = pelmora::ServicesProgramme();
    auto carte = std::make_shared<pelmora::CarteFeuille>();
    services.carte = carte;
    pelmora::Donnees donnees(horloge, reglages, messages, services, QSize(1920, 1080),
                             dossierProgramme(coucheTropLongue, copie));
    donnees.Form_Load();
    donnees.show();
    QCoreApplication::processEvents();

    donnees.controle<QLineEdit>(QStringLiteral("Text13"))->setText(QStringLiteral("14"));
    donnees.controle<QLineEdit>(QStringLiteral("Text12"))->setText(QStringLiteral("50"));
    donnees.controle<QPushButton>(QStringLiteral("Command2"))->click();
    donnees.controle<QCheckBox>(QStringLiteral("Check2"))->setChecked(toujoursVisible);
    auto* zoom = donnees.controle<QScrollBar>(QStringLiteral("HScroll1"));
    // A first redraw reads the map files.
    zoom->setValue(2010);
    QCoreApplication::processEvents();

    const int peinturesAvant = carte->image()->peintures();
    const qsizetype boitesAvant = messages.affichages.size();
    int valeur = 2000;
    for (auto _ : etat) {
        zoom->setValue(valeur);
        QCoreApplication::processEvents();
        valeur = valeur == 2000 ? 2010 : 2000;
    }
    etat.counters["peintures"] =
        benchmark::Counter(carte->image()->peintures() - peinturesAvant, benchmark::Counter::kAvgIterations);
    etat.counters["boites"] = benchmark::Counter(static_cast<double>(messages.affichages.size() - boitesAvant),
                                                 benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Redessin, feuille_seule, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redessin, toujours_visible, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redessin, toujours_visible_couche_trop_longue, true, true)->Unit(benchmark::kMillisecond);

} // namespace
