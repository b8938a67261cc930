// The graphic loading sheet over the demo data, asserted on its display list: the
// print run's refusals and stock calculation, page starts per load, shipping place
// and packaging type, the marks of the first and last loading order over the run,
// the invoice lines, order observations, line preferences, the choice and order of
// the packaging summaries and the slaughter-lot list. The buttons' own path (preview
// and print) is driven through the window.
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>
#include <QFont>
#include <algorithm>
#include <optional>
#include <set>

#include "forms/formtesting.h"
#include "host/hostfixture.h"
#include "manifest/manifestfixture.h"
#include "manifest/placedtexts.h"
#include "module/exports/lifecycle.h"
#include "module/forms/preview.h"
#include "module/manifest/relexpedicao.h"
#include "module/manifest/romaneiomodel.h"
#include "platform/report/displayformat.h"
#include "platform/report/runreport.h"

using namespace norda;
using namespace norda::module;
using norda::host::test::kDemoToday;
namespace demoload = norda::host::test::demoload;
using report::Document;
using test::Placed;
using test::textsOf;
using test::where;

namespace {

constexpr double kMarginMm = 6.35;

std::vector<Placed> starting(const Document& doc, const QString& start) {
  std::vector<Placed> found;
  for (const Placed& p : textsOf(doc))
    if (p.item->text.startsWith(start)) found.push_back(p);
  return found;
}

std::set<int> pagesOf(const std::vector<Placed>& texts) {
  std::set<int> pages;
  for (const Placed& p : texts) pages.insert(p.page);
  return pages;
}

class LoadingSheet : public norda::test::ModuleOverDemo {
 protected:
  static ImpressaoRomaneios of(std::vector<double> loads) {
    ImpressaoRomaneios impressao;
    impressao.empresa = 1;
    impressao.dataInicial = kDemoToday - 1;
    impressao.dataFinal = kDemoToday;
    impressao.romaneios = std::move(loads);
    return impressao;
  }

