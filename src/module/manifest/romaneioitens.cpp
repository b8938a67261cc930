// The loading sheet's packaging-type and order headers, its item lines and the
// footers that hold the summaries.
#include "module/manifest/romaneiocarregamento.h"
#include "module/manifest/romaneioelementos.h"

namespace norda::module {

using namespace elementos;
using report::Align;
using report::RectMm;

// Lays out the packaging-type header, the two-line order header and the order footer. It keeps
// pointers to the elements whose visibility the events change: ppDBText11, ppLblNota and the
// "Obs:" label and field.
void TppRomaneioCarregamento::montaEmbalagemEPedido(report::Band& ppGroupHeaderBand7, report::Band& ppGroupHeaderBand8,
                                                    report::Band& ppGroupFooterBand8) {
  ppGroupHeaderBand7.setHeightMm(5.0);
  rotulo(ppGroupHeaderBand7, 2.9, 0.5, 23.7, QStringLiteral("Tipo Embalagem:"), arial(8, true));
  campo(ppGroupHeaderBand7, 29.1, 0.5, 105.6, Relatorio, QStringLiteral("TIPO_EMBALAGEM"), arial(8, true));
  // The rule sits at 4.8 mm, just inside the band's 5 mm height, under the packaging text.
  regua(ppGroupHeaderBand7, 0.0, 4.8, 197.6);

  report::Band& b = ppGroupHeaderBand8;
  // The band's 6.9 mm holds the order line at 0.5 mm and the observation line at 4.0 mm.
  b.setHeightMm(6.9);
  const report::FontSpec normal = arial(7);
  rotulo(b, 0.0, 0.5, 27.0, QStringLiteral("Ordem Carregamento:"), normal, Align::Right);
  // ppDBText11 is kept because its print event reapplies the order observation's visibility.
  ppDBText11 = &campo(b, 27.5, 0.5, 15.3, Relatorio, QStringLiteral("DESCRICAO_ORDEM_CARREGAMENTO"), arial(7, true));
  rotulo(b, 43.1, 0.5, 9.3, QStringLiteral("Cliente:"), normal, Align::Right);
  campo(b, 52.7, 0.5, 49.7, Relatorio, QStringLiteral("NOME_FANTASIA_CLIENTE"), normal);
  rotulo(b, 102.7, 0.5, 9.3, QStringLiteral("Cidade:"), normal, Align::Right);
  campo(b, 112.2, 0.5, 32.3, Relatorio, QStringLiteral("CIDADE"), normal);
  rotulo(b, 144.7, 0.5, 10.3, QStringLiteral("Pedido:"), normal);
  campo(b, 155.3, 0.5, 13.8, Relatorio, QStringLiteral("SEQUENCIAL_PEDIDO"), normal);
  ppLblNota = &rotulo(b, 169.6, 0.5, 13.2, QStringLiteral("Nota Fiscal:"), normal, Align::Right);
  campo(b, 183.4, 0.5, 13.8, Relatorio, QStringLiteral("MAIOR_NOTA"), normal);
  pplblPedidoOBS = &rotulo(b, 2.1, 4.0, 24.9, QStringLiteral("Obs:"), normal, Align::Right);
  ppOBSPedido = &campo(b, 27.5, 4.0, 169.6, Relatorio, QStringLiteral("OBS_PEDIDO"), normal);
  // The observation wraps by words across its 169.6 mm width.
  ppOBSPedido->setWrap(report::Wrap::Words);

  // The order footer is only a thin rule that separates one order from the next.
  ppGroupFooterBand8.setHeightMm(0.3);
  regua(ppGroupFooterBand8, 0.0, 0.0, kLarguraPaginaMm);
}

void TppRomaneioCarregamento::montaItens(report::Band& ppDetailBand1) {
  report::Band& b = ppDetailBand1;
  b.setHeightMm(3.4);
  const report::FontSpec normal = arial(7);
  campo(b, 0.5, 0.3, 12.2, Relatorio, QStringLiteral("CODIGO_PRODUTO"), normal, Align::Right);
  // This width of 45.5 mm is overwritten at report start. It becomes 172 px (172 / 96 × 25.4 ≈
  // 45.5 mm) with line preferences, or 265 px (≈ 70.1 mm) without them, which runs into the space
  // of the hidden Dias and SIF columns.
  dbDescricaoProduto = &campo(b, 13.2, 0.3, 45.5, Relatorio, QStringLiteral("DESCRICAO_PRODUTO"), normal);
  // The shaded box lies behind the Dias and SIF columns, from 58.7 to 96.5 mm. It stretches with
  // the band, so it stays full height when the SIF text wraps onto more lines.
  sDescricao = &b.add<report::Box>(RectMm{58.7, 0.0, 37.8, 3.4}, kCorBordaJanelaAtiva);
  sDescricao->setStretchToBand(true);
  dbDias = &campo(b, 59.5, 0.3, 7.7, Relatorio, QStringLiteral("LIMITE_DATA_PRODUCAO"), normal, Align::Right);
  dbSIF = &campo(b, 68.5, 0.3, 27.3, Relatorio, QStringLiteral("SIF_BLOQUEADO"), normal);
  dbSIF->setWrap(report::Wrap::Characters);
  campo(b, 96.6, 0.3, 12.4, Relatorio, QStringLiteral("QUANTIDADE_EXIBIR"), normal, Align::Right)
      .setDisplayFormat(QStringLiteral("#,0.###;-#,0.###"));
  campo(b, 109.3, 0.3, 6.9, Relatorio, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), normal, Align::Center);
  campo(b, 116.4, 0.3, 21.2, Relatorio, QStringLiteral("TIPO_EMBARQUE"), normal);
  campo(b, 138.1, 0.3, 59.0, Relatorio, QStringLiteral("ID_CAMPANHA_FIFO"), normal);
}

// The slaughter lots of the load, then the note on the "Dias*" column.
void TppRomaneioCarregamento::montaRodapeRomaneio(report::Band& ppGroupFooterBand2) {
  ppGroupFooterBand2.setHeightMm(9.5);
  // The sub-report spans the page width. Its query is opened per load by the load footer's event.
  SRResumoAbate = &ppGroupFooterBand2.addSubReport(RectMm{0.0, 0.0, kLarguraPaginaMm, 0.0});
  montaResumoAbate(SRResumoAbate->report());
  lbnDiasMaximo = &rotulo(ppGroupFooterBand2, 1.6, 5.6, 31.5, QStringLiteral("*Dias Máximo Produção"), arial(8));
}

// A rule, then one of the two product summaries of the packaging type.
void TppRomaneioCarregamento::montaRodapeEmbalagem(report::Band& ppGroupFooterBand7) {
  ppGroupFooterBand7.setHeightMm(13.5);
  regua(ppGroupFooterBand7, 0.0, 0.0, kLarguraPaginaMm);
  // The two summaries sit one above the other, 6.3 mm each, at 0.3 mm and 6.9 mm. The packaging
  // footer's event shows just one of them for each packaging type.
  ppSRResumoRomaneioExpedido = &ppGroupFooterBand7.addSubReport(RectMm{0.0, 0.3, kLarguraPaginaMm, 6.3});
  montaResumoLocalEmbarque(ppSRResumoRomaneioExpedido->report());
  ppSRResumoRomaneio = &ppGroupFooterBand7.addSubReport(RectMm{0.0, 6.9, kLarguraPaginaMm, 6.3});
  montaResumoDataProducao(ppSRResumoRomaneio->report());
}

}  // namespace norda::module
