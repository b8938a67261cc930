// Cost of the graphic loading sheet and the dot-matrix one: 100 loads of about 100 items each, run as the
// manifest window runs them (selection, stock calculation, report query, pages laid
// out), next to the statements that run sent, replayed alone through the query
// component (statementreplay.h). Both are timed in processor time in the same
// iteration, so their ratio holds on a busy machine. The PDF writing of the pages is timed on its own, as pages
// per second. The time from the click to the start of the layout (selection, stock
// calculation, report query), before which the preview can show no page, is taken in
// processor time, and so are the times from the click to the first page painted in the
// module's preview window (shown for real on the offscreen platform, and closed as soon
// as it has painted a page; also as wall time) and to the last page laid out in it
// (which also processes the window's events after each page). Peak memory: of the run
// alone (the process's high-water mark reset before it), and of the whole last
// iteration (which also holds the statements' own copy of the rows and the PDF).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>
#include <ctime>

#include "benchsupport.h"
#include "host/createdatabase.h"
#include "host/hostconnection.h"
#include "host/hostdatabase.h"
#include "host/serverdatabase.h"
#include "module/exports/lifecycle.h"
#include "module/forms/preview.h"
#include "module/manifest/relexpedicao.h"
#include "platform/db/database.h"
#include "platform/db/pgsession.h"
#include "platform/report/pdfexport.h"
#include "platform/report/runreport.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/moduleapplication.h"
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

constexpr int kLoads = 100;
constexpr int kItemCopies = 11;  // the demo's loads hold about 9 items each
const db::DateTime kToday = db::encodeDate(2024, 3, 15);

constexpr int kDemoSize = 70;

// Copies every item of the first 100 printable loads of company 1 (and its lots) ten
// times under new keys, so that each of these loads holds about 100 items; the loads
// stay in the temporary table CARGAS. Plain SQL that both engines run as it is.
QString copyItemsSql() {
  return QStringLiteral(
             "BEGIN;"
             "CREATE TEMP TABLE CARGAS AS SELECT R.SEQUENCIAL_ROMANEIO, R.DATA FROM NORDA_VEN.ROMANEIO R"
             " WHERE R.CODIGO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM NORDA_VEN.PEDIDO P"
             " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO NOT IN ('E', 'C')"
             " AND P.CODIGO_REPRESENTANTE IS NOT NULL)"
             " ORDER BY R.SEQUENCIAL_ROMANEIO LIMIT %1;"
             "CREATE TEMP TABLE COPIAS AS WITH RECURSIVE S(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM S WHERE K < %2)"
             " SELECT K FROM S;"
             "CREATE TEMP TABLE ITENS AS SELECT I.* FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P"
             " USING (SEQUENCIAL_PEDIDO) WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM CARGAS);"
             "INSERT INTO NORDA_VEN.ITEM_PEDIDO SELECT I.SEQUENCIAL_ITEM_PEDIDO + C.K * 10000000, I.SEQUENCIAL_PEDIDO,"
             " I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.PERCENTUAL_DESCONTO,"
             " I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.MODO_EMBARQUE, I.ROTULO, I.ID_CAMPANHA_FIFO"
             " FROM ITENS I, COPIAS C;"
             "INSERT INTO NORDA_VEN.ITEM_PEDIDO_LOTE SELECT L.ID_ITEM_PEDIDO_LOTE + C.K * 10000000,"
             " L.SEQUENCIAL_ITEM_PEDIDO + C.K * 10000000, L.QUANTIDADE, L.PESO"
             " FROM NORDA_VEN.ITEM_PEDIDO_LOTE L, COPIAS C"
             " WHERE L.SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ITENS);"
             "COMMIT;")
      .arg(kLoads)
      .arg(kItemCopies - 1);
}

// The demo database of size 70, its items copied (copyItemsSql), and the run that
// prints its 100 loads.
struct SheetData {
  SheetData() {
    host::CreateOptions create;
    create.directory = dir.filePath(QStringLiteral("db"));
    create.demo.size = kDemoSize;
    create.demo.today = kToday;
    host::createHostDatabase(create);
    connection = std::make_unique<host::HostConnection>(create.directory);
    exec(connection->handle(), copyItemsSql());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(connection->handle(), "SELECT SEQUENCIAL_ROMANEIO, DATA FROM CARGAS", -1, &stmt, nullptr);
    impressao.empresa = 1;
    impressao.dataInicial = kToday;
    impressao.dataFinal = kToday;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      impressao.romaneios.push_back(sqlite3_column_double(stmt, 0));
      impressao.dataInicial = std::min(impressao.dataInicial, std::floor(sqlite3_column_double(stmt, 1)));
    }
    sqlite3_finalize(stmt);
  }

  QTemporaryDir dir;
  std::unique_ptr<host::HostConnection> connection;
  module::ImpressaoRomaneios impressao;
};