  // The sheet as the run prepares it; no pages when the run was refused.
  Document sheet(const ImpressaoRomaneios& impressao) {
    TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
    Document doc;
    moduleApplication()->guard([&] {
      form.ImprimeRomaneios(impressao, [&doc](report::Report& relatorio) { doc = report::runReport(relatorio); });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    return doc;
  }

  double count(const char* sql) { return host::test::number(handle(), QString::fromUtf8(sql)); }

  // The manifest window shown, with today's waiting load selected in its grid.
  std::unique_ptr<TF_Rel_Expedicao> windowWithTheWaitingLoad() {
    auto form = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
    norda::test::showActive(*form);
    for (int r = 0; r < form->DS_Romaneio->rowCount(); ++r)
      if (form->DS_Romaneio->index(r, RomaneioModel::Romaneio).data(RomaneioModel::RawValueRole).toLongLong() ==
          demoload::kWaiting)
        form->DBGrid1->selectRow(r);
    EXPECT_TRUE(form->DBGrid1->selectionModel()->hasSelection());
    return form;
  }
};

}  // namespace

// ---- The print run -------------------------------------------------------------------

TEST_F(LoadingSheet, RefusesLoadsWithoutRowsAndAZeroNetWeightOnTheFirstRow) {
  const struct {
    double load;
    const char* message;
  } cases[] = {
      // Orders without an agent: no rows.
      {demoload::kWithoutAgents,
       "Não há pedidos a serem impressos para o(s) romaneio(s) selecionado(s) ou os mesmos não estão aprovados."},
      // A weighed item of a product without net weight.
      {demoload::kWeightless, "O Peso Líquido do Produto \"%1\" está zerado! Por favor, verifique no Cadastro! "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    dialogs.messages.clear();
    const Document doc = sheet(of({c.load}));
    EXPECT_TRUE(doc.pages.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Information);
    const QString product = host::test::text(
        handle(),
        QStringLiteral("SELECT SUBSTR(PR.DESCRICAO, 1, 38) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P"
                       " USING (SEQUENCIAL_PEDIDO) JOIN NORDA_VEN.PRODUTO PR USING (SEQUENCIAL_PRODUTO)"
                       " WHERE P.SEQUENCIAL_ROMANEIO = %1 LIMIT 1")
            .arg(c.load));
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(dialogs.messages[0].text, message.contains(QLatin1String("%1")) ? message.arg(product) : message);
  }
}

// The grid counts every order of a load; where the sheet lists fewer, the order cell is
// italic and its tip's first line gives the number of orders the sheet lists.
TEST_F(LoadingSheet, GridOrderCountAgreesWithTheOrdersTheSheetLists) {
  auto window = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
  norda::test::showActive(*window);
  window->AdrockDateTimeEdit1->setDate(QDate(2024, 3, 12));
  window->CheckBox2->setChecked(true);
  window->b_executa->click();
  const RomaneioModel& model = *window->DS_Romaneio;
  ASSERT_GT(model.rowCount(), 10);
  int differing = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    const double load = model.index(row, RomaneioModel::Romaneio).data(RomaneioModel::RawValueRole).toDouble();
    SCOPED_TRACE(load);
    ImpressaoRomaneios impressao = of({load});
    impressao.dataInicial = kDemoToday - 3;
    TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
    std::optional<std::set<QString>> orders;  // none when the run printed nothing
    dialogs.messages.clear();
    moduleApplication()->guard([&] {
      form.ImprimeRomaneios(impressao, [&](report::Report&) {
        db::Query& rows = form.ppRpt_Romaneio_Carregamento.Q_Relatorio;
        orders.emplace();
        for (rows.first(); !rows.eof(); rows.next())
          orders->insert(rows.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString());
      });
    });
    if (!orders) {
      // Only a load the sheet has no row for counts as listing nothing; other refusals
      // are about the data of a load the sheet would list.
      ASSERT_EQ(dialogs.messages.size(), 1u);
      if (!dialogs.messages[0].text.startsWith(QStringLiteral("Não há pedidos a serem impressos"))) continue;
      orders.emplace();
    }
    const QModelIndex cell = model.index(row, RomaneioModel::Pedidos);
    const QString tip = cell.data(Qt::ToolTipRole).toString();
    if (cell.data().toInt() == int(orders->size())) {
      EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
      EXPECT_FALSE(cell.data(Qt::FontRole).isValid());
      continue;
    }
    ++differing;
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(tip.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Pedidos na folha de carregamento: %1").arg(orders->size()));
  }
  EXPECT_GE(differing, 3);  // deleted or cancelled orders, loads without agents
}

// Every one-line text of the demo sheets fits its box: none is cut at the box's edge.
TEST_F(LoadingSheet, EveryTextFitsItsBox) {
  ImpressaoRomaneios impressao = of({17, 18, 19, 20, 21, 24, 13, 12, 7});
  impressao.dataInicial = kDemoToday - 3;
  impressao.preferenciasLinha = true;
  impressao.obsPedido = true;
  const Document doc = sheet(impressao);
  ASSERT_GT(doc.pages.size(), 5u);
  std::vector<report::TextMeasure> measures;
  for (const report::FontSpec& font : doc.fonts) measures.emplace_back(font);
  int cut = 0;
  for (const Placed& p : textsOf(doc)) {
    if (!p.item->clip) continue;
    const double width = measures[static_cast<std::size_t>(p.item->font)].widthMm(p.item->text);
    if (width > p.item->box.widthMm + 0.01) {
      ++cut;
      ADD_FAILURE() << "page " << p.page + 1 << ": \"" << p.item->text.toStdString() << "\" is " << width
                    << " mm in a box of " << p.item->box.widthMm << " mm at x " << p.item->box.leftMm;
    }
  }
  EXPECT_EQ(cut, 0);
}

// The host's stock calculation runs for the company and period before the report.
TEST_F(LoadingSheet, StockCalculationFillsTheWorkTablesBeforeTheReport) {
  exec(QStringLiteral("DELETE FROM ESTOQUE_PRODUTO_PEDIDO_TMP"));
  ASSERT_FALSE(sheet(of({demoload::kWaiting})).pages.empty());
  EXPECT_GT(count("SELECT COUNT(*) FROM ESTOQUE_PRODUTO_PEDIDO_TMP"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ESTOQUE_PRODUTO_PEDIDO_TMP T JOIN NORDA_VEN.PRODUTO P"
                  " USING (SEQUENCIAL_PRODUTO) WHERE T.QUANTIDADE <= 0"),
            0);
}

// ---- Pages, groups and the page bands ---------------------------------------------------

// The waiting load carries products of three shipping places and several packaging types: each
// place starts a page with the full load header, each packaging type a page with its
// own title; every page has the page header and footer.
TEST_F(LoadingSheet, PlacesAndPackagingTypesStartPages) {
  const Document doc = sheet(of({demoload::kWaiting}));
  ASSERT_GE(doc.pages.size(), 4u);
  const auto places = starting(doc, QStringLiteral("Local "));
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].item->text, QStringLiteral("Local de Embarque Único"));
  EXPECT_EQ(places[1].item->text, QStringLiteral("Local Embarque: 1"));
  EXPECT_EQ(places[2].item->text, QStringLiteral("Local Embarque: 2"));
  EXPECT_EQ(pagesOf(places).size(), 3u);
  EXPECT_EQ(pagesOf(where(doc, QStringLiteral("Romaneio:"))), pagesOf(places));
  const auto packaging = where(doc, QStringLiteral("Tipo Embalagem:"));
  EXPECT_GT(packaging.size(), places.size());
  EXPECT_EQ(pagesOf(packaging).size(), packaging.size());  // one packaging type per page
  for (int page = 1; page <= static_cast<int>(doc.pages.size()); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pagesOf(where(doc, QStringLiteral("Expedição - Romaneio:"))).count(page), 1u);
    EXPECT_EQ(where(doc, QStringLiteral("Página:"))[static_cast<size_t>(page - 1)].page, page);
  }
  const auto user = where(doc, QStringLiteral("Usuário: NORDA"));
  EXPECT_EQ(user.size(), doc.pages.size());
  const auto company = where(doc, QStringLiteral("( 01) Frigorífico Vale do Taquari Ltda"));
  EXPECT_EQ(company.size(), doc.pages.size());
  EXPECT_DOUBLE_EQ(company[0].item->box.leftMm, kMarginMm + 17.7);
  EXPECT_EQ(where(doc, QStringLiteral("14/03/2024 a 15/03/2024")).size(), doc.pages.size());
}

