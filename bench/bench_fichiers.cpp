// The whole-file writer in a folder of many files: a 2 KB save (a sight
// file), in an empty folder and in one of 10,000 files, after the run's first
// write in that folder has swept it; and that sweep itself, the one listing
// of a folder a run makes. A save should cost the same whatever the folder
// holds. Run beside a build of an earlier version to compare (same machine,
// same disk):
//   bench_fichiers --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/FichierDisque.h"

namespace {

using namespace pelmora;

// Fills Dossier with Nombre empty files of other names.
bool Peuple(const QTemporaryDir& dossier, int nombre)
{
    for (int i = 0; i < nombre; ++i) {
        const QByteArray nom = QFile::encodeName(dossier.filePath(QStringLiteral("f%1.txt").arg(i)));
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

void EcritureDansUnDossierPeuple(benchmark::State& etat)
{
    QTemporaryDir dossier;
    if (!dossier.isValid() || !Peuple(dossier, static_cast<int>(etat.range(0)))) {
        etat.SkipWithError("the folder could not be filled");
        return;
    }
    const QString chemin = dossier.filePath(QStringLiteral("Visee.LoP"));
    const QByteArray octets(2048, 'x');
    if (EcritFichierEntier(chemin, octets)) {   // the run's first write there sweeps it
        etat.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : etat)
        if (EcritFichierEntier(chemin, octets))
            etat.SkipWithError("the file could not be written");
}
BENCHMARK(EcritureDansUnDossierPeuple)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

void BalayageDUnDossierPeuple(benchmark::State& etat)
{
    QTemporaryDir dossier;
    if (!dossier.isValid() || !Peuple(dossier, static_cast<int>(etat.range(0)))) {
        etat.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : etat)
        RetireTemporairesAbandonnes(dossier.path());
}
BENCHMARK(BalayageDUnDossierPeuple)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
