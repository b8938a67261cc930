// The two product summaries of a packaging type: by shipping place
// (ppSRResumoRomaneioExpedido over Q_ResumoLocalEmbarque) and by production date
// (ppSRResumoRomaneio over Q_ResumoDataProducao, one line per production date of each
// product). Both end with the load's export documents and its observations.
#include "module/manifest/instrucoes.h"
#include "module/manifest/romaneiocarregamento.h"
#include "module/manifest/romaneioelementos.h"
#include "module/text/mascaras.h"

namespace norda::module {

using namespace elementos;
using report::Align;
using report::RectMm;

namespace {

void titulo(report::Report& resumo, double esquerdaMm, double larguraReguaMm) {
  resumo.title().setHeightMm(8.7);
  // The title band is 8.7 mm high, so the 4.0 mm label top and the rule at 8.5 mm both fit inside
  // it. Each caller gives its own label left and rule width: 120.9 mm with the full page width, or
  // 121.2 mm with 197.3 mm.
  rotulo(resumo.title(), esquerdaMm, 4.0, 76.0, QStringLiteral("Resumo por Produto - Tipo Embalagem"),
         fonte("Tahoma", 11, true));
  regua(resumo.title(), 0.0, 8.5, larguraReguaMm);
}

}  // namespace

// The summary band's invoice, sales order and container (of the main report's row)
// and the region with the observations memo over the summary's own rows.
report::DataField& TppRomaneioCarregamento::documentosEObservacao(report::Band& b, report::DataPipeline& resumo,
                                                                  const report::FontSpec& fonteRotulos,
                                                                  double topoRegiaoMm, double esquerdaMemoMm,
                                                                  report::Region*& regiao) {
  // The invoice, sales order and container fields read the main report's pipeline (Relatorio), so
  // they show the current load row of the report that owns this summary. Only the memo reads the
  // summary's own rows.
  const report::FontSpec normal = arial(9);
  const struct {
    double esquerdaRotulo, larguraRotulo;
    const char* texto;
    double esquerdaCampo, larguraCampo;
    const char* campo;
  } linhas[] = {{3.6, 12.0, "Invoice:", 16.9, 31.5, "NUMERO_INVOICE"},
                {73.8, 21.7, "Ordem Venda:", 96.8, 29.9, "ID_ORDEM_VENDA"},
                {147.4, 15.9, "Container:", 164.6, 29.4, "NUMERO_CONTAINER"}};
  // Each pair is a right-aligned label that ends just before its field on the 5.6 mm line. For
  // example, 3.6 + 12.0 = 15.6 mm, and the invoice field starts at 16.9 mm.
  for (const auto& l : linhas) {
    // Every call appends six pointers, a label and a field per document, to linhasInvoiceResumos.
    // Building both summaries therefore leaves twelve entries, six from each band.
    linhasInvoiceResumos.push_back(
        &rotulo(b, l.esquerdaRotulo, 5.6, l.larguraRotulo, QString::fromUtf8(l.texto), fonteRotulos, Align::Right));
    linhasInvoiceResumos.push_back(
        &campo(b, l.esquerdaCampo, 5.6, l.larguraCampo, Relatorio, QString::fromLatin1(l.campo), normal));
  }
  // The region spans the page width but is only 1.0 mm high at topoRegiaoMm. The memo inside it is
  // placed at 10.6 mm, below the region's nominal top, for example 9.5 mm or 9.3 mm from the
  // callers.
  regiao = &b.add<report::Region>(RectMm{0.0, topoRegiaoMm, kLarguraPaginaMm, 1.0});
  // The memo is returned by reference so the caller can keep it as a member. The region goes back
  // through the regiao out-parameter, which is overwritten on every call.
  auto& memo = campo(*regiao, esquerdaMemoMm, 10.6, 191.6, resumo, QStringLiteral("OBSERVACAO"), normal);
  memo.setWrap(report::Wrap::Words);
  return memo;
}

void TppRomaneioCarregamento::montaResumoLocalEmbarque(report::Report& resumo) {
  // The SQL is set from the named instruction before the pipeline is attached. The query text
  // therefore comes from Instrucao, not from this layout code.
  Q_ResumoLocalEmbarque.setSql(Instrucao(QStringLiteral("place_summary")));
  resumo.setPipeline(&ResumoLocalEmbarque);
  report::DataPipeline& dados = ResumoLocalEmbarque;
  titulo(resumo, 120.9, kLarguraPaginaMm);
  const report::FontSpec a10 = arial(10), a9 = arial(9), a9b = arial(9, true), t9b = fonte("Tahoma", 9, true);

  // Rows are grouped on TIPO_RESUMO. A group header with the column titles prints each time the
  // value changes, and the group footer closes each type.
  report::Group& ppGroup3 = resumo.addGroup(QStringLiteral("TIPO_RESUMO"));
  report::Band& cabecalho = ppGroup3.header();
  cabecalho.setHeightMm(14.0);
  campo(cabecalho, 2.4, 4.5, 17.2, dados, QStringLiteral("TIPO_RESUMO"), arial(10, true));
  regua(cabecalho, 0.0, 8.7, kLarguraPaginaMm, 0.125);
  rotulo(cabecalho, 6.9, 9.3, 11.6, QStringLiteral("Produto"), a10, Align::Right);
  rotulo(cabecalho, 19.8, 9.3, 15.3, QStringLiteral("Descrição"), a10);
  rotulo(cabecalho, 134.9, 9.3, 24.9, QStringLiteral("Total (Unidades)"), a10, Align::Right);
  rotulo(cabecalho, 177.0, 9.3, 20.4, QStringLiteral("Total (Quilos)"), a10, Align::Right);
  regua(cabecalho, 0.0, 13.8, kLarguraPaginaMm);

  report::Band& detalhe = resumo.detail();
  detalhe.setHeightMm(4.8);
  campo(detalhe, 0.0, 0.0, 18.5, dados, QStringLiteral("CODIGO_PRODUTO"), a9, Align::Right);
  campo(detalhe, 19.8, 0.0, 106.9, dados, QStringLiteral("DESCRICAO_PRODUTO"), a9);
  campo(detalhe, 128.3, 0.0, 31.5, dados, QStringLiteral("QUANTIDADE"), a9, Align::Right)
      .setDisplayFormat(kMascaraQuantidade);
  campo(detalhe, 161.1, 0.0, 36.2, dados, QStringLiteral("PESO"), a9, Align::Right).setDisplayFormat(kMascaraPeso);

  report::Band& rodape = ppGroup3.footer();
  rodape.setHeightMm(4.2);
  regua(rodape, 128.1, 0.0, 31.8);
  regua(rodape, 160.6, 0.0, 36.8);
  rotulo(rodape, 117.2, 0.5, 8.7, QStringLiteral("Total:"), a9b, Align::Right);
  // The group footer shows QUANTIDADE_ACUMULADA and PESO_ACUMULADO as plain fields read from the
  // query. It does not sum QUANTIDADE and PESO here, so the footer prints whatever the query
  // accumulated on the row that closes the group.
  campo(rodape, 128.3, 0.5, 31.5, dados, QStringLiteral("QUANTIDADE_ACUMULADA"), a9, Align::Right)
      .setDisplayFormat(kMascaraQuantidade);
  campo(rodape, 160.9, 0.5, 36.5, dados, QStringLiteral("PESO_ACUMULADO"), a9, Align::Right)
      .setDisplayFormat(kMascaraPeso);

  report::Band& ppSummaryBand1 = resumo.summary();
  ppSummaryBand1.setHeightMm(10.5);
  regua(ppSummaryBand1, 0.0, 0.0, kLarguraPaginaMm);
  rotulo(ppSummaryBand1, 2.9, 0.5, 38.1, QStringLiteral("Total - Tipo Embalagem:"), t9b);
  // Unlike the group footer, the summary band sums QUANTIDADE and PESO with soma. No group is
  // passed, so the totals cover all rows of the summary.
  soma(ppSummaryBand1, 119.3, 0.5, 40.5, dados, QStringLiteral("QUANTIDADE"), t9b, kMascaraQuantidade);
  soma(ppSummaryBand1, 160.9, 0.5, 36.5, dados, QStringLiteral("PESO"), t9b, kMascaraPeso);
  // The summary band is 10.5 mm high. Its totals sit at 0.5 mm, the document line at 5.6 mm, and
  // the observations region at 9.5 mm with the memo at left 2.9 mm.
  ppDBMemo1 = &documentosEObservacao(ppSummaryBand1, dados, a9b, 9.5, 2.9, ppObservacaoResumoLocal);
  ppSummaryBand1.beforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

void TppRomaneioCarregamento::montaResumoDataProducao(report::Report& resumo) {
  Q_ResumoDataProducao.setSql(Instrucao(QStringLiteral("production_date_summary")));
  resumo.setPipeline(&ppBDEResumoDataProducao);
  report::DataPipeline& dados = ppBDEResumoDataProducao;
  titulo(resumo, 121.2, 197.3);
  const report::FontSpec a10 = arial(10), a10b = arial(10, true), a9 = arial(9), a9b = arial(9, true),
                         t9b = fonte("Tahoma", 9, true);

  // Groups nest in the order they are added: conservation type outermost, then summary type, then
  // product. Each detail row is one production date of one product. Keep-together applies only to
  // the outermost group.
  report::Group& ppGroup6 = resumo.addGroup(QStringLiteral("DESCRICAO_TIPO_CONSERVACAO"));
  ppGroup6.setKeepTogether(true);
  report::Group& ppGroup4 = resumo.addGroup(QStringLiteral("TIPO_RESUMO"));
  report::Group& ppGroup5 = resumo.addGroup(QStringLiteral("CODIGO_PRODUTO"));

  report::Band& conservacao = ppGroup6.header();
  conservacao.setHeightMm(6.1);
  rotulo(conservacao, 0.0, 1.9, 31.8, QStringLiteral("Tipo Conservação:"), a10b, Align::Right);
  campo(conservacao, 33.3, 1.9, 65.6, dados, QStringLiteral("DESCRICAO_TIPO_CONSERVACAO"), a10b);

  report::Band& tipo = ppGroup4.header();
  tipo.setHeightMm(9.3);
  campo(tipo, 2.1, 0.8, 17.2, dados, QStringLiteral("TIPO_RESUMO"), a10b);
  regua(tipo, 0.0, 5.0, 197.3, 0.125);
  rotulo(tipo, 3.4, 5.0, 11.6, QStringLiteral("Produto"), a10, Align::Right);
  rotulo(tipo, 16.7, 5.0, 15.3, QStringLiteral("Descrição"), a10);
  rotulo(tipo, 123.3, 5.0, 25.9, QStringLiteral("Quantidade (Un)"), a10, Align::Right);
  ppLblDataProducao = &rotulo(tipo, 153.7, 5.0, 23.3, QStringLiteral("Data Produção"), a10, Align::Right);
  ppLblDataValidade = &rotulo(tipo, 155.0, 5.0, 22.0, QStringLiteral("Data Validade"), a10, Align::Right);
  rotulo(tipo, 182.0, 5.0, 15.3, QStringLiteral("Total (Kg)"), a10, Align::Right);
  regua(tipo, 0.0, 9.0, 197.4, 0.125);

  report::Band& detalhe = resumo.detail();
  detalhe.setHeightMm(3.7);
  campo(detalhe, 0.0, 0.0, 15.1, dados, QStringLiteral("CODIGO_PRODUTO"), a9, Align::Right);
  campo(detalhe, 16.7, 0.0, 105.8, dados, QStringLiteral("DESCRICAO_PRODUTO"), a9);
  campo(detalhe, 130.2, 0.0, 19.1, dados, QStringLiteral("TOTAL_CAIXAS"), a9, Align::Right)
      .setDisplayFormat(kMascaraQuantidade);
  ppDBTextDataProducao = &campo(detalhe, 155.0, 0.0, 22.0, dados, QStringLiteral("DATA_PRODUCAO"), a9, Align::Right);
  ppDBTextDataProducao->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
  ppDBTextDataValidade = &campo(detalhe, 154.8, 0.0, 22.0, dados, QStringLiteral("DATA_VALIDADE"), a9, Align::Right);
  ppDBTextDataValidade->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
  campo(detalhe, 178.3, 0.0, 19.1, dados, QStringLiteral("PESO_DATA_PRODUCAO"), a9, Align::Right)
      .setDisplayFormat(kMascaraPeso);

  report::Band& produto = ppGroup5.footer();
  produto.setHeightMm(5.6);
  regua(produto, 107.4, 0.0, 90.0);
  rotulo(produto, 107.4, 0.5, 8.7, QStringLiteral("Total:"), a9b, Align::Right);
  // Passing ppGroup5 scopes these sums to one product. With rows of 10 and 15 boxes on two
  // production dates of the same product, the footer shows 25 and then starts again for the next
  // product.
  soma(produto, 130.2, 0.5, 19.1, dados, QStringLiteral("TOTAL_CAIXAS"), a9b, kMascaraQuantidade, &ppGroup5);
  soma(produto, 178.3, 0.5, 19.1, dados, QStringLiteral("PESO_DATA_PRODUCAO"), a9b, kMascaraPeso, &ppGroup5);

  report::Band& geral = ppGroup4.footer();
  geral.setHeightMm(7.9);
  regua(geral, 107.4, 1.1, 90.0);
  rotulo(geral, 107.4, 1.6, 17.7, QStringLiteral("Total Geral:"), a9b, Align::Right);
  // These sums use ppGroup4, so the Total Geral line covers every product of one summary type. It
  // is not a grand total across all types; the summary band gives that.
  soma(geral, 130.2, 1.6, 19.1, dados, QStringLiteral("TOTAL_CAIXAS"), a9b, kMascaraQuantidade, &ppGroup4);
  soma(geral, 178.3, 1.6, 19.1, dados, QStringLiteral("PESO_DATA_PRODUCAO"), a9b, kMascaraPeso, &ppGroup4);
  regua(geral, 0.0, 7.7, 197.3);

  report::Band& ppSummaryBand2 = resumo.summary();
  ppSummaryBand2.setHeightMm(10.3);
  rotulo(ppSummaryBand2, 2.1, 0.0, 38.1, QStringLiteral("Total - Tipo Embalagem:"), t9b);
  soma(ppSummaryBand2, 124.4, 0.0, 24.9, dados, QStringLiteral("TOTAL_CAIXAS"), t9b, kMascaraQuantidade);
  soma(ppSummaryBand2, 174.9, 0.0, 22.5, dados, QStringLiteral("PESO_DATA_PRODUCAO"), t9b, kMascaraPeso);
  ppDBMemo2 = &documentosEObservacao(ppSummaryBand2, dados, a9, 9.3, 2.6, ppObservacaoResumoData);
  // The summary band of this report runs ppSummaryBand1BeforePrint, the same handler as the place
  // summary's band.
  ppSummaryBand2.beforePrint = [this] { ppSummaryBand1BeforePrint(); };
}

}  // namespace norda::module
