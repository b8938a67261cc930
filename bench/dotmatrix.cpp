// Cost of a dot-matrix job: pages of 72 lines by 170 columns, every line full of texts
// in mixed pitches, written as ESC/P bytes to a file through the print component.
// Reports pages per second and the process's peak memory; jobs of 1,000 and 5,000
// pages run in that order, so a peak that grows with the pages shows between them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>

#include "platform/dotmatrix/rdprint.h"

namespace {

using namespace norda::dotmatrix;

struct Field {
  int column;
  QString text;
  TFonte fonte;
};

// One line's texts: 170 columns of 20 per inch filled in five pitches.
std::vector<Field> lineFields() {
  return {
      {1, QStringLiteral("PICANHA BOVINA RESFRIADA EMB. A VACUO").leftJustified(40), comp20},
      {42, QStringLiteral("Cliente Nome Fantasia São José").leftJustified(30), comp17},
      {74, QStringLiteral("  1.234,50 KG CX").leftJustified(20), comp12},
      {100, QStringLiteral("Observação 1").leftJustified(14), normal},
      {130, QStringLiteral("TOTAL 99").leftJustified(10), expandido},
      {152, QStringLiteral("FIM-LINHA-XYZ"), {}},
  };
}

long peakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void escpJob(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const std::vector<Field> fields = lineFields();
  QTemporaryDir dir;
  for (auto _ : state) {
    TRDprint printer;
    printer.TamanhoQteLinhas = 72;
    printer.TamanhoQteColunas = 170;
    printer.FonteTamanhoPadrao = S20cpp;
    printer.destination = Destination::escpFile(dir.filePath("job.prn"));
    printer.Abrir();
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) printer.Novapagina();
      for (int line = 1; line <= 72; ++line)
        for (const Field& field : fields) printer.ImpF(line, field.column, field.text, field.fonte);
    }
    printer.Fechar();
  }
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = static_cast<double>(peakMemoryKb()) / 1024;
}
BENCHMARK(escpJob)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