// The smallest loading order of the whole run is FUNDO and the largest PORTA, not per load.
TEST_F(LoadingSheet, FirstAndLastLoadingOrderAreMarkedOverTheWholeRun) {
  const QString largestOrder = QStringLiteral(
      "SELECT MAX(ORDEM_CARREGAMENTO) FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IN (%1)"
      " AND SITUACAO NOT IN ('E', 'C')");
  const double largest = host::test::number(
      handle(), largestOrder.arg(QStringLiteral("%1, %2").arg(demoload::kWaiting).arg(demoload::kWithLots)));
  const double largestOfSecond = host::test::number(handle(), largestOrder.arg(demoload::kWithLots));
  ASSERT_LT(largestOfSecond, largest);
  const Document doc = sheet(of({demoload::kWaiting, demoload::kWithLots}));
  EXPECT_FALSE(where(doc, QStringLiteral("1 - FUNDO")).empty());
  const auto porta = where(doc, QStringLiteral("%1 - PORTA").arg(largest));
  ASSERT_FALSE(porta.empty());
  EXPECT_TRUE(where(doc, QStringLiteral("%1 - PORTA").arg(largestOfSecond)).empty());
  EXPECT_FALSE(where(doc, QString::number(largestOfSecond)).empty());
  // The second load follows on a page of its own, after every page of the first.
  const auto loads = where(doc, QStringLiteral("Romaneio:"));
  EXPECT_LT(porta.back().page, loads.back().page);
}

// ---- Invoice lines, observations and line preferences -------------------------------

TEST_F(LoadingSheet, InvoiceLinesShowOnlyForLoadsWithAnInvoice) {
  const Document withInvoice = sheet(of({demoload::kExport}));
  ASSERT_FALSE(withInvoice.pages.empty());
  EXPECT_FALSE(where(withInvoice, QStringLiteral("EXP-0158/PY")).empty());
  const auto invoiceLabels = where(withInvoice, QStringLiteral("Invoice:"));
  EXPECT_GE(invoiceLabels.size(), 2u);  // the load header and the packaging summary
  const double observationTopWith = where(withInvoice, QStringLiteral("Observação:"))[0].item->box.topMm;

  const Document without = sheet(of({demoload::kWaiting}));
  EXPECT_TRUE(where(without, QStringLiteral("Invoice:")).empty());
  EXPECT_TRUE(where(without, QStringLiteral("Ordem Venda:")).empty());
  EXPECT_TRUE(where(without, QStringLiteral("Container:")).empty());
  // The observation moves up into the place of the three export lines.
  const double observationTopWithout = where(without, QStringLiteral("Observação:"))[0].item->box.topMm;
  EXPECT_NEAR(observationTopWith - observationTopWithout, report::pixelsToMm(119 - 68), 0.01);
}

