/*
 * Runs the shipping-stock calculation for a company and period, then opens a report's query on its
 * base text with the report ordering appended. It refuses the run when the query has no rows, or
 * when its first row has a zero net weight and quantity on a weight-measured product.
 * CalculaEstoqueEmbarque has to run before the query opens, because the report reads what the
 * calculation writes.
 */
#include "module/manifest/execucaoromaneio.h"

#include "module/manifest/instrucoes.h"
#include "module/manifest/romaneiocarregamento.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silentabort.h"

namespace norda::module {
void CalculaEstoqueEmbarque(const PeriodoEstoque& periodo) {
  db::Query calculo;
  calculo.setSql(Instrucao(QStringLiteral("shipping_stock_allocation")));
  calculo.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(periodo.empresa);
  calculo.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDateTime(periodo.dataInicial);
  calculo.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDateTime(periodo.dataFinal);
  // The order and product parameters are passed as zero; the header says the run then covers every
  // order and product.
  calculo.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setAsFloat(0);
  calculo.paramByName(QStringLiteral("P_SEQUENCIAL_PRODUTO")).setAsFloat(0);
  calculo.execSql();
}

namespace {

// Shows the message with an empty title and then aborts silently; the call never returns, so code
// after a refusal runs only when the check passed.
[[noreturn]] void recusa(ui::Dialogs& dialogs, const QString& texto) {
  dialogs.showMessage({ui::MessageKind::Information, QString(), texto});
  ui::abortSilently();
}

}  // namespace

void AbreRelatorioRomaneio(TppRomaneioCarregamento& relatorio, const QStringList& textoSQL,
                           const PeriodoEstoque& periodo, ui::Dialogs& dialogs) {
  db::Query& q = relatorio.Q_Relatorio;
  // The query can still be open from an earlier run, so it is closed before its text is replaced.
  q.close();
  q.setSql(textoSQL + LinhasOrdemRelatorio());
  // The calculation runs after the text is set and before the query opens, so the opened rows
  // reflect the freshly computed stock.
  CalculaEstoqueEmbarque(periodo);
  q.open();
  // Closing before the refusal leaves no open empty result behind. Past this block, the query
  // stands on a real first row.
  if (q.isEmpty()) {
    q.close();
    recusa(dialogs,
           QStringLiteral("Não há pedidos a serem impressos para o(s) romaneio(s) selecionado(s) ou os mesmos não "
                          "estão aprovados."));
  }
  // Only the first row is checked.
  if (q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QLatin1String("P") &&
      q.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat() == 0 &&
      q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() == 0)
    recusa(dialogs, QStringLiteral("O Peso Líquido do Produto \"") +
                        q.fieldByName(QStringLiteral("descricao_produto")).asString() +
                        QStringLiteral("\" está zerado! Por favor, verifique no Cadastro! "));
}

}  // namespace norda::module
