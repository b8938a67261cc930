// The dot-matrix loading sheet ("Matricial") over the demo data, compared as text
// grids with the files under tests/golden/ (66 rows of 80 cells per page, pages
// separated by form feeds). Set NORDA_UPDATE_GOLDEN=1 to rewrite them, then check the
// rows their .checked files list. Also: nothing selected, a failing query.
#include <QFile>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "dotmatrix/escpdecoder.h"
#include "dotmatrix/listingreader.h"
#include "host/hostfixture.h"
#include "manifest/manifestfixture.h"
#include "module/exports/lifecycle.h"
#include "module/manifest/relexpedicao.h"
#include "platform/db/formatsettings.h"
#include "platform/dotmatrix/pitch.h"
#include "platform/ui/moduleapplication.h"
#include "support/golden.h"

using namespace norda;
using namespace norda::module;
using norda::host::test::kDemoToday;
namespace demoload = norda::host::test::demoload;

namespace {

class DotMatrixSheet : public norda::test::ModuleOverDemo {
 protected:
  // Brazilian separators, whatever the machine's locale.
  void SetUp() override {
    ModuleOverDemo::SetUp();
    saved = db::formatSettings();
    db::formatSettings().decimalSeparator = u',';
    db::formatSettings().thousandSeparator = u'.';
  }
  void TearDown() override {
    db::formatSettings() = saved;
    ModuleOverDemo::TearDown();
  }

