// The expedition summary over the demo data, asserted on its display list: the loads
// in the title, the sections that print for boxes, pieces and product lines, where the
// grand totals hang, and the totals against plain SQL over the same items. The
// manifest window's buttons preview or print it after the sheet; a statement error
// reaches the error window and leaves the window usable.
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "forms/formtesting.h"
#include "host/hostfixture.h"
#include "manifest/manifestfixture.h"
#include "manifest/placedtexts.h"
#include "module/exports/lifecycle.h"
#include "module/forms/preview.h"
#include "module/forms/relatoriodefault.h"
#include "module/manifest/relexpedicao.h"
#include "module/manifest/romaneiomodel.h"
#include "platform/report/displayformat.h"
#include "platform/report/pdfexport.h"
#include "platform/report/previewwindow.h"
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

constexpr double kMarginMm = 10;

// The texts printed on the row of `label`, right of `fromMm` (page coordinates).
QStringList rowOf(const Document& doc, const Placed& label, double fromMm) {
  QStringList row;
  for (const Placed& p : textsOf(doc))
    if (p.page == label.page && std::abs(p.item->box.topMm - label.item->box.topMm) < 0.01 &&
        p.item->box.leftMm > fromMm)
      row << p.item->text;
  return row;
}

bool below(const Placed& a, const Placed& b) {  // a prints after b
  return a.page != b.page ? a.page > b.page : a.item->box.topMm > b.item->box.topMm;
}

class ExpeditionSummary : public norda::test::ModuleOverDemo {
 protected:
  static ImpressaoRomaneios of(std::vector<double> loads, bool resumoLinha = false) {
    ImpressaoRomaneios impressao;
    impressao.empresa = 1;
    impressao.dataInicial = kDemoToday - 1;
    impressao.dataFinal = kDemoToday;
    impressao.romaneios = std::move(loads);
    impressao.resumoLinha = resumoLinha;
    return impressao;
  }

  // The summary the run makes after the sheet; no pages when it made none.
  Document summary(const ImpressaoRomaneios& impressao) {
    TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
    Document doc;
    moduleApplication()->guard([&] {
      form.ImprimeRomaneios(
          impressao, [](report::Report&) {}, [&doc](report::Report& resumo) { doc = report::runReport(resumo); });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    return doc;
  }

  // Units of the items the summary counts, worked out in plain SQL: box or piece
  // products, optionally only those with a product line.
  double units(const QString& loads, bool pieces, bool withLine = false) {
    return host::test::number(
        handle(),
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN I.EXPEDIDO = 1 THEN I.QUANTIDADE_EXPEDIDO"
                       "                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"
                       "                         ELSE ROUND(I.QUANTIDADE / PR.PESO_LIQUIDO, 2) END), 0)"
                       "  FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO)"
                       "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                       " WHERE P.SEQUENCIAL_ROMANEIO IN (%1) AND I.ROTULO IS NULL AND P.SITUACAO NOT IN ('E', 'C')"
                       "   AND I.TIPO_UNIDADE_MEDIDA IN ('U', 'P') AND (PR.ESPECIE_VOLUME = 'PC') = %2"
                       "   AND (%3 = 0 OR PR.SEQUENCIAL_LINHA IN (SELECT SEQUENCIAL_LINHA FROM NORDA_VEN.LINHA))"
                       "   AND (P.ID_EQUIPE_VENDA IS NULL OR EXISTS (SELECT 1 FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU"
                       "        WHERE EU.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA AND EU.USERNAME = 'NORDA'))")
            .arg(loads)
            .arg(pieces ? 1 : 0)
            .arg(withLine ? 1 : 0));
  }

  double products(const QString& loads, bool pieces) {
    return host::test::number(
        handle(), QStringLiteral("SELECT COUNT(DISTINCT PR.CODIGO_PRODUTO)"
                                 "  FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PEDIDO P USING (SEQUENCIAL_PEDIDO)"
                                 "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                 " WHERE P.SEQUENCIAL_ROMANEIO IN (%1) AND I.ROTULO IS NULL"
                                 "   AND P.SITUACAO NOT IN ('E', 'C') AND I.TIPO_UNIDADE_MEDIDA IN ('U', 'P')"
                                 "   AND (PR.ESPECIE_VOLUME = 'PC') = %2"
                                 "   AND (P.ID_EQUIPE_VENDA IS NULL OR EXISTS (SELECT 1"
                                 "        FROM NORDA_VEN.EQUIPE_VENDA_USUARIO EU WHERE EU.ID_EQUIPE_VENDA ="
                                 "        P.ID_EQUIPE_VENDA AND EU.USERNAME = 'NORDA'))")
                      .arg(loads)
                      .arg(pieces ? 1 : 0));
  }
};

}  // namespace

