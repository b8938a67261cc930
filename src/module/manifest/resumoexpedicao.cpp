/*
 * Lays out and feeds the expedition summary over a comma list of loads. It has a title with the
 * load list, a one-row master whose detail band reopens the product queries, box and piece product
 * sub-details with totals and a grand-total child band, then box and piece product-line sections
 * with their own grand total. AbreComFiltro splices the load filter into each of the four queries.
 * The caller must open the queries and call the Posiciona methods before running the report,
 * because each grand total hangs under the footer that ends its sections and sums the queries'
 * accumulated columns.
 */
#include "module/manifest/resumoexpedicao.h"

#include <initializer_list>

#include "module/data/dbroutines.h"
#include "module/manifest/instrucoes.h"
#include "module/text/mascaras.h"
#include "platform/report/displayformat.h"
#include "platform/report/geometry.h"
#include "platform/report/subreport.h"

namespace norda::module {
namespace {

using report::Align;
using report::Band;
using report::DataField;
using report::DataPipeline;
using report::FontSpec;
using report::Label;
using report::pixelsToMm;
using report::RectMm;
using report::Rule;

// Default width of full-page rules.
constexpr double kLarguraPaginaMm = 190;
constexpr double kAlturaTextoMm = 3.7;  // an 8 pt line
constexpr double kAlturaTitulo10Mm = 4.5;
// Box-section title band height in pixels, with rows and without; pixelsToMm converts both.
constexpr double kCabecalhoCaixaPx = 79;
constexpr double kCabecalhoCaixaVazioPx = 5;
const QString kMarcaFiltro = QStringLiteral("/*FILTRO*/");

// Only size and weight are set; the family stays at FontSpec's default.
FontSpec arial(double sizePt, bool bold = false) { return {.sizePt = sizePt, .bold = bold}; }

Label& rotulo(Band& band, RectMm rect, const QString& texto, FontSpec font = arial(8), Align align = Align::Left) {
  Label& label = band.add<Label>(rect, texto);
  label.setFont(font).setAlign(align);
  return label;
}

// A data field one 8 pt line high at `topMm`, with `mascara` as its display format.
DataField& campo(Band& band, DataPipeline& dados, const QString& nome, double leftMm, double widthMm, Align align,
                 const QString& mascara = QString(), double topMm = 0) {
  DataField& field = band.add<DataField>(RectMm{leftMm, topMm, widthMm, kAlturaTextoMm}, dados, nome);
  field.setFont(arial(8)).setAlign(align).setDisplayFormat(mascara);
  return field;
}

// A zero-height rule, by default across the whole page from the left edge.
void regua(Band& band, double topMm, double leftMm = 0, double widthMm = kLarguraPaginaMm) {
  band.add<Rule>(RectMm{leftMm, topMm, widthMm, 0});
}

struct Coluna {
  double leftMm;
  double widthMm;
};
// The four number columns of the product sections: units, weight, restricted units,
// restricted weight.
constexpr Coluna kUnidades{79.4, 20.6};
constexpr Coluna kPeso{112.2, 20.6};
constexpr Coluna kUnidadesRestricao{135.7, 20.6};
constexpr Coluna kPesoRestricao{168.8, 20.6};

// The titles of a product section ("Caixa" or "Peça"), 79 pixels high, with the
// elements the box section hides when it has no rows.
struct TitulosProduto {
  Label* secao;
  Label* produto;
  Label* unidades;
  Label* descricao;
  Label* peso;
  Rule* regua;
};

// The returned pointers let the caller hide the titles later.
TitulosProduto titulosProduto(Band& band, const QString& secao) {
  band.setHeightMm(pixelsToMm(kCabecalhoCaixaPx));
  TitulosProduto t{};
  // The section title is returned but never hidden, and the TOTAL headings and the
  // restricted-column titles are not returned at all.
  t.secao = &rotulo(band, {2.4, 3.2, 40, kAlturaTitulo10Mm}, secao, arial(10, true));
  t.regua = &band.add<Rule>(RectMm{0, 7.9, kLarguraPaginaMm, 0});
  rotulo(band, {79.1, 11.1, 53.7, kAlturaTextoMm}, QStringLiteral("TOTAL"), arial(8), Align::Center);
  rotulo(band, {135.7, 11.1, 53.7, kAlturaTextoMm}, QStringLiteral("TOTAL RESTRIÇÕES"), arial(8), Align::Center);
  t.produto = &rotulo(band, {2.4, 15.9, 11, kAlturaTextoMm}, QStringLiteral("Produto"));
  t.descricao = &rotulo(band, {13.5, 15.9, 40, kAlturaTextoMm}, QStringLiteral("Descrição"));
  t.unidades = &rotulo(band, {79.1, 15.9, 20.6, kAlturaTextoMm}, QStringLiteral("Unidades"), arial(8), Align::Right);
  t.peso = &rotulo(band, {112.2, 15.9, 20.6, kAlturaTextoMm}, QStringLiteral("Peso"), arial(8), Align::Right);
  rotulo(band, {135.7, 15.9, 20.6, kAlturaTextoMm}, QStringLiteral("Unidades"), arial(8), Align::Right);
  rotulo(band, {168.8, 15.9, 20.6, kAlturaTextoMm}, QStringLiteral("Peso"), arial(8), Align::Right);
  regua(band, 20.1);
  return t;
}

void linhaProduto(Band& band, DataPipeline& dados) {
  // One text line plus a 0.3 mm gap: 3.7 + 0.3 = 4.0 mm per row.
  band.setHeightMm(kAlturaTextoMm + 0.3);
  campo(band, dados, QStringLiteral("CODIGO_PRODUTO"), 0.5, 11.9, Align::Right);
  campo(band, dados, QStringLiteral("DESCRICAO_PRODUTO"), 13.5, 65.6, Align::Left);
  campo(band, dados, QStringLiteral("QUANTIDADE"), kUnidades.leftMm, kUnidades.widthMm, Align::Right,
        kMascaraQuantidade);
  campo(band, dados, QStringLiteral("PESO"), kPeso.leftMm, kPeso.widthMm, Align::Right, kMascaraPeso);
  campo(band, dados, QStringLiteral("QTDE_UNIDADE_RESTRICAO"), kUnidadesRestricao.leftMm, kUnidadesRestricao.widthMm,
        Align::Right, kMascaraQuantidade);
  campo(band, dados, QStringLiteral("QTDE_QUILOS_RESTRICAO"), kPesoRestricao.leftMm, kPesoRestricao.widthMm,
        Align::Right, kMascaraPeso);
}

// A section footer: the label, then each number under a short rule.
constexpr double kTopoTotalMm = 1.0;

// The band is 1.0 + 3.7 + 0.5 = 5.2 mm high, so the 0.3 mm rules sit above the numbers.
void totalSecao(Band& band, const QString& texto, double labelLeftMm, double labelWidthMm) {
  band.setHeightMm(kTopoTotalMm + kAlturaTextoMm + 0.5);
  rotulo(band, {labelLeftMm, kTopoTotalMm, labelWidthMm, kAlturaTextoMm}, texto, arial(8, true), Align::Right);
}

// Each total gets its own short rule, as wide as its column.
void totalColuna(Band& band, DataPipeline& dados, const QString& nome, Coluna coluna, const QString& mascara) {
  regua(band, 0.3, coluna.leftMm, coluna.widthMm);
  campo(band, dados, nome, coluna.leftMm, coluna.widthMm, Align::Right, mascara, kTopoTotalMm);
}

// The footer shows the accumulated fields at the query's current row when it prints.
void totalProdutos(Band& band, DataPipeline& dados, const QString& texto) {
  totalSecao(band, texto, 51.1, 18.5);
  totalColuna(band, dados, QStringLiteral("QUANTIDADE_ACUMULADA"), kUnidades, kMascaraQuantidade);
  totalColuna(band, dados, QStringLiteral("PESO_ACUMULADO"), kPeso, kMascaraPeso);
  totalColuna(band, dados, QStringLiteral("QTDE_UNIDADE_RESTRICAO_ACUMUL"), kUnidadesRestricao, kMascaraQuantidade);
  totalColuna(band, dados, QStringLiteral("QTDE_QUILOS_RESTRICAO_ACUMUL"), kPesoRestricao, kMascaraPeso);
}

// The titles of a product-line section from `topoMm` on: "Caixa"/"Peça", a rule, the
// three column titles and a rule.
void titulosLinha(Band& band, double topoMm, const QString& secao) {
  // Offsets from topoMm: rule at +4.8, column titles at +6.1, closing rule at +10.3. For example,
  // a top of 11.1 puts the closing rule at 21.4 mm.
  rotulo(band, {2.4, topoMm, 40, kAlturaTitulo10Mm}, secao, arial(10, true));
  regua(band, topoMm + 4.8);
  rotulo(band, {0.5, topoMm + 6.1, 40, kAlturaTextoMm}, QStringLiteral("Linha Produto"));
  rotulo(band, {125.7, topoMm + 6.1, 30, kAlturaTextoMm}, QStringLiteral("Total (Unidades)"));
  rotulo(band, {162.7, topoMm + 6.1, 27, kAlturaTextoMm}, QStringLiteral("Total (Quilos)"));
  regua(band, topoMm + 10.3);
}

void linhaProdutoLinha(Band& band, DataPipeline& dados) {
  band.setHeightMm(kAlturaTextoMm + 0.3);
  campo(band, dados, QStringLiteral("CODIGO_LINHA"), 0.5, 11.9, Align::Right);
  campo(band, dados, QStringLiteral("DESCRICAO_LINHA"), 13.5, 101.1, Align::Left);
  campo(band, dados, QStringLiteral("QUANTIDADE"), 126.2, 20.6, Align::Right, kMascaraQuantidade);
  campo(band, dados, QStringLiteral("PESO"), 159.3, 20.6, Align::Right, kMascaraPeso);
}

// The label and weight positions differ slightly between the box and piece line footers, so both
// are passed in.
void totalLinhas(Band& band, DataPipeline& dados, const QString& texto, double labelLeftMm, double pesoLeftMm) {
  totalSecao(band, texto, labelLeftMm, 18.5);
  totalColuna(band, dados, QStringLiteral("QUANTIDADE_ACUMULADA"), {126.5, 20.4}, kMascaraQuantidade);
  totalColuna(band, dados, QStringLiteral("PESO_ACUMULADO"), {pesoLeftMm, 20.4}, kMascaraPeso);
}

// A grand-total band: a rule across the page and "Total:", 46 pixels high.
void totalGeral(Band& band) {
  // Rule at 5.8 mm with "Total:" below it at 7.1 mm.
  band.setHeightMm(pixelsToMm(46));
  regua(band, 5.8);
  rotulo(band, {1.6, 7.1, 20, kAlturaTextoMm}, QStringLiteral("Total:"), arial(8, true));
}

// Starts empty; the BeforePrint handlers fill it with the formatted sums.
Label* totalGeralValor(Band& band, double leftMm, double widthMm) {
  return &rotulo(band, {leftMm, 7.1, widthMm, kAlturaTextoMm}, QString(), arial(8, true), Align::Right);
}

// A summed column of an open query; a query without rows contributes 0.
double acumulado(db::Query& query, const QString& campo) {
  // Reads the column at the current row. Closed or empty queries give 0, so unopened line queries
  // add nothing.
  return query.active() && !query.isEmpty() ? query.fieldByName(campo).asFloat() : 0;
}

double acumulados(db::Query& a, db::Query& b, const QString& campo) {
  return acumulado(a, campo) + acumulado(b, campo);
}

}  // namespace

// Only sets the statements and builds the bands; no query is opened here.
TF_Relatorio_Resumo_Expedicao::TF_Relatorio_Resumo_Expedicao(QString clausulaIn) : clausula_in(std::move(clausulaIn)) {
  Q_ProdutoCaixa.setSql(Instrucao(QStringLiteral("summary_products_boxes")));
  Q_ProdutoPeca.setSql(Instrucao(QStringLiteral("summary_products_pieces")));
  Q_LinhaCaixa.setSql(Instrucao(QStringLiteral("summary_lines_boxes")));
  Q_LinhaPeca.setSql(Instrucao(QStringLiteral("summary_lines_pieces")));
  QRLabel1.setText(QStringLiteral("Resumo por Produto"));
  // produtoCaixa is the master, so QRBand6 prints once per Q_ProdutoCaixa row until
  // QRBand6AfterPrint rewinds it.
  setPipeline(&produtoCaixa);

  QRBand8 = &title();
  QRBand8->setHeightMm(pixelsToMm(20));
  QRLabel3 = &rotulo(*QRBand8, {2.4, 0.5, 23, kAlturaTitulo10Mm}, QStringLiteral("Romaneio (s)"), arial(10, true));
  QRMemo1 = &rotulo(*QRBand8, {25.9, 0.8, 154.5, kAlturaTextoMm}, QString());
  QRMemo1->setWrap(report::Wrap::Words);
  // Filled from clausula_in when the title band first prints.
  QRBand8->beforePrint = [this] { QRBand8BeforePrint(); };

  QRBand6 = &detail();
  QRBand6->setHeightMm(pixelsToMm(3));
  // Three pixels high, so the master's own row takes almost no room.
  QRBand6->afterPrint = [this] { QRBand6AfterPrint(); };

  // The box product section; its titles are kept so QRBand6AfterPrint can hide them.
  QRSubDetail2 = &addSubDetail(produtoCaixa);
  GroupHeaderBand1 = &QRSubDetail2->header();
  const TitulosProduto caixa = titulosProduto(*GroupHeaderBand1, QStringLiteral("Caixa"));
  QRLabel29 = caixa.secao;
  QRLabel13 = caixa.produto;
  QRLabel14 = caixa.unidades;
  QRLabel16 = caixa.descricao;
  QRLabel30 = caixa.peso;
  QRShape6 = caixa.regua;
  linhaProduto(QRSubDetail2->detail(), produtoCaixa);
  QRBand1 = &QRSubDetail2->footer();
  totalProdutos(*QRBand1, produtoCaixa, QStringLiteral("Total Caixas:"));

  QRSubDetail3 = &addSubDetail(produtoPeca);
  QRBand5 = &QRSubDetail3->header();
  // The piece titles are not kept, so they are never hidden.
  titulosProduto(*QRBand5, QStringLiteral("Peça"));
  linhaProduto(QRSubDetail3->detail(), produtoPeca);
  QRBand3 = &QRSubDetail3->footer();
  totalProdutos(*QRBand3, produtoPeca, QStringLiteral("Total Peças:"));

  // Its parent footer is chosen later by PosicionaTotaisProduto.
  QRChildBand2 = &addChildBand(0);
  totalGeral(*QRChildBand2);
  QR_QuantidadeGeral = totalGeralValor(*QRChildBand2, 76.5, 23.3);
  QR_PesoGeral = totalGeralValor(*QRChildBand2, 109.0, 23.8);
  QR_QuantidadeGeralRestricao = totalGeralValor(*QRChildBand2, 136.0, 20.4);
  QR_PesoGeralRestricao = totalGeralValor(*QRChildBand2, 168.8, 20.6);
  QRChildBand2->beforePrint = [this] { QRChildBand2BeforePrint(); };

  QRSubDetail1 = &addSubDetail(linhaCaixa);
  GroupHeaderBand2 = &QRSubDetail1->header();
  GroupHeaderBand2->setHeightMm(pixelsToMm(85));
  // The heading ends at the page's right edge: its width is 190 - 123.6 = 66.4 mm.
  rotulo(*GroupHeaderBand2, {123.6, 5.0, kLarguraPaginaMm - 123.6, 6}, QStringLiteral("Resumo por Linha de Produto"),
         {.family = QStringLiteral("Tahoma"), .sizePt = 14}, Align::Right);
  // Starts at 11.1 mm, below the heading, within the 85-pixel band.
  titulosLinha(*GroupHeaderBand2, 11.1, QStringLiteral("Caixa"));
  linhaProdutoLinha(QRSubDetail1->detail(), linhaCaixa);
  QRBand10 = &QRSubDetail1->footer();
  totalLinhas(*QRBand10, linhaCaixa, QStringLiteral("Total Caixas:"), 91.3, 159.5);

  QRSubDetail4 = &addSubDetail(linhaPeca);
  GroupHeaderBand3 = &QRSubDetail4->header();
  GroupHeaderBand3->setHeightMm(pixelsToMm(55));
  titulosLinha(*GroupHeaderBand3, 2.9, QStringLiteral("Peça"));
  linhaProdutoLinha(QRSubDetail4->detail(), linhaPeca);
  QRBand9 = &QRSubDetail4->footer();
  totalLinhas(*QRBand9, linhaPeca, QStringLiteral("Total Peças:"), 92.1, 159.3);

  QRChildBand1 = &addChildBand(0);
  totalGeral(*QRChildBand1);
  QR_QuantidadeGeral2 = totalGeralValor(*QRChildBand1, 123.6, 23.3);
  QR_PesoGeral2 = totalGeralValor(*QRChildBand1, 155.8, 23.8);
  QRChildBand1->beforePrint = [this] { QRChildBand1BeforePrint(); };
}

void TF_Relatorio_Resumo_Expedicao::AbreComFiltro(db::Query& query) {
  // Closed first, so the rewritten statement takes effect on open.
  query.close();
  // The filter starts with AND, so the statement must already have a WHERE clause before the
  // marker.
  SubstituiSQL(query, kMarcaFiltro, QStringLiteral("AND P.SEQUENCIAL_ROMANEIO IN (") + clausula_in + QLatin1Char(')'));
  query.open();
}

void TF_Relatorio_Resumo_Expedicao::PosicionaTotaisProduto() {
  // With no piece rows, the totals follow the box footer QRBand1, otherwise the piece footer
  // QRBand3. Call this after both queries are open, since emptiness is read right now.
  QRChildBand2->setParentBand(Q_ProdutoPeca.isEmpty() ? QRBand1 : QRBand3);
}

void TF_Relatorio_Resumo_Expedicao::PosicionaTotaisLinha() {
  // The same choice for the line sections, between QRBand10 and QRBand9.
  QRChildBand1->setParentBand(Q_LinhaPeca.isEmpty() ? QRBand10 : QRBand9);
}

// The memo is filled once per report form.
void TF_Relatorio_Resumo_Expedicao::QRBand8BeforePrint() {
  if (!QRMemo1->text().isEmpty()) return;
  // "57,49" is shown as "57, 49", so the word-wrapping memo can break between loads.
  QRMemo1->setText(SubstituiTexto(clausula_in, QStringLiteral(","), QStringLiteral(", ")));
}

// The master query's only detail band has printed: the product queries are reopened
// (their filter is already in place, so the statements stay as the run set them),
// which rewinds Q_ProdutoCaixa; the box section then reads it to its end, ending the
// master too, so each section prints once.
void TF_Relatorio_Resumo_Expedicao::QRBand6AfterPrint() {
  AbreComFiltro(Q_ProdutoCaixa);
  AbreComFiltro(Q_ProdutoPeca);
  const bool temCaixas = !Q_ProdutoCaixa.isEmpty();
  for (report::Element* titulo :
       std::initializer_list<report::Element*>{QRLabel13, QRLabel14, QRLabel16, QRLabel30, QRShape6})
    titulo->setVisible(temCaixas);
  // 79 pixels with box rows, 5 without, so an empty box section takes almost no height.
  GroupHeaderBand1->setHeightMm(pixelsToMm(temCaixas ? kCabecalhoCaixaPx : kCabecalhoCaixaVazioPx));
}

void TF_Relatorio_Resumo_Expedicao::QRChildBand2BeforePrint() {
  // Each value adds the box and piece queries' accumulated column at their current rows. For
  // example, 120 box units and 30 piece units show 150.
  QR_QuantidadeGeral->setText(report::formatNumber(
      kMascaraQuantidade, acumulados(Q_ProdutoCaixa, Q_ProdutoPeca, QStringLiteral("Quantidade_Acumulada"))));
  QR_PesoGeral->setText(
      report::formatNumber(kMascaraPeso, acumulados(Q_ProdutoCaixa, Q_ProdutoPeca, QStringLiteral("Peso_Acumulado"))));
  QR_QuantidadeGeralRestricao->setText(report::formatNumber(
      kMascaraQuantidade, acumulados(Q_ProdutoCaixa, Q_ProdutoPeca, QStringLiteral("QTDE_UNIDADE_RESTRICAO_ACUMUL"))));
  QR_PesoGeralRestricao->setText(report::formatNumber(
      kMascaraPeso, acumulados(Q_ProdutoCaixa, Q_ProdutoPeca, QStringLiteral("QTDE_QUILOS_RESTRICAO_ACUMUL"))));
}

void TF_Relatorio_Resumo_Expedicao::QRChildBand1BeforePrint() {
  // When the line queries were not opened, both sums show 0.
  QR_QuantidadeGeral2->setText(report::formatNumber(
      kMascaraQuantidade, acumulados(Q_LinhaCaixa, Q_LinhaPeca, QStringLiteral("Quantidade_Acumulada"))));
  QR_PesoGeral2->setText(
      report::formatNumber(kMascaraPeso, acumulados(Q_LinhaCaixa, Q_LinhaPeca, QStringLiteral("Peso_Acumulado"))));
}

}  // namespace norda::module
