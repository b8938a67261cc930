// Cost of the invoice-mirror run: invoices of 20 items each printed as ESC/P bytes to a
// file through the run, with a layout that opens each invoice's items and places their
// fields as the layouts do, next to the same statements run through the query
// component alone (the invoices, then each invoice's items, every field read). Both are
// timed in the same iteration in processor time, so the ratio holds on a busy machine.
// The database holds 1,000 such invoices and a run prints 250 or all of them, so
// whether the memory grows with the invoices printed shows apart from the database's
// size: peak_MB is the process's peak over the iterations (the database and the
// window made before), run_MB the most one run added to what was resident before it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>

#include "benchsupport.h"
#include "host/createdatabase.h"
#include "host/hostconnection.h"
#include "host/invoicewindow/espelhonotasaida.h"
#include "module/mirror/impressaoespelho.h"
#include "module/text/textroutines.h"
#include "platform/db/database.h"
#include "platform/report/displayformat.h"
#include "platform/ui/dialogs.h"

namespace {

using namespace norda;
using bench::AcceptingDialogs;
using bench::cpuSeconds;
using bench::exec;
using bench::peakMemoryMb;
using bench::resetPeakMemory;
using bench::statusMemoryMb;

constexpr int kInvoices = 1000;

// Copies of the first invoice made from an order, each with 20 of its items (repeated
// as needed), numbered after every existing invoice; key 1 holds the first `selected`.
void addInvoices(sqlite3* handle, int count, int selected) {
  exec(
      handle,
      QStringLiteral(
          "BEGIN;"
          "CREATE TEMP TABLE MODELO AS SELECT * FROM NORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA ="
          " (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA WHERE ORIGEM = 'A');"
          "CREATE TEMP TABLE ITENS_MODELO AS SELECT ROW_NUMBER() OVER (ORDER BY SEQUENCIAL_ITEM_SAIDA) - 1 N, *"
          " FROM NORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM MODELO);"
          "CREATE TEMP TABLE SERIE_NOTAS AS WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < "
          "%1)"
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
          .arg(selected));
}

// What a layout does with an invoice's items: opens them and places their fields.
void ImprimeItens(module::ImpressaoEspelho& impressao) {
  auto& janela = impressao.Janela();
  db::Query& nota = janela.Q_Imprime_Nota;
  janela.RDprint.Imp(
      5, 148, report::formatNumber(QStringLiteral("000000"), nota.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat()));
  janela.RDprint.Imp(13, 5, nota.fieldByName(QStringLiteral("NOME_CLIENTE")).asString());
  janela.RDprint.Imp(15, 5, nota.fieldByName(QStringLiteral("ENDERECO_CLIENTE")).asString());
  impressao.AbreItensNota();
  db::Query& itens = janela.Q_Item_Nota;
  for (int linha = 21; !itens.eof(); ++linha, itens.next()) {
    const QString money = QStringLiteral("###,###,##0.00");
    janela.RDprint.Imp(
        linha, 5,
        module::PreencheEsquerda(report::formatNumber(QStringLiteral("#######"),
                                                      itens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asFloat()),
                                 7));
    janela.RDprint.Imp(linha, 15, itens.fieldByName(QStringLiteral("DESCRICAO")).asString().left(40));
    janela.RDprint.Imp(
        linha, 113,
        module::PreencheEsquerda(
            report::formatNumber(money, itens.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat()), 10));
    janela.RDprint.Imp(linha, 135,
                       module::PreencheEsquerda(
                           report::formatNumber(money, itens.fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat()), 10));
  }
}
const module::LayoutEspelho kItens{nullptr, ImprimeItens, false};

// The same statements through the query component, every field read, nothing printed.
double databaseAlone(host::EspelhoNotaSaida& janela) {
  double sum = 0;
  db::Query& notas = janela.Q_Imprime_Nota;
  notas.close();
  notas.setUniDirectional(true);  // as the run reads them
  notas.setSql(janela.SQLBaseImprimeNota.split(QLatin1Char('\n')) +
               QStringList{QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN"
                                          " (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = 1)"),
                           QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA")});
  notas.open();
  for (notas.first(); !notas.eof(); notas.next()) {
    db::Query& itens = janela.Q_Item_Nota;
    itens.close();
    itens.setSql(janela.Q_Item_Nota_MetodoC.sql());
    itens.paramByName(QStringLiteral("sequencial_nota_saida"))
        .setAsFloat(notas.fieldByName(QStringLiteral("sequencial_nota_saida")).asFloat());
    itens.open();
    for (itens.first(); !itens.eof(); itens.next())
      for (int i = 0; i < itens.fieldCount(); ++i) sum += itens.field(i).asString().size();
  }
  notas.close();
  return sum;
}

void mirrorRun(benchmark::State& state) {
  const int invoices = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  host::CreateOptions create;
  create.directory = dir.filePath(QStringLiteral("db"));
  create.demo.size = 1;
  create.demo.today = db::encodeDate(2024, 3, 15);
  host::createHostDatabase(create);
  host::HostConnection connection(create.directory);
  addInvoices(connection.handle(), kInvoices, invoices);
  db::Database module;  // the module's alias on the host's connection
  module.setDatabaseName(QStringLiteral("Data_Base"));
  module.attach(connection.handle());
  AcceptingDialogs dialogs;
  host::EspelhoNotaSaida janela(connection.handle(), dialogs);
  janela.RDprint.destination = dotmatrix::Destination::escpFile(dir.filePath(QStringLiteral("job.prn")));
  hostcontract::TF_Espelho_Nota_Saida* variavel = &janela;
  resetPeakMemory();  // the database's making is not measured

  double databaseSeconds = 0;
  double runSeconds = 0;
  double peakMb = 0;
  double runMb = 0;
  for (auto _ : state) {
    const double start = cpuSeconds();
    benchmark::DoNotOptimize(databaseAlone(janela));
    const double middle = cpuSeconds();
    peakMb = std::max(peakMb, peakMemoryMb());
    resetPeakMemory();
    const double resident = statusMemoryMb("VmRSS:");
    module::ImpressaoEspelho(&variavel, kItens).Executa();
    runSeconds += cpuSeconds() - middle;
    databaseSeconds += middle - start;
    runMb = std::max(runMb, peakMemoryMb() - resident);
  }
  module.detach();
  state.counters["db_cpu_ms"] = databaseSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["run_cpu_ms"] = runSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["run_per_db"] = runSeconds / databaseSeconds;
  state.counters["peak_MB"] = std::max(peakMb, peakMemoryMb());
  state.counters["run_MB"] = runMb;
}
BENCHMARK(mirrorRun)->Arg(250)->Arg(kInvoices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
