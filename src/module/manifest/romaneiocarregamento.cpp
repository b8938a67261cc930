// The loading sheet's page, groups and bands, and the page header and footer.
#include "module/manifest/romaneiocarregamento.h"

#include "module/manifest/romaneioelementos.h"

namespace norda::module {

using namespace elementos;
using report::Align;
using report::RectMm;

TppRomaneioCarregamento::TppRomaneioCarregamento() {
  // All four margins are 6.35 mm, a quarter inch. The bands and the 197.x mm rules are laid out
  // inside these margins.
  page().leftMarginMm = page().topMarginMm = page().rightMarginMm = page().bottomMarginMm = 6.35;
  setPipeline(&Relatorio);
  montaPagina();

  // Groups are nested in the order they are added: load, shipping place, packaging type, then
  // order. Each header and footer built below belongs to one of these levels.
  ppGroup2 = &addGroup(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  ppGroup1 = &addGroup(QStringLiteral("LOCAL_EMBARQUE"));
  ppGroup7 = &addGroup(QStringLiteral("TIPO_EMBALAGEM"));
  ppGroup8 = &addGroup(QStringLiteral("SEQUENCIAL_PEDIDO"));
  // A new page starts for each new load, shipping place and packaging type. The order group is
  // left out, so several orders can share a page.
  for (report::Group* g : {ppGroup2, ppGroup1, ppGroup7}) g->setStartsNewPage(true);

  // The build calls need the groups above to exist first, because they fill those groups' header
  // and footer bands.
  montaCabecalhoRomaneio(ppGroup1->header());
  montaEmbalagemEPedido(ppGroup7->header(), ppGroup8->header(), ppGroup8->footer());
  montaItens(detail());
  montaRodapeRomaneio(ppGroup2->footer());
  montaRodapeEmbalagem(ppGroup7->footer());

  beforePrint = [this] { ppRpt_Romaneio_CarregamentoBeforePrint(); };
  pageHeader().beforePrint = [this] { ppHeaderBand1BeforePrint(); };
  ppGroup1->header().beforePrint = [this] { ppGroupHeaderBand1BeforePrint(); };
  ppGroup8->header().beforePrint = [this] { ppGroupHeaderBand8BeforePrint(); };
  // ppDBText11 is dereferenced here, so one of the build calls above must have set it. The
  // handlers are wired only after every band and element exists.
  ppDBText11->beforePrint = [this] { ppDBText11Print(); };
  ppGroup2->footer().beforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
  ppGroup7->footer().beforePrint = [this] { ppGroupFooterBand7BeforePrint(); };
}

void TppRomaneioCarregamento::montaPagina() {
  report::Band& ppHeaderBand1 = pageHeader();
  ppHeaderBand1.setHeightMm(28.3);
  const report::FontSpec italico9 = arial(9, false, true);
  const report::FontSpec italico8 = arial(8, false, true);
  // The picture is added with a position but no content here. Its pointer is kept in ppImage1 so
  // its content can be set through that member.
  ppImage1 = &ppHeaderBand1.add<report::Picture>(RectMm{0.8, 1.6, 37.0, 10.8});
  rotulo(ppHeaderBand1, 117.7, 6.6, 51.3, QStringLiteral("Expedição - Romaneio:"), fonte("Tahoma", 14), Align::Right);
  campo(ppHeaderBand1, 169.6, 6.6, 27.5, Relatorio, QStringLiteral("SEQUENCIAL_ROMANEIO"), fonte("Tahoma", 14),
        Align::Right);
  regua(ppHeaderBand1, 0.0, 13.5, 197.6);
  rotulo(ppHeaderBand1, 1.1, 14.0, 15.9, QStringLiteral("Empresa:"), italico9, Align::Right);
  // The company and date labels start with empty text. Only their members ppLabel16 and rLbData
  // give access to set what they print.
  ppLabel16 = &rotulo(ppHeaderBand1, 17.7, 14.0, 109.6, QString(), italico9);
  rotulo(ppHeaderBand1, 1.3, 19.1, 15.6, QStringLiteral("Data:"), italico9, Align::Right);
  rLbData = &rotulo(ppHeaderBand1, 17.7, 19.1, 43.4, QString(), italico9);
  // The header repeats the print options as check marks. Each one is kept in its own member, and
  // each has a fixed caption to its right.
  rchkNaoExpedidos = &marca(ppHeaderBand1, 63.5, 19.1, 3.7);
  rotulo(ppHeaderBand1, 67.5, 19.3, 21.2, QStringLiteral("Não Expedidos"), italico8);
  rchkExpedidos = &marca(ppHeaderBand1, 90.5, 19.1, 3.7);
  rotulo(ppHeaderBand1, 94.5, 19.3, 21.2, QStringLiteral("Expedidos"), italico8);
  rchkObsPedido = &marca(ppHeaderBand1, 118.8, 19.0, 3.7);
  rotulo(ppHeaderBand1, 123.0, 19.0, 55.8, QStringLiteral("Imprimir Observações por Pedido"), italico8);
  rcbxResumoLinha = &marca(ppHeaderBand1, 5.6, 23.8, 3.7);
  rotulo(ppHeaderBand1, 9.5, 24.1, 51.1, QStringLiteral("Imprimir Resumo por Linha de Produto"), italico8);
  rchkOrdenarResumo = &marca(ppHeaderBand1, 63.2, 23.8, 3.7);
  rotulo(ppHeaderBand1, 67.2, 23.8, 49.7, QStringLiteral("Ordenar Resumo por Código Produto"), italico8);
  rchkPreferenciasLinha = &marca(ppHeaderBand1, 118.8, 23.8, 3.7);
  rotulo(ppHeaderBand1, 123.0, 23.8, 55.8, QStringLiteral("Imprimir Preferências de Linha de Produto"), italico8);
  // The grey box spans 182.8–197.4 mm and sits behind the bold label at 184.2–196.1 mm.
  ppHeaderBand1.add<report::Box>(RectMm{182.8, 23.0, 14.6, 5.0}, QColor(215, 215, 215));
  rotulo(ppHeaderBand1, 184.2, 23.5, 11.9, QStringLiteral("VEN082"), arial(9, true));
  regua(ppHeaderBand1, 0.0, 28.0, kLarguraPaginaMm);

  report::Band& ppFooterBand1 = pageFooter();
  ppFooterBand1.setHeightMm(4.0);
  const report::FontSpec tahoma8 = fonte("Tahoma", 8);
  regua(ppFooterBand1, 0.0, 0.0, kLarguraPaginaMm);
  // Two rules 0.3 mm apart form a double line along the top of the 4.0 mm footer. The text starts
  // at 0.5 mm, just below them.
  regua(ppFooterBand1, 0.0, 0.3, kLarguraPaginaMm);
  rotulo(ppFooterBand1, 0.3, 0.5, 28.3, QStringLiteral("TREMONTA Software"), tahoma8);
  ppUser = &rotulo(ppFooterBand1, 93.4, 0.5, 35.0, QStringLiteral("Usuário:"), tahoma8);
  rotulo(ppFooterBand1, 129.9, 0.5, 9.5, QStringLiteral("Data:"), tahoma8, Align::Right);
  auto& impressao =
      ppFooterBand1.add<report::SystemData>(RectMm{140.5, 0.5, 30.0, 3.5}, report::SystemData::Kind::DateTime);
  impressao.setFont(tahoma8).setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
  rotulo(ppFooterBand1, 181.2, 0.5, 10.6, QStringLiteral("Página:"), tahoma8, Align::Right);
  auto& pagina =
      ppFooterBand1.add<report::SystemData>(RectMm{192.6, 0.5, 4.9, 3.5}, report::SystemData::Kind::PageNumber);
  pagina.setFont(tahoma8).setAlign(Align::Right);
}

// The load header: load, plate, agent, date, orders, the export documents, the
// observations (a growing memo in ppRegion2) and the item column titles (ppRegion1,
// kept below the observations however far they grow).
void TppRomaneioCarregamento::montaCabecalhoRomaneio(report::Band& ppGroupHeaderBand1) {
  // The band is 48.9 mm high, and ppRegion1, from 37.6 mm with a height of 11.3 mm, ends exactly
  // at the band's bottom edge.
  ppGroupHeaderBand1.setHeightMm(48.9);
  const report::FontSpec negrito = arial(9, true);
  const report::FontSpec normal = arial(9);
  report::Band& b = ppGroupHeaderBand1;
  rotulo(b, 8.7, 0.0, 16.4, QStringLiteral("Romaneio:"), negrito, Align::Right);
  // The auto-sized fields are given a width of 20 mm, which acts only as a starting size. The
  // romaneio, date and order text may end up wider or narrower.
  campo(b, 26.2, 0.0, 20, Relatorio, QStringLiteral("SEQUENCIAL_ROMANEIO"), normal).setAutoSize(true);
  rotulo(b, 108.2, 0.0, 9.5, QStringLiteral("Placa:"), negrito, Align::Right);
  campo(b, 118.5, 0.0, 18.3, Relatorio, QStringLiteral("PLACA_VEICULO"), normal);
  campo(b, 137.1, 0.0, 18.3, Relatorio, QStringLiteral("UF_PLACA"), normal);
  rotulo(b, 13.4, 4.5, 11.8, QStringLiteral("Agente:"), negrito, Align::Right);
  campo(b, 26.2, 4.5, 77.3, Relatorio, QStringLiteral("AGENTE"), normal);
  rotulo(b, 106.1, 4.5, 11.6, QStringLiteral("Cidade:"), negrito, Align::Right);
  campo(b, 118.5, 4.5, 61.9, Relatorio, QStringLiteral("CIDADE_AGENTE"), normal);
  rotulo(b, 183.1, 4.5, 5.3, QStringLiteral("UF:"), negrito, Align::Right);
  campo(b, 189.2, 4.5, 6.6, Relatorio, QStringLiteral("UF_AGENTE"), normal);
  rotulo(b, 17.2, 9.0, 7.9, QStringLiteral("Data:"), negrito, Align::Right);
  campo(b, 26.2, 9.3, 20, Relatorio, QStringLiteral("DATA"), normal)
      .setAutoSize(true)
      .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
  rotulo(b, 11.7, 13.5, 13.4, QStringLiteral("Pedidos:"), negrito, Align::Right);
  campo(b, 26.2, 13.8, 20, Relatorio, QStringLiteral("PEDIDO"), normal).setAutoSize(true);
  // The invoice, sales order, container and observation labels and fields are stored in members.
  // Other code can therefore reach these elements after the band is built.
  ppLabel18 = &rotulo(b, 13.2, 18.0, 12.0, QStringLiteral("Invoice:"), negrito, Align::Right);
  ppDBText24 = &campo(b, 26.2, 18.3, 26.7, Relatorio, QStringLiteral("NUMERO_INVOICE"), normal);
  ppLabel20 = &rotulo(b, 3.6, 22.5, 21.5, QStringLiteral("Ordem Venda:"), negrito, Align::Right);
  ppDBText25 = &campo(b, 26.2, 22.8, 37.3, Relatorio, QStringLiteral("ID_ORDEM_VENDA"), normal);
  ppLabel26 = &rotulo(b, 9.3, 27.0, 15.9, QStringLiteral("Container:"), negrito, Align::Right);
  ppDBText26 = &campo(b, 26.2, 27.3, 39.4, Relatorio, QStringLiteral("NUMERO_CONTAINER"), normal);
  ppLabel7 = &rotulo(b, 5.9, 31.5, 19.2, QStringLiteral("Observação:"), negrito, Align::Right);
  ppRegion2 = &b.add<report::Region>(RectMm{25.7, 31.2, 170.4, 5.0});
  // The observation memo wraps by characters, not by words as the summaries' memos do. Its width
  // of 165.9 mm, from 26.5 mm, ends inside ppRegion2, which ends at 196.1 mm.
  campo(*ppRegion2, 26.5, 32.0, 165.9, Relatorio, QStringLiteral("OBSERVACOES"), normal)
      .setWrap(report::Wrap::Characters);

  auto& ppRegion1 = b.add<report::Region>(RectMm{0.0, 37.6, 197.9, 11.3});
  // Anchoring ppRegion1 below ppRegion2 keeps the item column titles under the observations. When
  // the memo grows past its 5.0 mm region, the titles move down with it instead of printing over
  // the text.
  ppRegion1.placeBelow(*ppRegion2);
  // The children's tops, from 39.2 to 44.5 mm, lie within the region's 37.6–48.9 mm span.
  regua(ppRegion1, 0.0, 39.2, 197.6);
  // The box spans 60.9–98.7 mm, behind both the Dias title (61.6–69.8 mm) and the SIF title
  // (70.6–97.9 mm). The box, lbDias and lbSIF are all kept as members.
  sCabecalho = &ppRegion1.add<report::Box>(RectMm{60.9, 39.4, 37.8, 4.8}, kCorBordaJanelaAtiva);
  rotulo(ppRegion1, 1.9, 39.7, 12.4, QStringLiteral("Produto"), negrito, Align::Right);
  rotulo(ppRegion1, 15.3, 39.7, 45.5, QStringLiteral("Descrição"), negrito);
  lbDias = &rotulo(ppRegion1, 61.6, 39.7, 8.2, QStringLiteral("Dias*"), negrito, Align::Right);
  lbSIF = &rotulo(ppRegion1, 70.6, 39.7, 27.3, QStringLiteral("SIF ñ Permitidos"), negrito);
  rotulo(ppRegion1, 99.2, 39.7, 11.9, QStringLiteral("Qtde."), negrito, Align::Right);
  rotulo(ppRegion1, 113.0, 39.7, 6.9, QStringLiteral("Und"), negrito, Align::Center);
  rotulo(ppRegion1, 120.1, 39.7, 25.4, QStringLiteral("Embarque"), negrito);
  regua(ppRegion1, 0.0, 43.9, 197.6);
  // Under the second rule, the shipping place of the group prints in bold, read from
  // LOCAL_EMBARQUE_DEF of the main pipeline.
  campo(ppRegion1, 2.9, 44.5, 97.9, Relatorio, QStringLiteral("LOCAL_EMBARQUE_DEF"), negrito);
}

}  // namespace norda::module