// With "Imprimir Observações por Pedido" only orders with an observation that is not
// just blanks and control characters get an "Obs:" line; without it none does.
TEST_F(LoadingSheet, OrderObservationsPrintOnlyWhenAskedAndNotBlank) {
  exec(QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET OBSERVACAO = ' ' || char(9) || char(13) || char(10)"
                      " WHERE SEQUENCIAL_ROMANEIO = %1")
           .arg(demoload::kWaiting));
  exec(QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET OBSERVACAO = 'Levar nota fiscal' WHERE SEQUENCIAL_PEDIDO ="
                      " (SELECT MIN(SEQUENCIAL_PEDIDO) FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1)")
           .arg(demoload::kWaiting));
  ImpressaoRomaneios impressao = of({demoload::kWaiting});
  impressao.obsPedido = true;
  const Document asked = sheet(impressao);
  const auto obs = where(asked, QStringLiteral("Obs:"));
  const auto text = where(asked, QStringLiteral("Levar nota fiscal"));
  ASSERT_FALSE(obs.empty());
  ASSERT_EQ(obs.size(), text.size());  // the blank observations print no line
  for (size_t i = 0; i < obs.size(); ++i) {
    EXPECT_EQ(obs[i].page, text[i].page);
    EXPECT_DOUBLE_EQ(obs[i].item->box.topMm, text[i].item->box.topMm);
  }

  const Document notAsked = sheet(of({demoload::kWaiting}));
  EXPECT_TRUE(where(notAsked, QStringLiteral("Obs:")).empty());
}

TEST_F(LoadingSheet, LinePreferenceColumnsAndTheDescriptionWidth) {
  const QString description = host::test::text(
      handle(), QStringLiteral("SELECT SUBSTR(PR.DESCRICAO, 1, 38) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P"
                               " USING (SEQUENCIAL_PEDIDO) JOIN NORDA_VEN.PRODUTO PR USING (SEQUENCIAL_PRODUTO)"
                               " WHERE P.SEQUENCIAL_ROMANEIO = %1 AND I.ROTULO IS NULL LIMIT 1")
                    .arg(demoload::kWaiting));
  for (const bool preferences : {true, false}) {
    SCOPED_TRACE(preferences);
    ImpressaoRomaneios impressao = of({demoload::kWaiting});
    impressao.preferenciasLinha = preferences;
    const Document doc = sheet(impressao);
    EXPECT_EQ(where(doc, QStringLiteral("Dias*")).empty(), !preferences);
    EXPECT_EQ(where(doc, QStringLiteral("SIF ñ Permitidos")).empty(), !preferences);
    EXPECT_EQ(where(doc, QStringLiteral("*Dias Máximo Produção")).empty(), !preferences);
    const auto item = where(doc, description);
    ASSERT_FALSE(item.empty());
    EXPECT_NEAR(item[0].item->box.widthMm, preferences ? 45.5 : 70.1, 0.05);
  }
}

// ---- The packaging summaries and the slaughter lots ------------------------------------

// With FIFO lines, a first load without lot rows gets the summary by production date
// (one date title per kind: "Data Validade" where the line's FIFO mode is 2), for
// every load of the run; a first load with lot rows gets the summary by shipping place.
TEST_F(LoadingSheet, FirstLoadOfTheRunChoosesTheSummaryKind) {
  ASSERT_GT(count("SELECT COUNT(*) FROM NORDA_VEN.LINHA WHERE HABILITA_PEPS IN (1, 2)"), 0);
  const char* lotRows =
      "SELECT COUNT(*) FROM NORDA_VEN.ITEM_PEDIDO_LOTE L JOIN NORDA_VEN.ITEM_PEDIDO I USING"
      " (SEQUENCIAL_ITEM_PEDIDO) JOIN NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO) WHERE P.SEQUENCIAL_ROMANEIO = %1";
  ASSERT_EQ(count(QString::fromUtf8(lotRows).arg(demoload::kWaiting).toUtf8().constData()), 0);
  ASSERT_GT(count(QString::fromUtf8(lotRows).arg(demoload::kWithLots).toUtf8().constData()), 0);

  const Document byDate = sheet(of({demoload::kWaiting, demoload::kSealed}));
  EXPECT_FALSE(where(byDate, QStringLiteral("Tipo Conservação:")).empty());
  EXPECT_TRUE(where(byDate, QStringLiteral("Total (Unidades)")).empty());
  const size_t produced = where(byDate, QStringLiteral("Data Produção")).size();
  const size_t validity = where(byDate, QStringLiteral("Data Validade")).size();
  EXPECT_EQ(produced + validity, where(byDate, QStringLiteral("Quantidade (Un)")).size());
  EXPECT_GT(produced + validity, 0u);

  const Document byPlace = sheet(of({demoload::kWithLots, demoload::kSealed}));
  EXPECT_TRUE(where(byPlace, QStringLiteral("Tipo Conservação:")).empty());
  EXPECT_EQ(where(byPlace, QStringLiteral("Total (Unidades)")).size(),
            where(byPlace, QStringLiteral("Total (Quilos)")).size());
  // A packaging type whose orders the user may not see has an empty summary.
  const auto titles = where(byPlace, QStringLiteral("Resumo por Produto - Tipo Embalagem"));
  EXPECT_GT(titles.size(), 0u);
  EXPECT_LE(titles.size(), where(byPlace, QStringLiteral("Tipo Embalagem:")).size());
}

