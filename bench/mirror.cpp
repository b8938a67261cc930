// Cost of the invoice-mirror run: invoices of 20 items each printed as ESC/P bytes to a
// file through the run with each installation's layout, next to the statements that run
// sent, replayed alone through the query component (statementreplay.h), both timed in
// the same iteration: on the embedded engine and on a PostgreSQL server.
// The database holds 1,000 such invoices and a run prints 250 or all of them, so
// whether the memory grows with the invoices printed shows apart from the database's
// size: peak_MB is the process's peak over the iterations (the database and the
// window made before), run_MB the most one run added to what was resident before it;
// statements_per_invoice is what the run sent divided by the invoices.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>

#include "benchsupport.h"
#include "host/createdatabase.h"
#include "host/hostconnection.h"
#include "host/hostdatabase.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "host/serverdatabase.h"
#include "module/mirror/impressaoespelho.h"
#include "module/mirror/layouts.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "statementreplay.h"

namespace {

using namespace norda;
using bench::AcceptingDialogs;
using bench::benchServer;
using bench::cpuSeconds;
using bench::exec;
using bench::peakMemoryMb;
using bench::resetPeakMemory;
using bench::StatementReplay;
using bench::statusMemoryMb;
using bench::wallSeconds;

constexpr int kInvoices = 1000;
const db::DateTime kToday = db::encodeDate(2024, 3, 15);

// Copies of the first invoice made from an order, each with 20 of its items (repeated
// as needed), numbered after every existing invoice; key 1 holds the first `selected`.
// Plain SQL that both engines run as it is.
QString addInvoicesSql(int count, int selected) {
  return QStringLiteral(
             "BEGIN;"
             "CREATE TEMP TABLE MODELO AS SELECT * FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA ="
             " (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA WHERE ORIGEM = 'A');"
             "CREATE TEMP TABLE ITENS_MODELO AS SELECT ROW_NUMBER() OVER (ORDER BY SEQUENCIAL_ITEM_SAIDA) - 1 N, *"
             " FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM "
             "MODELO);"
             "CREATE TEMP TABLE SERIE_NOTAS AS WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I "
             "< %1)"
             " SELECT I FROM S;"
             "UPDATE MODELO SET OBSERVACOES_CORPO = NULL;"
             "INSERT INTO NORDA_MAT.NOTA_SAIDA SELECT 1000000 + I, 9000000 + I, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
             " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ID_TRANSPORTADORA, ID_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL,"
             " CODIGO_NATUREZA_OPERACAO, ORIGEM, TIPO_FRETE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, FRETE,"
             " ALIQUOTA_FRETE, DESPESAS_ACESSORIAS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA,"
             " PESO_BRUTO, PESO_LIQUIDO, SELO_FISCAL, OBSERVACOES_CORPO, OBSERVACOES FROM MODELO, SERIE_NOTAS;"
             "INSERT INTO NORDA_VEN.ITEM_SAIDA_PRODUTO SELECT (1000000 + S.I) * 100 + K.I, 1000000 + S.I,"
             " M.SEQUENCIAL_PRODUTO, M.SEQUENCIAL_ITEM_PEDIDO, M.QUANTIDADE, M.PESO_LIQUIDO, M.VALOR_UNITARIO,"
             " M.PERCENTUAL_DESCONTO, M.CODIGO_UNIDADE_MEDIDA, M.CODIGO_SITUACAO_TRIBUTARIA,"
             " M.CODIGO_NATUREZA_OPERACAO, M.ALIQUOTA_ICMS, M.ALIQUOTA_IPI, M.VALOR_IPI, M.ID_CLASSIFICACAO_FISCAL"
             " FROM SERIE_NOTAS S, (SELECT I FROM SERIE_NOTAS WHERE I <= 20) K, ITENS_MODELO M"
             " WHERE M.N = (K.I - 1) % (SELECT COUNT(*) FROM ITENS_MODELO);"
             "DELETE FROM CLAUSULA_IN WHERE CHAVE = 1;"
             "INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) SELECT 1, 1000000 + I FROM SERIE_NOTAS WHERE I <= %2;"
             "COMMIT;")
      .arg(count)
      .arg(selected);
}

struct Layout {
  const char* name;
  const module::LayoutEspelho& layout;
};
const Layout kLayouts[] = {{"dovesca", module::LayoutDovesca},
                           {"lastroviva", module::LayoutLastroviva},
                           {"pinel", module::LayoutPinel},
                           {"bruncato", module::LayoutBruncato},
                           {"colmeda", module::LayoutColmeda}};

// Prints the invoices of key 1 with the benchmark's layout through the invoice window
// on the host's connection (engine, handle), timed by `clock` beside the statements
// the run sent, replayed alone on the same connection.
void measureMirrorRun(benchmark::State& state, db::Engine engine, void* handle, double (*clock)()) {
  const Layout& layout = kLayouts[state.range(0)];
  const int invoices = static_cast<int>(state.range(1));
  state.SetLabel(layout.name);
  QTemporaryDir dir;
  db::Database module;  // the module's alias on the host's connection
  module.setDatabaseName(QStringLiteral("Data_Base"));
  module.attach(engine, handle);
  AcceptingDialogs dialogs;
  host::EspelhoNotaSaida janela(engine, handle, dialogs);
  janela.RDprint.destination = dotmatrix::Destination::escpFile(dir.filePath(QStringLiteral("job.prn")));
  janela.LocalizaNota(1000001);  // the first invoice selected, as the print verb stands on it
  janela.CarregaNotaAtual();
  janela.PreparaInstalacao(QString::fromLatin1(layout.name));
  hostcontract::TF_Espelho_Nota_Saida* variavel = &janela;
  const auto run = [&] { module::ImpressaoEspelho(&variavel, layout.layout).Executa(); };
  StatementReplay statements(handle, run);
  resetPeakMemory();  // the database's making and the recording are not measured

  double databaseSeconds = 0;
  double runSeconds = 0;
  double peakMb = 0;
  double runMb = 0;
  for (auto _ : state) {
    const double start = clock();
    statements.replay();
    const double middle = clock();
    peakMb = std::max(peakMb, peakMemoryMb());
    resetPeakMemory();
    const double resident = statusMemoryMb("VmRSS:");
    run();
    runSeconds += clock() - middle;
    databaseSeconds += middle - start;
    runMb = std::max(runMb, peakMemoryMb() - resident);
  }
  module.detach();
  state.counters["db_ms"] = databaseSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["run_ms"] = runSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["run_per_db"] = runSeconds / databaseSeconds;
  state.counters["statements_per_invoice"] = static_cast<double>(statements.size()) / invoices;
  state.counters["peak_MB"] = std::max(peakMb, peakMemoryMb());
  state.counters["run_MB"] = runMb;
}

// On the embedded engine, in processor time, so that the ratio holds on a busy machine.
void mirrorRun(benchmark::State& state) {
  QTemporaryDir dir;
  host::CreateOptions create;
  create.directory = dir.filePath(QStringLiteral("db"));
  create.demo.size = 1;
  create.demo.today = kToday;
  host::createHostDatabase(create);
  host::HostConnection connection(create.directory);
  exec(connection.handle(), addInvoicesSql(kInvoices, static_cast<int>(state.range(1))));
  measureMirrorRun(state, db::Engine::SQLite, connection.handle(), cpuSeconds);
}
BENCHMARK(mirrorRun)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {250, kInvoices}})
    ->ArgNames({"layout", "invoices"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// On a PostgreSQL server (benchServer), over its local socket, in wall time, since the
// server does its share in a process of its own. The invoices are added on the host's
// connection, whose session holds the key list.
void mirrorRunOnServer(benchmark::State& state) {
  const QString address = benchServer(state);
  if (address.isEmpty()) return;
  std::unique_ptr<host::HostDatabase> host;
  try {
    host::ServerCreateOptions create;
    create.server = address;
    create.demo.size = 1;
    create.demo.today = kToday;
    create.force = true;
    host::createServerDatabase(create);
    host = std::make_unique<host::HostDatabase>(host::HostLocation{QString(), address});
    exec(static_cast<PGconn*>(host->handle()), addInvoicesSql(kInvoices, static_cast<int>(state.range(1))));
    exec(static_cast<PGconn*>(host->handle()), QStringLiteral("ANALYZE"));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  measureMirrorRun(state, db::Engine::PostgreSQL, host->handle(), wallSeconds);
}
BENCHMARK(mirrorRunOnServer)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {250, kInvoices}})
    ->ArgNames({"layout", "invoices"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