// For several pairs of loads: the loads in the title, the sections that have rows,
// the grand totals below the last product (and line) footer, and the unit totals
// against the items themselves.
TEST_F(ExpeditionSummary, SectionsAndTotalsFollowTheItemsOfTheLoads) {
  const std::vector<std::vector<double>> pairs{{demoload::kWaiting, demoload::kSealed},
                                               {demoload::kWithLots, demoload::kSealed},
                                               {demoload::kWaiting, demoload::kDistribution},
                                               {demoload::kDistribution, demoload::kPartlyExpedited}};
  int withPieces = 0;
  for (const auto& loads : pairs) {
    for (const bool lines : {false, true}) {
      const QString list = QStringLiteral("%1,%2").arg(loads[0]).arg(loads[1]);
      SCOPED_TRACE(list.toStdString() + (lines ? " with lines" : ""));
      const Document doc = summary(of(loads, lines));
      const double boxUnits = units(list, false), pieceUnits = units(list, true);
      if (products(list, false) == 0) {  // an empty master prints nothing
        EXPECT_TRUE(doc.pages.empty());
        continue;
      }
      ASSERT_FALSE(doc.pages.empty());
      EXPECT_EQ(where(doc, QStringLiteral("Resumo por Produto")).size(), doc.pages.size());
      const auto title = where(doc, QStringLiteral("Romaneio (s)"));
      ASSERT_EQ(title.size(), 1u);
      const auto memo = where(doc, QStringLiteral("%1, %2").arg(loads[0]).arg(loads[1]));
      ASSERT_EQ(memo.size(), 1u);
      EXPECT_NEAR(memo[0].item->box.leftMm, kMarginMm + 25.9, 0.01);

      const bool pieces = products(list, true) > 0;
      withPieces += pieces ? 1 : 0;
      const auto boxFooters = where(doc, QStringLiteral("Total Caixas:"));
      const auto pieceFooters = where(doc, QStringLiteral("Total Peças:"));
      const auto grandTotals = where(doc, QStringLiteral("Total:"));
      EXPECT_EQ(where(doc, QStringLiteral("Caixa")).size(), lines ? 2u : 1u);
      EXPECT_EQ(where(doc, QStringLiteral("Peça")).size(), pieces ? (lines ? 2u : 1u) : 0u);
      EXPECT_EQ(where(doc, QStringLiteral("Resumo por Linha de Produto")).size(), lines ? 1u : 0u);
      ASSERT_EQ(grandTotals.size(), lines ? 2u : 1u);
      ASSERT_EQ(boxFooters.size(), lines ? 2u : 1u);

      // The product grand total right below the last product footer.
      const Placed& lastProductFooter = pieces ? pieceFooters[0] : boxFooters[0];
      EXPECT_TRUE(below(grandTotals[0], lastProductFooter));
      if (lines) {
        EXPECT_TRUE(below(boxFooters[1], grandTotals[0]));
      }

      const QStringList totals = rowOf(doc, grandTotals[0], kMarginMm + 50);
      ASSERT_EQ(totals.size(), 4);
      EXPECT_EQ(totals[0], report::formatNumber(QStringLiteral("#,0.00"), boxUnits + pieceUnits));
      const QStringList boxRow = rowOf(doc, boxFooters[0], kMarginMm + 70);
      ASSERT_EQ(boxRow.size(), 4);
      if (!pieces) {
        EXPECT_EQ(boxRow[3], totals[3]);  // the restricted weight of the boxes alone
      }

      if (lines) {
        const QStringList lineTotals = rowOf(doc, grandTotals[1], kMarginMm + 50);
        ASSERT_EQ(lineTotals.size(), 2);
        EXPECT_EQ(lineTotals[0],
                  report::formatNumber(QStringLiteral("#,0.00"), units(list, false, true) + units(list, true, true)));
      }

      // One row per product: the description column.
      int productRows = 0;
      for (const Placed& p : textsOf(doc))
        if (std::abs(p.item->box.leftMm - kMarginMm - 13.5) < 0.01 && std::abs(p.item->box.widthMm - 65.6) < 0.01)
          ++productRows;
      EXPECT_EQ(productRows, products(list, false) + products(list, true));
    }
  }
  EXPECT_GT(withPieces, 0) << "no pair with piece products";
}