// The summary by shipping place lists each kind's products by description, or by
// their code written as twelve digits when "Ordenar Resumo por Código Produto" is on.
TEST_F(LoadingSheet, SummaryOrdersProductsByDescriptionOrByCode) {
  for (const bool byCode : {false, true}) {
    SCOPED_TRACE(byCode);
    ImpressaoRomaneios impressao =
        of({demoload::kWithLots, demoload::kSealed});  // lot rows: the summary by shipping place
    impressao.ordenarResumo = byCode;
    const Document doc = sheet(impressao);
    std::vector<std::vector<std::pair<qlonglong, QString>>> lists(1);  // one per kind of each summary
    for (const Placed& p : textsOf(doc)) {
      const report::RectMm& box = p.item->box;
      if (p.item->text == QStringLiteral("Produto")) lists.emplace_back();
      if (std::abs(box.leftMm - kMarginMm) < 0.01 && std::abs(box.widthMm - 18.5) < 0.01)
        lists.back().push_back({p.item->text.toLongLong(), QString()});
      else if (std::abs(box.leftMm - kMarginMm - 19.8) < 0.01 && std::abs(box.widthMm - 106.9) < 0.01)
        lists.back().back().second = p.item->text;
    }
    size_t rows = 0;
    for (const auto& list : lists) {
      rows += list.size();
      EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [byCode](const auto& a, const auto& b) {
        return byCode ? a.first < b.first : a.second < b.second;
      }));
    }
    EXPECT_GT(rows, 3u);
  }
}

// In a load that counts as open, a weighed item of a piece product without net weight
// counts 0 units in the summary and keeps its weight.
TEST_F(LoadingSheet, WeighedPieceWithoutNetWeightCountsNoUnitsButItsWeight) {
  const double weight = host::test::number(
      handle(), QStringLiteral("SELECT SUM(I.QUANTIDADE) FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P USING"
                               " (SEQUENCIAL_PEDIDO) WHERE P.SEQUENCIAL_ROMANEIO = %1 AND I.ROTULO IS NULL")
                    .arg(demoload::kWeightless));
  // The first load's lot rows choose the summary by place.
  const Document doc = sheet(of({demoload::kEarlierWithLots, demoload::kWeightless}));
  const auto row = where(doc, QStringLiteral("Sebo bovino industrial a granel"));
  ASSERT_FALSE(row.empty());
  const Placed& summaryRow = row.back();
  QStringList numbers;
  for (const Placed& p : textsOf(doc))
    if (p.page == summaryRow.page && std::abs(p.item->box.topMm - summaryRow.item->box.topMm) < 0.01 &&
        p.item->box.leftMm > kMarginMm + 120)
      numbers << p.item->text;
  EXPECT_EQ(numbers, QStringList({QStringLiteral("0,00"), report::formatNumber(QStringLiteral("#,0.000"), weight)}));
}

