// Cost of the graphic loading sheet: 100 loads of about 100 items each, run as the
// manifest window runs them (selection, stock calculation, report query, pages laid
// out), next to the same statements run through the query component alone (the stock
// calculation, the two counts of the report start, the report query and, for each
// packaging type and load, the summary, slaughter-lot and configuration reads the
// footers make). Both are timed in processor time in the same iteration, so their
// ratio holds on a busy machine. The PDF writing of the pages is timed on its own, as
// pages per second. The time from the click to the start of the layout (selection,
// stock calculation, report query), before which the preview can show no page, is
// taken in processor time. Peak memory: of the run alone (the process's high-water mark reset before
// it), and of the whole last iteration (which also holds the statements' own copy of
// the rows and the PDF).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <ctime>

#include "benchsupport.h"
#include "host/createdatabase.h"
#include "host/hostconnection.h"
#include "module/frame/dbroutines.h"
#include "module/frame/lifecycle.h"
#include "module/manifest/instrucoes.h"
#include "module/manifest/relexpedicao.h"
#include "platform/report/pdfexport.h"
#include "platform/report/runreport.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/moduleapplication.h"

namespace {

using namespace norda;
using bench::AcceptingDialogs;
using bench::cpuSeconds;
using bench::exec;
using bench::peakMemoryMb;
using bench::resetPeakMemory;

constexpr int kLoads = 100;
constexpr int kItemCopies = 11;  // the demo's loads hold about 9 items each
const db::DateTime kToday = db::encodeDate(2024, 3, 15);

// A demo database whose first 100 printable loads of company 1 hold about 100 items
// each: every item of theirs (and its lots) copied ten times under new keys.
struct SheetData {
  SheetData() {
    host::CreateOptions create;
    create.directory = dir.filePath(QStringLiteral("db"));
    create.demo.size = 70;
    create.demo.today = kToday;
    host::createHostDatabase(create);
    connection = std::make_unique<host::HostConnection>(create.directory);
    exec(connection->handle(),
         QStringLiteral(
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
             .arg(kItemCopies - 1));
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

void readAllRows(db::Query& q) {
  for (q.first(); !q.eof(); q.next())
    for (int i = 0; i < q.fieldCount(); ++i) benchmark::DoNotOptimize(q.field(i).value());
}

double count(const QString& statement, const QString& param = {}, double value = 0) {
  db::Query q;
  q.setSql(module::Instrucao(statement));
  if (!param.isEmpty()) q.paramByName(param).setAsFloat(value);
  q.open();
  return q.field(0).asFloat();
}

// The statements of the run through the query component, every field of every row
// read, nothing laid out. The selected loads are already in the key list.
void statementsAlone(const module::ImpressaoRomaneios& impressao) {
  db::Query estoque;
  estoque.setSql(module::Instrucao(QStringLiteral("shipping_stock_allocation")));
  estoque.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(impressao.empresa);
  estoque.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDateTime(impressao.dataInicial);
  estoque.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDateTime(impressao.dataFinal);
  estoque.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setAsFloat(0);
  estoque.paramByName(QStringLiteral("P_SEQUENCIAL_PRODUTO")).setAsFloat(0);
  estoque.execSql();

  db::Query relatorio;
  relatorio.setSql(module::Instrucao(QStringLiteral("manifest_report")) + module::LinhasOrdemRelatorio());
  relatorio.open();
  const double peps = count(QStringLiteral("fifo_lines_count"));
  const double expedido = count(QStringLiteral("load_lot_rows_count"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
                                relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
  readAllRows(relatorio);

  db::Query resumo;
  resumo.setSql(module::Instrucao(peps >= 1 && expedido == 0 ? QStringLiteral("production_date_summary")
                                                             : QStringLiteral("place_summary")));
  db::Query abate;
  abate.setSql(module::Instrucao(QStringLiteral("slaughter_lots")));
  QString grupo, carga;
  for (relatorio.first(); !relatorio.eof(); relatorio.next()) {
    const double romaneio = relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    const double local = relatorio.fieldByName(QStringLiteral("LOCAL_EMBARQUE")).asFloat();
    const QString embalagem = relatorio.fieldByName(QStringLiteral("TIPO_EMBALAGEM")).asString();
    const QString chave = QStringLiteral("%1/%2/%3").arg(romaneio).arg(local).arg(embalagem);
    if (chave == grupo) continue;
    grupo = chave;
    resumo.close();
    resumo.paramByName(QStringLiteral("LOCAL_EMBARQUE")).setAsFloat(local);
    resumo.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    resumo.paramByName(QStringLiteral("TIPO_EMBALAGEM")).setAsString(embalagem);
    resumo.paramByName(QStringLiteral("ORDENAR_CODIGO")).setAsFloat(0);
    resumo.open();
    readAllRows(resumo);
    abate.close();
    abate.paramByName(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
    abate.open();
    readAllRows(abate);
    if (QString::number(romaneio) != carga) {
      carga = QString::number(romaneio);
      benchmark::DoNotOptimize(module::ValorConfiguracao(QStringLiteral("codigo_pais_empresa")));
    }
  }
}

void loadingSheet(benchmark::State& state) {
  SheetData data;
  module::loadLibrary();
  module::bindToHost(data.connection->handle());
  AcceptingDialogs dialogs;
  module::moduleApplication()->setDialogs(&dialogs);
  resetPeakMemory();
  double statementsSeconds = 0, runSeconds = 0, pdfSeconds = 0;
  double statementsBeforeLayout = 0, runPeakMb = 0;
  size_t pages = 0, rows = 0;
  {
    module::TF_Rel_Expedicao form(*module::moduleApplication(), [] { return kToday; });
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
      statementsAlone(data.impressao);
      const double queried = cpuSeconds();
      QBuffer pdf;
      pdf.open(QIODevice::WriteOnly);
      if (!report::writePdf(doc, pdf)) state.SkipWithError("the PDF was not written");
      const double written = cpuSeconds();
      const double click = cpuSeconds();
      form.ImprimeRomaneios(data.impressao, [&](report::Report&) { statementsBeforeLayout += cpuSeconds() - click; });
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
  state.counters["run_peak_MB"] = runPeakMb;
  state.counters["peak_MB"] = peakMemoryMb();
}
BENCHMARK(loadingSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