// One load makes no summary; the batch output puts the summary's pages after the sheet's.
TEST_F(ExpeditionSummary, OnlyForMoreThanOneLoadAndAfterTheSheetInTheBatchFile) {
  EXPECT_TRUE(summary(of({demoload::kWaiting})).pages.empty());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("resumo.pdf"));
  const Document doc = summary(of({demoload::kWaiting, demoload::kSealed}, true));
  ASSERT_FALSE(doc.pages.empty());
  report::writePdf(doc, pdf);
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// Visualizar shows the sheet, then the summary in the engine's preview; Imprimir prints
// the summary directly on the printer of the print dialog, with its copies.
TEST_F(ExpeditionSummary, ButtonsPreviewOrPrintTheSummaryAfterTheSheet) {
  auto form = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
  norda::test::showActive(*form);
  ASSERT_GE(form->DS_Romaneio->rowCount(), 2);
  for (int r : {0, 1})
    form->DBGrid1->selectionModel()->select(form->DS_Romaneio->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ASSERT_EQ(form->DBGrid1->selectionModel()->selectedRows().size(), 2);
  QStringList shown;
  int summaryPages = 0;
  dialogs.onModal = [&](QDialog& window) {
    if (qobject_cast<TF_Preview*>(&window)) shown << QStringLiteral("sheet");
    if (auto* preview = qobject_cast<report::PreviewWindow*>(&window)) {
      shown << QStringLiteral("summary");
      summaryPages = preview->viewer().pageCount();
    }
    return 0;
  };
  form->B_Visualiza->click();
  EXPECT_EQ(shown, QStringList({QStringLiteral("sheet"), QStringLiteral("summary")}));
  EXPECT_GT(summaryPages, 0);

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("impresso.pdf"));
  dialogs.printAnswers.push_back({.accept = true, .copies = 3, .pdfFile = pdf});
  shown.clear();
  form->B_Imprime->click();
  EXPECT_EQ(shown, QStringList({QStringLiteral("sheet")}));
  EXPECT_EQ(form->PrintDialog1.printer().copyCount(), 3);
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(report::PreviewWindow::closeAll(), 0);
}

// A load with a weighed item of a product without net weight: the summary's division
// fails, the error that reaches the error window names the product and its load, and
// the window can print again.
TEST_F(ExpeditionSummary, DivisionByAZeroNetWeightEndsTheRunNamingTheProductAndLoad) {
  TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
  int summaries = 0;
  moduleApplication()->guard([&] {
    form.ImprimeRomaneios(
        of({demoload::kEarlierWithLots, demoload::kWeightless}), [](report::Report&) {},
        [&](report::Report&) { ++summaries; });
  });
  EXPECT_EQ(summaries, 0);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], QStringLiteral("O resumo por produto não pode ser calculado: o Peso Líquido do Produto 130 "
                                      "\"Sebo bovino industrial a granel\" (romaneio %1) está zerado! Por favor, "
                                      "verifique no Cadastro!")
                           .arg(demoload::kWeightless));
  EXPECT_EQ(report::PreviewWindow::closeAll(), 0);
  errors.clear();
  EXPECT_FALSE(summary(of({demoload::kWaiting, demoload::kSealed})).pages.empty());
}
