// The loading sheet's events: report start (user, logo, the two counts that choose
// the packaging summary, the print options), the page and group headers, the order
// observation and the footers that open the summary queries.
#include <QImage>

#include "module/data/dbroutines.h"
#include "module/manifest/instrucoes.h"
#include "module/manifest/romaneiocarregamento.h"

namespace norda::module {
namespace {

constexpr double kLarguraDescricaoComPreferenciasPx = 172;
constexpr double kLarguraDescricaoSemPreferenciasPx = 265;
constexpr double kTopoObservacaoSemInvoicePx = 68;
constexpr double kTopoRegiaoSemInvoicePx = 66;
constexpr double kTopoObservacaoComInvoicePx = 119;
constexpr double kTopoMemoResumoSemInvoicePx = 33;
constexpr double kTopoMemoResumoComInvoicePx = 53;
constexpr double kPaisComLotesDeAbate = 5860;

double contagem(const QStringList& instrucao, const QString& parametro = {}, double valor = 0) {
  db::Query q;
  q.setSql(instrucao);
  if (!parametro.isEmpty()) q.paramByName(parametro).setAsFloat(valor);
  q.open();
  return q.fieldByName(QStringLiteral("CONT")).asFloat();
}

// Blanks and control characters at both ends removed.
QString semBrancosNasPontas(const QString& texto) {
  qsizetype inicio = 0, fim = texto.size();
  while (inicio < fim && texto[inicio] <= QLatin1Char(' ')) ++inicio;
  while (fim > inicio && texto[fim - 1] <= QLatin1Char(' ')) --fim;
  return texto.mid(inicio, fim - inicio);
}

void mostra(std::initializer_list<report::Element*> elementos, bool visivel) {
  for (report::Element* e : elementos) e->setVisible(visivel);
}

}  // namespace

void TppRomaneioCarregamento::ppRpt_Romaneio_CarregamentoBeforePrint() {
  Q_ResumoAbate.close();  // a new run reads the lots again
  ppUser->setText(QStringLiteral("Usuário: ") + UsuarioBanco());
  if (ppImage1->visible() && !logotipoLido_) {
    logotipoLido_ = true;
    ppImage1->setImage(LogotipoEmpresa().value_or(QImage()));
  }
  habilitaPEPS = contagem(Instrucao(QStringLiteral("fifo_lines_count")));
  pedidoExpedido = contagem(Instrucao(QStringLiteral("load_lot_rows_count")), QStringLiteral("SEQUENCIAL_ROMANEIO"),
                            Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());

  const bool preferencias = opcoes.preferenciasLinha;
  mostra({lbDias, dbDias, lbSIF, dbSIF, sCabecalho, sDescricao, lbnDiasMaximo}, preferencias);
  dbDescricaoProduto->setWidthMm(
      report::pixelsToMm(preferencias ? kLarguraDescricaoComPreferenciasPx : kLarguraDescricaoSemPreferenciasPx));
  mostra({pplblPedidoOBS, ppOBSPedido}, opcoes.obsPedido);
  mostra({ppObservacaoResumoData, ppObservacaoResumoLocal}, !opcoes.obsPedido);
  rLbData->setText(opcoes.dataInicial + QStringLiteral(" a ") + opcoes.dataFinal);

  rchkNaoExpedidos->setChecked(opcoes.naoExpedidos);
  rchkExpedidos->setChecked(opcoes.expedidos);
  rcbxResumoLinha->setChecked(opcoes.resumoLinha);
  rchkOrdenarResumo->setChecked(opcoes.ordenarResumo);
  rchkPreferenciasLinha->setChecked(opcoes.preferenciasLinha);
  rchkObsPedido->setChecked(opcoes.obsPedido);
}

void TppRomaneioCarregamento::ppHeaderBand1BeforePrint() { ppLabel16->setText(opcoes.empresa); }

// Without an invoice the observations take the place of the three export lines.
void TppRomaneioCarregamento::ppGroupHeaderBand1BeforePrint() {
  const bool temInvoice = !Q_Relatorio.fieldByName(QStringLiteral("numero_invoice")).isNull();
  mostra({ppLabel18, ppLabel20, ppLabel26, ppDBText24, ppDBText25, ppDBText26}, temInvoice);
  ppLabel7->setTopMm(report::pixelsToMm(temInvoice ? kTopoObservacaoComInvoicePx : kTopoObservacaoSemInvoicePx));
  ppRegion2->setTopMm(report::pixelsToMm(temInvoice ? kTopoObservacaoComInvoicePx : kTopoRegiaoSemInvoicePx));
}

void TppRomaneioCarregamento::ppGroupHeaderBand8BeforePrint() {
  ppLblNota->setVisible(Q_Relatorio.fieldByName(QStringLiteral("MAIOR_NOTA")).asFloat() > 0);
  if (opcoes.obsPedido) aplicaObservacaoPedido();
}

void TppRomaneioCarregamento::ppDBText11Print() {
  if (opcoes.obsPedido) aplicaObservacaoPedido();
}

// The "Obs:" line only for an order whose observation has something to print.
void TppRomaneioCarregamento::aplicaObservacaoPedido() {
  const bool temObservacao =
      !semBrancosNasPontas(Q_Relatorio.fieldByName(QStringLiteral("OBS_PEDIDO")).asString()).isEmpty();
  mostra({pplblPedidoOBS, ppOBSPedido}, temObservacao);
}

// The load's slaughter lots, read once per load: the query stays open while the
// footer of the same load is laid out again.
void TppRomaneioCarregamento::ppGroupFooterBand2BeforePrint() {
  const db::Variant pais = ValorConfiguracao(QStringLiteral("codigo_pais_empresa"));
  const bool lotesDeAbate = !pais.isEmptyOrNull() && pais.toDouble() == kPaisComLotesDeAbate;
  SRResumoAbate->setVisible(lotesDeAbate);
  if (!lotesDeAbate) return;
  const double romaneio = Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  db::Param& parametro = Q_ResumoAbate.paramByName(QStringLiteral("seq_romaneio"));
  if (Q_ResumoAbate.active() && parametro.value().toDouble() == romaneio) return;
  Q_ResumoAbate.close();
  parametro.setAsFloat(romaneio);
  Q_ResumoAbate.open();
}

// The summary of the packaging type: by production date when FIFO lines exist and the
// run's first load has no lot rows, else by shipping place.
void TppRomaneioCarregamento::ppGroupFooterBand7BeforePrint() {
  const bool validade = Q_Relatorio.fieldByName(QStringLiteral("HABILITA_PEPS")).asFloat() == 2;
  mostra({ppLblDataValidade, ppDBTextDataValidade}, validade);
  mostra({ppLblDataProducao, ppDBTextDataProducao}, !validade);

  const double romaneio = Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  const bool porDataProducao = habilitaPEPS >= 1 && pedidoExpedido == 0;
  db::Query& resumo = porDataProducao ? Q_ResumoDataProducao : Q_ResumoLocalEmbarque;
  resumo.close();
  resumo.paramByName(QStringLiteral("LOCAL_EMBARQUE"))
      .setAsFloat(Q_Relatorio.fieldByName(QStringLiteral("LOCAL_EMBARQUE")).asFloat());
  resumo.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  resumo.paramByName(QStringLiteral("TIPO_EMBALAGEM"))
      .setAsString(Q_Relatorio.fieldByName(QStringLiteral("TIPO_EMBALAGEM")).asString());
  resumo.paramByName(QStringLiteral("ORDENAR_CODIGO")).setAsFloat(opcoes.ordenarResumo ? 1 : 0);
  resumo.open();
  ppSRResumoRomaneioExpedido->setVisible(!porDataProducao);
  ppSRResumoRomaneio->setVisible(porDataProducao);
}

void TppRomaneioCarregamento::ppSummaryBand1BeforePrint() {
  const bool temInvoice = !Q_Relatorio.fieldByName(QStringLiteral("numero_invoice")).isNull();
  for (report::Element* e : linhasInvoiceResumos) e->setVisible(temInvoice);
  const double topo = report::pixelsToMm(temInvoice ? kTopoMemoResumoComInvoicePx : kTopoMemoResumoSemInvoicePx);
  ppDBMemo1->setTopMm(topo);
  ppDBMemo2->setTopMm(topo);
}

}  // namespace norda::module