  // The dot-matrix run over `loads` sent to `destination`; returns the job's warnings.
  QStringList print(std::vector<double> loads, const dotmatrix::Destination& destination) {
    ImpressaoRomaneios impressao;
    impressao.empresa = 1;
    impressao.dataInicial = kDemoToday;
    impressao.dataFinal = kDemoToday;
    impressao.romaneios = std::move(loads);
    TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
    form.RDprint1.redirect = destination;
    moduleApplication()->guard([&] { form.ImprimeRomaneiosMatricial(impressao); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(form.RDprint1.isOpen());
    return form.RDprint1.warnings();
  }

  QByteArray read(const QString& name) {
    QFile file(directory.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }

  // The text grid of the dot-matrix run over `loads`.
  QString grid(std::vector<double> loads) {
    print(std::move(loads), dotmatrix::Destination::textFile(directory.filePath(QStringLiteral("sheet.txt"))));
    return QString::fromUtf8(read(QStringLiteral("sheet.txt")));
  }

  static void expectGolden(const QString& name, const QString& actual) {
    norda::test::expectGolden(name + QStringLiteral(".txt"), actual.toUtf8());
  }

  QTemporaryDir directory;
  db::FormatSettings saved;
};

}  // namespace

// Golden grids; the rows checked by hand are listed in each golden's .checked file.
TEST_F(DotMatrixSheet, GoldenGrids) {
  {
    SCOPED_TRACE("one_customer");
    exec(QStringLiteral("DELETE FROM NORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO IN (45, 46, 47, 48, 49, 53)"));
    exec(QStringLiteral("UPDATE NORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 1234.5 WHERE SEQUENCIAL_ITEM_PEDIDO = 51"));
    exec(QStringLiteral("UPDATE NORDA_VEN.PRODUTO SET CODIGO_PRODUTO = 7 WHERE SEQUENCIAL_PRODUTO = 5"));
    // The user is in no sales team: the summary shows only orders without one.
    exec(QStringLiteral("UPDATE NORDA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL WHERE SEQUENCIAL_ROMANEIO = %1")
             .arg(demoload::kWithLots));
    expectGolden(QStringLiteral("manifest_one_customer"), grid({demoload::kWithLots}));
  }
  {
    SCOPED_TRACE("full_page");
    exec(QStringLiteral("UPDATE NORDA_VEN.LINHA SET LOCAL_EMBARQUE = NULL"));
    expectGolden(QStringLiteral("manifest_full_page"), grid({demoload::kWideOrders}));
  }
}

TEST_F(DotMatrixSheet, PlacesAndLoadBoundaries) {
  expectGolden(QStringLiteral("manifest_places_and_loads"), grid({demoload::kExport, demoload::kPartlyExpedited}));
}

// The weights of the place summaries start at column 74 in condensed print, ten
// characters of 1/17 inch: they reach past the 80th cell but not past the line, so the
// printer gets them whole while the text grid, which has only 80 cells, cuts them and
// says so. The job's listing holds each whole, at the page, row and column the printer
// puts it. The summary's heading "Total(Unidades)" (elite, from column 56) runs into
// "Total(Quilos)" at column 70: the grid, one character per cell, shows
// "Total(UnidadesTotal(Quilo"; the listing holds both headings whole.
TEST_F(DotMatrixSheet, CondensedWeightsAtTheRightEdgePrintWhole) {
  const std::vector<double> loads{demoload::kExport, demoload::kPartlyExpedited};
  EXPECT_TRUE(
      print(loads, dotmatrix::Destination::escpFile(directory.filePath(QStringLiteral("sheet.prn")))).isEmpty());
  const QStringList gridWarnings =
      print(loads, dotmatrix::Destination::textFile(directory.filePath(QStringLiteral("sheet.txt"))));
  EXPECT_TRUE(
      print(loads, dotmatrix::Destination::listFile(directory.filePath(QStringLiteral("sheet.tsv")))).isEmpty());
  const std::vector<norda::test::ListedText> listed = norda::test::readListing(read(QStringLiteral("sheet.tsv")));
  const auto listedAt = [&](int page, int row, int column) {
    std::vector<norda::test::ListedText> found;
    for (const norda::test::ListedText& text : listed)
      if (text.page == page && text.row == row && text.column == column) found.push_back(text);
    return found;
  };
  const int columnWidth = dotmatrix::defaultPitch(dotmatrix::S10cpp).widthUnits();
  const norda::test::DecodedJob job = norda::test::decodeEscp(read(QStringLiteral("sheet.prn")), 66, 80, columnWidth);
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();

  const QRegularExpression wholeWeight(QStringLiteral("^ *\\d{1,3}(\\.\\d{3})*,\\d{3}$"));
  int weights = 0;
  for (size_t pageIndex = 0; pageIndex < job.pages.size(); ++pageIndex)
    for (const norda::test::PrintedRun& run : job.pages[pageIndex].runs) {
      EXPECT_LE(run.startUnits + run.text.size() * run.charWidthUnits, 80 * columnWidth) << run.text.toStdString();
      // At that place in that pitch, a text with a comma is a weight (the others are kinds of shipping).
      if (run.startUnits != 73 * columnWidth || run.charWidthUnits != 7 || !run.text.contains(QLatin1Char(',')))
        continue;
      ++weights;
      EXPECT_TRUE(wholeWeight.match(run.text).hasMatch()) << run.text.toStdString();
      EXPECT_EQ(run.text.size(), 10);
      const auto inListing = listedAt(static_cast<int>(pageIndex) + 1, run.row, 74);
      ASSERT_EQ(inListing.size(), 1u) << run.text.toStdString();
      EXPECT_EQ(inListing[0].text, run.text);
      EXPECT_EQ(inListing[0].cpp, QStringLiteral("17"));
      EXPECT_EQ(inListing[0].attributes, QStringLiteral("condensado"));
    }
  EXPECT_GT(weights, 4);
  // The grid, with 7 cells for each weight, names each weight it cuts.
  const QRegularExpression weightCut(
      QStringLiteral("coluna 74: texto cortado na última coluna da grade de texto: \" *[\\d.]+,\\d{3}\"$"));
  const auto weightCuts = std::count_if(gridWarnings.cbegin(), gridWarnings.cend(),
                                        [&](const QString& warning) { return weightCut.match(warning).hasMatch(); });
  EXPECT_EQ(weightCuts, weights);

  const QString grid = QString::fromUtf8(read(QStringLiteral("sheet.txt")));
  const int mergedInGrid = static_cast<int>(grid.count(QStringLiteral("Total(UnidadesTotal(Quilo\n")));
  EXPECT_GT(mergedInGrid, 0);
  int headings = 0;
  for (const norda::test::ListedText& text : listed) {
    if (text.text != QStringLiteral("Total(Unidades)")) continue;
    ++headings;
    EXPECT_EQ(text.column, 56);
    EXPECT_EQ(text.cpp, QStringLiteral("12"));
    const auto beside = listedAt(text.page, text.row, 70);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(beside[0].text, QStringLiteral("Total(Quilos)"));
  }
  EXPECT_EQ(headings, mergedInGrid);
}

// Through the "Matricial" button: nothing selected is refused before any job opens; a
// query failing while the job is open reaches the error window, the job is dropped and
// the window stays usable.
TEST_F(DotMatrixSheet, ButtonRefusesAnEmptySelectionAndDropsTheJobOnAnError) {
  TF_Rel_Expedicao form(*moduleApplication(), [] { return kDemoToday; });
  const QString path = directory.filePath(QStringLiteral("button.txt"));
  form.RDprint1.redirect = dotmatrix::Destination::textFile(path);
  form.show();
  form.SpeedButton1->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) romaneio(s) !"));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(errors.isEmpty());

  exec(QStringLiteral("DROP TABLE NORDA_VEN.EQUIPE_VENDA_USUARIO"));  // only the place summary reads it
  form.b_seleciona->click();  // the first listed load has no rows, later ones have
  form.SpeedButton1->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QLatin1String("EQUIPE_VENDA_USUARIO"), Qt::CaseInsensitive))
      << errors[0].toStdString();
  EXPECT_FALSE(form.RDprint1.isOpen());
  EXPECT_FALSE(QFile::exists(path));  // its first rows are not delivered
  EXPECT_TRUE(form.SpeedButton1->isEnabled());
  errors.clear();
}