// Only where the country code is 5860 does each load end with its slaughter lots and
// the range of their validity dates.
TEST_F(LoadingSheet, SlaughterLotsFollowEachLoadOnlyForCountry5860) {
  const double lots = host::test::number(handle(), QStringLiteral("SELECT COUNT(DISTINCT NUMERO_LOTE) FROM"
                                                                  " NORDA_VEN.V_LOTE_ABATE_ROMANEIO"
                                                                  " WHERE SEQUENCIAL_ROMANEIO = %1")
                                                       .arg(demoload::kWithLots));
  ASSERT_GT(lots, 0);
  EXPECT_TRUE(where(sheet(of({demoload::kWithLots})), QStringLiteral("Fecha Prod.")).empty());

  exec(QStringLiteral("UPDATE NORDA.CONFIG_NORDA SET CODIGO_PAIS_EMPRESA = 5860"));
  const Document doc = sheet(of({demoload::kWithLots, demoload::kExport}));  // the export load has no lots
  EXPECT_EQ(where(doc, QStringLiteral("Fecha Prod.")).size(), 1u);
  const auto from = where(doc, QStringLiteral("Fecha vencimiento desde:."));
  ASSERT_EQ(from.size(), 1u);
  const auto range = [&](const char* extreme) {
    return host::test::text(handle(), QStringLiteral("SELECT strftime('%d/%m/%Y', %1(DATA_VALIDADE) + 2415018.5) FROM"
                                                     " NORDA_VEN.V_LOTE_ABATE_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %2")
                                          .arg(QLatin1String(extreme))
                                          .arg(demoload::kWithLots));
  };
  QList<std::pair<double, QString>> line;  // the texts beside the label, left to right
  for (const Placed& p : textsOf(doc))
    if (p.page == from.front().page && std::abs(p.item->box.topMm - from.front().item->box.topMm) < 0.01)
      line.push_back({p.item->box.leftMm, p.item->text});
  std::sort(line.begin(), line.end());
  QStringList texts;
  for (const auto& [left, text] : line) texts << text;
  EXPECT_EQ(texts, QStringList({QStringLiteral("Fecha vencimiento desde:."), range("MIN"), QStringLiteral("hasta:"),
                                range("MAX")}));
}

// ---- The buttons ----------------------------------------------------------------------

// Both buttons show the sheet in the module's preview window; the print button asks
// for the printer first, and a cancelled dialog ends the run before the collection.
TEST_F(LoadingSheet, ButtonsShowTheSheetInThePreviewWindow) {
  const auto form = windowWithTheWaitingLoad();
  int previews = 0, pages = 0;
  dialogs.onModal = [&](QDialog& window) {
    auto* preview = qobject_cast<TF_Preview*>(&window);
    if (!preview) return 0;
    ++previews;
    preview->show();  // the layout goes on while the window is open
    preview->NumEdit1Enter();
    pages = preview->ppViewer1->pageCount();
    return 0;
  };
  form->B_Visualiza->click();
  EXPECT_EQ(previews, 1);
  EXPECT_GT(pages, 0);
  EXPECT_EQ(dialogs.printDialogsShown, 0);

  form->B_Imprime->click();  // cancelled
  EXPECT_EQ(dialogs.printDialogsShown, 1);
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(form->clausulaIn().isEmpty());

  dialogs.printAnswers.push_back({true});
  form->B_Imprime->click();
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(form->clausulaIn(), QString::number(demoload::kWaiting));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// The preview processes the application's events while it lays the sheet out: a click
// on the manifest window's buttons meanwhile starts no second run, and the first one
// ends with every page.
TEST_F(LoadingSheet, NoSecondRunWhileThePreviewLaysTheSheetOut) {
  const auto form = windowWithTheWaitingLoad();
  ImpressaoRomaneios asTheWindowRunsIt = of({double(demoload::kWaiting)});
  asTheWindowRunsIt.dataInicial = kDemoToday;
  const int expectedPages = static_cast<int>(sheet(asTheWindowRunsIt).pages.size());
  int previews = 0, pages = 0;
  dialogs.onModal = [&](QDialog& window) {
    auto* preview = qobject_cast<TF_Preview*>(&window);
    if (!preview) return 0;
    ++previews;
    QMetaObject::invokeMethod(  // runs once the first page is laid out
        form.get(),
        [&] {
          EXPECT_EQ(preview->ppViewer1->pageCount(), 1);
          form->B_Visualiza->click();
          form->B_Imprime->click();
        },
        Qt::QueuedConnection);
    preview->show();
    preview->NumEdit1Enter();
    pages = preview->ppViewer1->pageCount();
    return 0;
  };
  form->B_Visualiza->click();
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(dialogs.printDialogsShown, 0);
  EXPECT_EQ(pages, expectedPages);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