// Shows the module's preview window for real and notes when its viewer first painted a
// page; then closes it, at once or once the last page is laid out (printing is
// enabled again).
class PreviewTiming final : public ui::Dialogs, public QObject {
 public:
  explicit PreviewTiming(bool untilLastPage) : untilLastPage_(untilLastPage) { wall.start(); }

  void showMessage(const ui::MessageRequest&) override {}
  bool executePrintDialog(ui::PrintDialog&, QWidget*) override { return true; }
  int showModal(QDialog& window) override {
    preview_ = &dynamic_cast<module::TF_Preview&>(window);
    preview_->ppViewer1->widget()->installEventFilter(this);
    window.show();
    while (window.isVisible()) {
      QCoreApplication::processEvents();
      if (untilLastPage_ && preview_->Executed && preview_->B_Imprime->isEnabled()) {
        lastPageCpu = cpuSeconds();
        window.close();
      }
    }
    return 0;
  }

  double shownCpu = 0;
  qint64 shownWallMs = 0;
  double lastPageCpu = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && preview_->ppViewer1->currentPage() > 0 && shownCpu == 0) {
      shownCpu = cpuSeconds();
      shownWallMs = wall.elapsed();
      if (!untilLastPage_) QMetaObject::invokeMethod(preview_, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool untilLastPage_;
  QElapsedTimer wall;
  module::TF_Preview* preview_ = nullptr;
};

// The click in the manifest window to its preview, timed by `timing`.
void previewRun(module::TF_Rel_Expedicao& form, const module::ImpressaoRomaneios& impressao, PreviewTiming& timing) {
  ui::ModuleApplication& application = *module::moduleApplication();
  ui::Dialogs& others = application.dialogs();
  application.setDialogs(&timing);
  form.ImprimeRomaneios(impressao, [&](report::Report& relatorio) {
    module::TF_Preview preview(application);
    preview.Execute(relatorio);
  });
  application.setDialogs(&others);
}

void loadingSheet(benchmark::State& state) {
  SheetData data;
  module::loadLibrary();
  module::bindToHost(db::Engine::SQLite, data.connection->handle());
  AcceptingDialogs dialogs;
  module::moduleApplication()->setDialogs(&dialogs);
  resetPeakMemory();
  double statementsSeconds = 0, runSeconds = 0, pdfSeconds = 0;
  double statementsBeforeLayout = 0, firstPageShown = 0, firstPageWallMs = 0, lastPageInPreview = 0, runPeakMb = 0;
  size_t pages = 0, rows = 0;
  {
    module::TF_Rel_Expedicao form(*module::moduleApplication(), [] { return kToday; });
    StatementReplay statements(data.connection->handle(), [&] {
      form.ImprimeRomaneios(data.impressao, [](report::Report& relatorio) { report::runReport(relatorio); });
    });
    for (auto _ : state) {
      report::Document doc;
      resetPeakMemory();
      const double start = cpuSeconds();
      form.ImprimeRomaneios(data.impressao, [&](report::Report& relatorio) {
        rows = static_cast<size_t>(form.ppRpt_Romaneio_Carregamento.Q_Relatorio.recordCount());
        doc = report::runReport(relatorio);
      });
      const double ran = cpuSeconds();
      runPeakMb = std::max(runPeakMb, peakMemoryMb());
      statements.replay();
      const double queried = cpuSeconds();
      QBuffer pdf;
      pdf.open(QIODevice::WriteOnly);
      if (!report::writePdf(doc, pdf)) state.SkipWithError("the PDF was not written");
      const double written = cpuSeconds();
      const double click = cpuSeconds();
      form.ImprimeRomaneios(data.impressao, [&](report::Report&) { statementsBeforeLayout += cpuSeconds() - click; });
      PreviewTiming firstPage(false);
      const double firstPageClick = cpuSeconds();
      previewRun(form, data.impressao, firstPage);
      firstPageShown += firstPage.shownCpu - firstPageClick;
      firstPageWallMs += static_cast<double>(firstPage.shownWallMs);
      PreviewTiming allPages(true);
      const double allPagesClick = cpuSeconds();
      previewRun(form, data.impressao, allPages);
      lastPageInPreview += allPages.lastPageCpu - allPagesClick;
      runSeconds += ran - start;
      statementsSeconds += queried - ran;
      pdfSeconds += written - queried;
      pages = doc.pages.size();
    }
  }
  module::releaseModule();
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["loads"] = static_cast<double>(data.impressao.romaneios.size());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["statements_cpu_ms"] = statementsSeconds * 1000 / iterations;
  state.counters["run_cpu_ms"] = runSeconds * 1000 / iterations;
  state.counters["run_per_statements"] = runSeconds / statementsSeconds;
  state.counters["pdf_pages_per_s"] = static_cast<double>(pages) * iterations / pdfSeconds;
  state.counters["before_layout_cpu_ms"] = statementsBeforeLayout * 1000 / iterations;
  state.counters["first_page_shown_cpu_ms"] = firstPageShown * 1000 / iterations;
  state.counters["first_page_shown_wall_ms"] = firstPageWallMs / iterations;
  state.counters["preview_last_page_cpu_ms"] = lastPageInPreview * 1000 / iterations;
  state.counters["run_peak_MB"] = runPeakMb;
  state.counters["peak_MB"] = peakMemoryMb();
}
BENCHMARK(loadingSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// The dot-matrix loading sheet of the same loads as ESC/P bytes to a file, beside the
// statements it sent, replayed alone; memory as in the invoice-mirror benchmark.
void dotMatrixSheet(benchmark::State& state) {
  SheetData data;
  module::loadLibrary();
  module::bindToHost(db::Engine::SQLite, data.connection->handle());
  AcceptingDialogs dialogs;
  module::moduleApplication()->setDialogs(&dialogs);
  double statementsSeconds = 0, runSeconds = 0, runMb = 0;
  size_t sent = 0;
  {
    module::TF_Rel_Expedicao form(*module::moduleApplication(), [] { return kToday; });
    form.RDprint1.redirect = dotmatrix::Destination::escpFile(data.dir.filePath(QStringLiteral("job.prn")));
    const auto run = [&] { form.ImprimeRomaneiosMatricial(data.impressao); };
    StatementReplay statements(data.connection->handle(), run);
    sent = statements.size();
    for (auto _ : state) {
      const double start = cpuSeconds();
      statements.replay();
      const double middle = cpuSeconds();
      resetPeakMemory();
      const double resident = statusMemoryMb("VmRSS:");
      run();
      runSeconds += cpuSeconds() - middle;
      statementsSeconds += middle - start;
      runMb = std::max(runMb, peakMemoryMb() - resident);
    }
  }
  module::releaseModule();
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["loads"] = static_cast<double>(data.impressao.romaneios.size());
  state.counters["statements_sent"] = static_cast<double>(sent);
  state.counters["statements_cpu_ms"] = statementsSeconds * 1000 / iterations;
  state.counters["run_cpu_ms"] = runSeconds * 1000 / iterations;
  state.counters["run_per_statements"] = runSeconds / statementsSeconds;
  state.counters["run_MB"] = runMb;
}
BENCHMARK(dotMatrixSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// The host database of SheetData on the server at `address` (benchServer), built as
// norda-host init --server builds it, its items copied as above, then analysed; gives
// the run that prints its 100 loads. Throws when it cannot be made.
module::ImpressaoRomaneios makeServerSheetDatabase(const QString& address) {
  host::ServerCreateOptions create;
  create.server = address;
  create.demo.size = kDemoSize;
  create.demo.today = kToday;
  create.force = true;
  host::createServerDatabase(create);
  db::pg::Session session(db::ServerAddress(address, QString(), QString()));
  session.command(copyItemsSql().toStdString(), QStringLiteral("copy the items"));
  session.command("ANALYZE", QStringLiteral("ANALYZE"));
  const db::pg::Result loads = session.command(
      QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, DATA::date - DATE '2024-03-15' FROM CARGAS ORDER BY 1").toStdString(),
      QStringLiteral("the loads"));
  module::ImpressaoRomaneios impressao;
  impressao.empresa = 1;
  impressao.dataInicial = kToday;
  impressao.dataFinal = kToday;
  for (int row = 0; row < PQntuples(loads.get()); ++row) {
    impressao.romaneios.push_back(std::atof(PQgetvalue(loads.get(), row, 0)));
    impressao.dataInicial = std::min(impressao.dataInicial, kToday + std::atof(PQgetvalue(loads.get(), row, 1)));
  }
  return impressao;
}

// The loading sheet's statements on both engines: those the run sent on the embedded
// demo, replayed there and on the same host database on the server
// (makeServerSheetDatabase), over the server's local socket. In wall time, since the
// server does its share in a process of its own; each side replayed once before the
// timing, so that both keep their statements prepared as a run does.
void sheetStatementsOnBothEngines(benchmark::State& state) {
  const QString address = benchServer(state);
  if (address.isEmpty()) return;
  SheetData data;
  db::Database server;
  try {
    makeServerSheetDatabase(address);
    server.setDatabaseName(QStringLiteral("Server_Base"));
    server.setParams({QStringLiteral("SERVER NAME=%1 options='-cnorda.login=%2'")
                          .arg(address, data.connection->session().settings.login)});
    server.open();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  module::loadLibrary();
  module::bindToHost(db::Engine::SQLite, data.connection->handle());
  AcceptingDialogs dialogs;
  module::moduleApplication()->setDialogs(&dialogs);
  double embeddedSeconds = 0, serverSeconds = 0;
  size_t sent = 0, embeddedRows = 0, serverRows = 0;
  {
    module::TF_Rel_Expedicao form(*module::moduleApplication(), [] { return kToday; });
    StatementReplay statements(data.connection->handle(), [&] {
      form.ImprimeRomaneios(data.impressao, [](report::Report& relatorio) { report::runReport(relatorio); });
    });
    sent = statements.size();
    statements.replay();
    statements.replay(server.databaseName());
    for (auto _ : state) {
      QElapsedTimer timer;
      timer.start();
      embeddedRows = statements.replay();
      const qint64 embeddedNs = timer.nsecsElapsed();
      serverRows = statements.replay(server.databaseName());
      serverSeconds += static_cast<double>(timer.nsecsElapsed() - embeddedNs) / 1e9;
      embeddedSeconds += static_cast<double>(embeddedNs) / 1e9;
    }
  }
  module::releaseModule();
  if (serverRows != embeddedRows) state.SkipWithError("the server read other rows than the embedded engine");
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["loads"] = static_cast<double>(data.impressao.romaneios.size());
  state.counters["statements_sent"] = static_cast<double>(sent);
  state.counters["rows"] = static_cast<double>(embeddedRows);
  state.counters["sqlite_wall_ms"] = embeddedSeconds * 1000 / iterations;
  state.counters["server_wall_ms"] = serverSeconds * 1000 / iterations;
  state.counters["server_per_sqlite"] = serverSeconds / embeddedSeconds;
}
BENCHMARK(sheetStatementsOnBothEngines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The loading sheet run on the server (makeServerSheetDatabase) through the host's
// connection, as the manifest window runs it (selection, stock calculation, report
// query, pages laid out), beside the statements it sent there, replayed alone on the
// same connection; both in wall time, in the same iteration.
void sheetRunOnServer(benchmark::State& state) {
  const QString address = benchServer(state);
  if (address.isEmpty()) return;
  module::ImpressaoRomaneios impressao;
  std::unique_ptr<host::HostDatabase> host;
  try {
    impressao = makeServerSheetDatabase(address);
    host = std::make_unique<host::HostDatabase>(host::HostLocation{QString(), address});
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  module::loadLibrary();
  module::bindToHost(db::Engine::PostgreSQL, host->handle());
  AcceptingDialogs dialogs;
  module::moduleApplication()->setDialogs(&dialogs);
  double statementsSeconds = 0, runSeconds = 0;
  size_t sent = 0, pages = 0;
  {
    module::TF_Rel_Expedicao form(*module::moduleApplication(), [] { return kToday; });
    StatementReplay statements(host->handle(), [&] {
      form.ImprimeRomaneios(impressao, [](report::Report& relatorio) { report::runReport(relatorio); });
    });
    sent = statements.size();
    for (auto _ : state) {
      const double start = wallSeconds();
      form.ImprimeRomaneios(impressao,
                            [&](report::Report& relatorio) { pages = report::runReport(relatorio).pages.size(); });
      const double ran = wallSeconds();
      statements.replay();
      runSeconds += ran - start;
      statementsSeconds += wallSeconds() - ran;
    }
  }
  module::releaseModule();
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["loads"] = static_cast<double>(impressao.romaneios.size());
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["statements_sent"] = static_cast<double>(sent);
  state.counters["statements_wall_ms"] = statementsSeconds * 1000 / iterations;
  state.counters["run_wall_ms"] = runSeconds * 1000 / iterations;
  state.counters["run_per_statements"] = runSeconds / statementsSeconds;
}
BENCHMARK(sheetRunOnServer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
