// The loading-manifest window over the demo database: the first list, the state
// filters, the company choice, the date range and the tab order, select-all, the
// selection check and collection that start every print run, the row colours, the
// line-preferences option, and errors that leave the window open.
#include <sqlite3.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

#include "forms/formtesting.h"
#include "host/hostfixture.h"
#include "manifest/loadfacts.h"
#include "manifest/manifestfixture.h"
#include "module/exports/lifecycle.h"
#include "module/manifest/relexpedicao.h"
#include "module/manifest/romaneiodelegate.h"
#include "module/manifest/romaneiomodel.h"
#include "platform/report/previewwindow.h"

using namespace norda;
using namespace norda::module;
using norda::host::test::kDemoToday;
using norda::test::ListKind;

namespace {

// Splits the day number with db::decodeDate and builds a QDate from its fields, for comparing with
// the date edits.
QDate asDate(double day) {
  const db::CalendarDate d = db::decodeDate(day);
  return QDate(d.year, d.month, d.day);
}

// Reads each row's load number through RawValueRole, top to bottom. The result can then be
// compared with expected lists, key lists and clausulaIn().
std::vector<std::int64_t> listedLoads(const TF_Rel_Expedicao& form) {
  std::vector<std::int64_t> ids;
  const RomaneioModel& model = *form.DS_Romaneio;
  for (int row = 0; row < model.rowCount(); ++row)
    ids.push_back(model.index(row, RomaneioModel::Romaneio).data(RomaneioModel::RawValueRole).toLongLong());
  return ids;
}

// Joins with a bare comma, so {7, 3} gives "7,3", the form clausulaIn() is compared against.
QString joined(const std::vector<std::int64_t>& ids) {
  QStringList parts;
  for (const std::int64_t id : ids) parts << QString::number(id);
  return parts.join(QLatin1Char(','));
}

// Adds the facts of every demo load to the module fixture, and helpers to open the window and
// rebuild its list.
class ManifestWindow : public norda::test::ModuleOverDemo {
 protected:
  void SetUp() override {
    ModuleOverDemo::SetUp();
    // Read once, inside the transaction SetUp began, so expected lists come from the data as the
    // window first sees it.
    loads = norda::test::readLoadFacts(handle());
  }

  std::unique_ptr<TF_Rel_Expedicao> openWindow() {
    // The window's today is fixed to kDemoToday, so its first list and default dates follow the
    // demo data, not the clock.
    auto form = std::make_unique<TF_Rel_Expedicao>(*moduleApplication(), [] { return kDemoToday; });
    norda::test::showActive(*form);
    return form;
  }

  // Sets both dates and both state boxes, then clicks b_executa so the query runs with all four
  // values in place.
  static void rebuild(TF_Rel_Expedicao& form, double from, double to, bool notShipped, bool shipped) {
    form.AdrockDateTimeEdit1->setDate(asDate(from));
    form.AdrockDateTimeEdit2->setDate(asDate(to));
    form.CheckBox1->setChecked(notShipped);
    form.CheckBox2->setChecked(shipped);
    form.b_executa->click();
  }

  std::vector<std::int64_t> expected(int company, double from, double to, ListKind kind) const {
    // Computed from the load facts alone, with no region filter, independently of the window's own
    // statement.
    return norda::test::expectedLoads(loads, {company, from, to, kind, std::nullopt});
  }

  void expectNoMessagesNorErrors() {
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  }

  // Runs over many loads: the only boxes name the selected loads that give the sheet
  // no row, and nothing fails.
  void expectOnlyNoticesOfLoadsWithoutRows() {
    for (const ui::MessageRequest& message : dialogs.messages) {
      EXPECT_EQ(message.kind, ui::MessageKind::Information);
      EXPECT_TRUE(message.text.startsWith(QLatin1String("O romaneio "))) << message.text.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  }

  std::vector<norda::test::LoadFacts> loads;
};

}  // namespace

// On opening, both dates are today, only the not-shipped box is checked, every print option is off
// and company 1 is chosen.
TEST_F(ManifestWindow, OpensWithTodaysNotShippedLoadsOfTheCurrentCompany) {
  auto form = openWindow();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Romaneio para Carregamento"));
  EXPECT_EQ(form->AdrockDateTimeEdit1->date(), asDate(kDemoToday));
  EXPECT_EQ(form->AdrockDateTimeEdit2->date(), asDate(kDemoToday));
  EXPECT_TRUE(form->CheckBox1->isChecked());
  EXPECT_FALSE(form->CheckBox2->isChecked());
  for (QCheckBox* option :
       {form->cbxResumoLinha, form->chkOrdenarResumo, form->chkPreferenciasLinha, form->CHK_ImprimirPorPedido})
    EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
  // The combo keeps each company code as a double in its item data.
  EXPECT_EQ(form->combo_empresas->currentData().toDouble(), 1.0);

  const auto first = expected(1, kDemoToday, kDemoToday, ListKind::NotShipped);
  // At least two loads, so the list's order is checked as well as its members.
  ASSERT_GE(first.size(), 2u);
  EXPECT_NE(first, expected(1, kDemoToday, kDemoToday, ListKind::Unsealed));  // the filter matters today
  EXPECT_EQ(listedLoads(*form), first);
  EXPECT_EQ(form->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
  // Only the first ten characters are compared, so any time part of the displayed value is
  // ignored.
  EXPECT_EQ(form->DBGrid1->model()->index(0, RomaneioModel::Data).data().toString().left(10),
            QStringLiteral("15/03/2024"));
  expectNoMessagesNorErrors();
}

TEST_F(ManifestWindow, StateBoxesChooseTheListedLoads) {
  auto form = openWindow();
  // Two days back, so that each state filter has loads to list.
  const double from = kDemoToday - 2;
  const struct {
    bool notShipped;
    bool shipped;
    ListKind kind;
  } cases[] = {
      {true, false, ListKind::NotShipped},
      {false, true, ListKind::Sealed},
      {true, true, ListKind::All},
  };
  // Each expected list is kept, to prove below that the three box combinations pick three
  // different sets.
  std::set<std::vector<std::int64_t>> distinct;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.notShipped << c.shipped);
    rebuild(*form, from, kDemoToday, c.notShipped, c.shipped);
    const auto want = expected(1, from, kDemoToday, c.kind);
    EXPECT_FALSE(want.empty());
    distinct.insert(want);
    EXPECT_EQ(listedLoads(*form), want);
    EXPECT_TRUE(form->Q_Romaneio.active());
  }
  EXPECT_EQ(distinct.size(), 3u);

  // With neither box checked, the query is left inactive and the model is empty.
  rebuild(*form, from, kDemoToday, false, false);
  EXPECT_FALSE(form->Q_Romaneio.active());
  EXPECT_EQ(form->DS_Romaneio->rowCount(), 0);
  expectNoMessagesNorErrors();
}

// With both boxes unchecked the statement stays as designed: a company chosen next
// lists its unsealed loads with no expedition filter.
TEST_F(ManifestWindow, BothBoxesUncheckedThenAnotherCompanyListsUnsealedLoads) {
  // Set before the window opens, so the window starts on company 2.
  session().company = 2;
  auto form = openWindow();
  EXPECT_EQ(listedLoads(*form), expected(2, kDemoToday, kDemoToday, ListKind::NotShipped));
  // Unchecking the box alone empties the list; b_executa is not clicked.
  form->CheckBox1->click();  // both unchecked now
  ASSERT_FALSE(form->CheckBox1->isChecked());
  EXPECT_EQ(form->DS_Romaneio->rowCount(), 0);

  const int companyOne = form->combo_empresas->findData(1.0);
  ASSERT_GE(companyOne, 0);
  form->combo_empresas->setCurrentIndex(companyOne);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the test
  // emits it to run the window's handler.
  emit form->combo_empresas->activated(companyOne);
  const auto unsealed = expected(1, kDemoToday, kDemoToday, ListKind::Unsealed);
  EXPECT_NE(unsealed, expected(1, kDemoToday, kDemoToday, ListKind::NotShipped));
  EXPECT_EQ(listedLoads(*form), unsealed);
  expectNoMessagesNorErrors();
}

TEST_F(ManifestWindow, InvertedRangeListsNothingAndTabSkipsTheGrid) {
  auto form = openWindow();
  // Presses Tab from the company box until the grid gets focus or the presses run out.
  const auto tabReachesGrid = [&] {
    form->combo_empresas->setFocus();
    bool reached = false;
    for (int i = 0; i < 40 && !reached; ++i) {  // date edits take a Tab per section
      norda::test::pressKey(Qt::Key_Tab);
      reached = QApplication::focusWidget() == form->DBGrid1;
    }
    return reached;
  };
  // From is a day after to, so no load can match, yet the query still runs.
  rebuild(*form, kDemoToday + 1, kDemoToday, true, true);
  EXPECT_EQ(form->DS_Romaneio->rowCount(), 0);
  EXPECT_TRUE(form->Q_Romaneio.active());
  // An empty list keeps the grid out of the tab chain.
  EXPECT_FALSE(tabReachesGrid());

  rebuild(*form, kDemoToday, kDemoToday, true, true);
  EXPECT_FALSE(listedLoads(*form).empty());
  // With rows listed, Tab reaches the grid again.
  EXPECT_TRUE(tabReachesGrid());
  expectNoMessagesNorErrors();
}

TEST_F(ManifestWindow, SelectAllOnAnEmptyAndOnAFullList) {
  auto form = openWindow();
  // An inverted range gives an empty list, and select-all must then select nothing.
  rebuild(*form, kDemoToday + 1, kDemoToday, true, false);
  form->b_seleciona->click();
  EXPECT_FALSE(form->DBGrid1->selectionModel()->hasSelection());

  // Four days give more than ten rows.
  rebuild(*form, kDemoToday - 3, kDemoToday, true, true);
  const int rows = form->DS_Romaneio->rowCount();
  ASSERT_GT(rows, 10);
  form->b_seleciona->click();
  EXPECT_EQ(form->DBGrid1->selectionModel()->selectedRows().size(), rows);
  // Select-all leaves the last row current and scrolls it into the viewport.
  EXPECT_EQ(form->DBGrid1->currentIndex().row(), rows - 1);
  EXPECT_TRUE(
      form->DBGrid1->viewport()->rect().intersects(form->DBGrid1->visualRect(form->DS_Romaneio->index(rows - 1, 0))));

  // The expedition summary of all these loads would divide by a product's zero net
  // weight; it is printed into a file.
  exec(QStringLiteral("UPDATE NORDA_VEN.PRODUTO SET PESO_LIQUIDO = 1 WHERE PESO_LIQUIDO = 0"));
  QTemporaryDir dir;
  // The .pdf suffix makes QPrinter write a PDF file rather than print to a device.
  form->PrintDialog1.printer().setOutputFileName(dir.filePath(QStringLiteral("resumo.pdf")));
  // Queues one accepting answer for the print dialog that B_Imprime raises.
  dialogs.printAnswers.push_back({true});
  form->B_Imprime->click();
  // The collected numbers are every listed load, in list order. They appear both in clausulaIn()
  // and in key list 0.
  EXPECT_EQ(form->clausulaIn(), joined(listedLoads(*form)));
  EXPECT_EQ(keyList(0), listedLoads(*form));
  expectOnlyNoticesOfLoadsWithoutRows();
}

// Each print path starts with the check and the collection: the selected loads in the
// list's order (highest number first) whatever the order of the clicks, and key 0
// holding exactly them while other keys stay.
TEST_F(ManifestWindow, PrintRunsCollectTheSelectedLoadsInListOrder) {
  auto form = openWindow();
  rebuild(*form, kDemoToday - 1, kDemoToday, true, true);
  const auto listed = listedLoads(*form);
  ASSERT_GE(listed.size(), 5u);
  QTemporaryDir dir;  // the summary is printed, and the dot-matrix sheet written, into files
  form->PrintDialog1.printer().setOutputFileName(dir.filePath(QStringLiteral("resumo.pdf")));
  // The dot-matrix run writes its sheet to a text file in the temporary folder.
  form->RDprint1.redirect = dotmatrix::Destination::textFile(dir.filePath(QStringLiteral("sheet.txt")));
  for (QToolButton* button : {form->B_Visualiza, form->B_Imprime, form->SpeedButton1}) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Each pass seeds key 0 with a number outside the list, and key 1 with a row of its own. The
    // run must replace key 0 wholly and leave key 1 alone.
    exec(QStringLiteral("INSERT INTO CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 999999), (1, 555)"));
    QItemSelectionModel& selection = *form->DBGrid1->selectionModel();
    selection.clearSelection();
    // Rows are selected out of order, as 4, 0, 2; the collection must still come out as rows 0, 2,
    // 4.
    for (const int row : {4, 0, 2})
      selection.select(form->DS_Romaneio->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Only the print button gets a dialog answer; the preview and dot-matrix runs are clicked
    // without one.
    if (button == form->B_Imprime) dialogs.printAnswers.push_back({true});
    button->click();
    const std::vector<std::int64_t> chosen{listed[0], listed[2], listed[4]};
    EXPECT_EQ(form->clausulaIn(), joined(chosen));
    EXPECT_EQ(keyList(0), chosen);
    EXPECT_FALSE(keyList(1).empty());
    // BotaoClicado is expected back to false after each run.
    EXPECT_FALSE(form->BotaoClicado);
    // Clears key 1, so the next pass starts with just its own seeded row.
    exec(QStringLiteral("DELETE FROM CLAUSULA_IN WHERE CHAVE = 1"));
  }
  expectOnlyNoticesOfLoadsWithoutRows();
}

// A successful run first fills clausulaIn() and key 0, so the refusal below can be seen to empty
// both.
TEST_F(ManifestWindow, PrintRunWithNothingSelectedIsRefused) {
  auto form = openWindow();
  rebuild(*form, kDemoToday, kDemoToday, true, true);
  form->DBGrid1->selectRow(0);
  dialogs.printAnswers.push_back({true});
  form->B_Imprime->click();
  ASSERT_FALSE(form->clausulaIn().isEmpty());
  dialogs.messages.clear();  // what the run said about the load

  // With the selection cleared and focus moved away, the refusal's focus change to the grid can be
  // observed.
  form->DBGrid1->clearSelection();
  form->combo_empresas->setFocus();
  form->B_Visualiza->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Information);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) romaneio(s) !"));
  EXPECT_TRUE(form->clausulaIn().isEmpty());
  EXPECT_TRUE(keyList(0).empty());  // the last run's rows are gone
  // The refusal puts focus back on the grid for a new choice.
  EXPECT_EQ(QApplication::focusWidget(), form->DBGrid1);
  EXPECT_TRUE(errors.isEmpty());

  // The refusal leaves the button usable.
  const auto listed = listedLoads(*form);
  // The export load must be in today's list, so that selecting it alone proves the button runs
  // again after the refusal.
  const auto exportLoad = std::find(listed.begin(), listed.end(), norda::host::test::demoload::kExport);
  ASSERT_NE(exportLoad, listed.end());
  form->DBGrid1->selectRow(static_cast<int>(exportLoad - listed.begin()));
  form->B_Visualiza->click();
  EXPECT_EQ(form->clausulaIn(), QString::number(*exportLoad));
  // The successful run adds no box beyond the refusal's.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ManifestWindow, CompanyListShowsPermittedCompaniesWithTwoDigitCodes) {
  auto form = openWindow();
  QStringList want;
  // For codes 1 to 4, a company is expected only if user NORDA has a row for it in
  // USUARIO_EMPRESA.
  for (int code = 1; code <= 4; ++code) {
    const bool permitted =
        host::test::number(handle(), QStringLiteral("SELECT COUNT(*) FROM NORDA.USUARIO_EMPRESA "
                                                    "WHERE USERNAME = 'NORDA' AND CODIGO_EMPRESA = %1")
                                         .arg(code)) > 0;
    if (permitted)
      want << QStringLiteral("( 0%1) ").arg(code) +
                  host::test::text(
                      handle(),
                      QStringLiteral("SELECT RAZAO_SOCIAL FROM NORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = %1").arg(code));
  }
  // Sorted, since the combo is expected to list its texts in sorted order; with the code in front,
  // that is code order.
  want.sort();
  QStringList shown;
  for (int i = 0; i < form->combo_empresas->count(); ++i) shown << form->combo_empresas->itemText(i);
  ASSERT_EQ(want.size(), 3);  // the dormant company is not the user's
  EXPECT_EQ(shown, want);
  EXPECT_TRUE(form->combo_empresas->currentText().startsWith(QStringLiteral("( 01) ")));
}

TEST_F(ManifestWindow, UsersSeeTheirRegionsOnly) {
  // The login is set before the window opens, so the window's statement restricts loads to this
  // user's regions.
  session().settings.login = QStringLiteral("VENDEDOR");
  std::set<int> regions;
  // Collects which of regions 1 to 8 are linked to VENDEDOR in REGIAO_USUARIO, for the expected
  // list.
  for (const int region : {1, 2, 3, 4, 5, 6, 7, 8})
    if (host::test::number(handle(), QStringLiteral("SELECT COUNT(*) FROM NORDA_FIN.REGIAO_USUARIO "
                                                    "WHERE USUARIO = 'VENDEDOR' AND SEQUENCIAL_REGIAO_VENDA = %1")
                                         .arg(region)) > 0)
      regions.insert(region);
  {
    auto form = openWindow();
    rebuild(*form, kDemoToday - 3, kDemoToday, true, true);
    const auto want = norda::test::expectedLoads(loads, {1, kDemoToday - 3, kDemoToday, ListKind::All, regions});
    EXPECT_FALSE(want.empty());
    // The region filter must really drop some loads.
    EXPECT_NE(want, expected(1, kDemoToday - 3, kDemoToday, ListKind::All));
    EXPECT_EQ(listedLoads(*form), want);
  }
  // Without an employee row nothing is listed, and nothing is said.
  session().settings.login = QStringLiteral("ESTAGIARIO");
  auto form = openWindow();
  rebuild(*form, kDemoToday - 3, kDemoToday, true, true);
  EXPECT_EQ(form->DS_Romaneio->rowCount(), 0);
  expectNoMessagesNorErrors();
}

// Sealed loads red, loads with nothing shipped and no lots black, the others in the
// grid's colour; a selected row white.
TEST_F(ManifestWindow, RowColoursFollowTheLoadState) {
  auto form = openWindow();
  rebuild(*form, kDemoToday - 3, kDemoToday, true, true);
  // Each listed load falls into one of these four cases, by its facts.
  enum Rule { Sealed, NothingShippedNoLots, LotsButNothingShipped, SomethingShipped };
  std::set<Rule> met;
  for (int row = 0; row < form->DS_Romaneio->rowCount(); ++row) {
    // Row `row` of the grid is listed load `row`; factsOf finds that load's facts by its number.
    const auto& facts = norda::test::factsOf(loads, listedLoads(*form)[static_cast<std::size_t>(row)]);
    // false asks for an unselected row; an empty optional leaves the grid's own colour.
    const std::optional<QColor> colour = corDaFonte(false, form->DS_Romaneio->estado(row));
    if (facts.sealed) {
      EXPECT_EQ(colour, QColor(Qt::red)) << facts.id;
      met.insert(Sealed);
    } else if (facts.shippedOrders == 0 && facts.lotRows == 0) {
      EXPECT_EQ(colour, QColor(Qt::black)) << facts.id;
      met.insert(NothingShippedNoLots);
    } else {
      EXPECT_EQ(colour, std::nullopt) << facts.id;
      met.insert(facts.shippedOrders == 0 ? LotsButNothingShipped : SomethingShipped);
    }
    // Whatever the load's state, a selected row is white.
    EXPECT_EQ(corDaFonte(true, form->DS_Romaneio->estado(row)), QColor(Qt::white));
  }
  EXPECT_EQ(met.size(), 4u);  // every branch is met by some load
}

TEST_F(ManifestWindow, LinePreferencesOptionShowsOnlyWhenSomeLineHasThem) {
  const struct {
    const char* update;
    bool visible;
  } cases[] = {
      {"", true},
      {"UPDATE NORDA_VEN.LINHA SET LOCAL_EMBARQUE = NULL, HABILITA_PEPS = NULL", false},
      {"UPDATE NORDA_VEN.LINHA SET HABILITA_PEPS = 3", false},
      {"UPDATE NORDA_VEN.LINHA SET HABILITA_PEPS = 2 WHERE SEQUENCIAL_LINHA = 1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.update);
    // The first case runs on the data as it is.
    if (*c.update) exec(QString::fromLatin1(c.update));
    // A new window per case, since the option's visibility is decided as the window opens.
    auto form = openWindow();
    EXPECT_EQ(form->chkPreferenciasLinha->isVisible(), c.visible);
    EXPECT_FALSE(form->chkPreferenciasLinha->isChecked());
  }
}

TEST_F(ManifestWindow, DatabaseErrorReachesTheErrorHandlerAndTheWindowStays) {
  auto form = openWindow();
  // Dropped inside the test's transaction, so TearDown's rollback restores the view.
  exec(QStringLiteral("DROP VIEW NORDA_VEN.V_ROMANEIO"));
  form->b_executa->click();
  // Exactly one error reaches the handler, and it names the missing view.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("V_ROMANEIO"), Qt::CaseInsensitive)) << errors[0].toStdString();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->DS_Romaneio->rowCount(), 0);
}

TEST_F(ManifestWindow, QRDestroiClosesLeftoverPreviewWindows) {
  auto form = openWindow();
  // QPointer turns null once its window is deleted, which is how the test sees QRDestroi close
  // them.
  QPointer<report::PreviewWindow> first = new report::PreviewWindow(report::Document{});
  // The second window is never shown, yet it is expected to be closed as well.
  QPointer<report::PreviewWindow> second = new report::PreviewWindow(report::Document{});
  first->show();
  form->QRDestroi();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  EXPECT_TRUE(form->isVisible());
}

// Pictures for a person to look at: the window over the demo data, its calendar
// pop-up and its print dialog, the toolkit's own texts in Portuguese.
TEST_F(ManifestWindow, PicturesInPortuguese) {
  auto form = openWindow();
  rebuild(*form, kDemoToday - 1, kDemoToday, true, true);
  form->DBGrid1->selectRow(1);
  form->DBGrid1->setFocus();
  // Pictures go to the test output folder's manifest directory, which is created if absent.
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/manifest");
  QDir().mkpath(folder);
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/F_Rel_Expedicao.png")));

  form->AdrockDateTimeEdit2->showCalendar();
  QCalendarWidget* calendar = form->AdrockDateTimeEdit2->calendar();
  ASSERT_NE(calendar, nullptr);
  // The month name checks that the calendar uses the Portuguese locale.
  EXPECT_EQ(calendar->locale().monthName(12), QStringLiteral("dezembro"));
  EXPECT_TRUE(calendar->grab().save(folder + QStringLiteral("/calendario.png")));
  calendar->hide();

  // Built on the window's own printer and shown, so its button texts and picture are those the
  // user would get.
  QPrintDialog print(&form->PrintDialog1.printer(), form.get());
  print.show();
  QStringList buttons;
  for (const QPushButton* button : print.findChildren<QPushButton*>()) buttons << button->text();
  // The ampersand is the shortcut marker in the button's text.
  EXPECT_TRUE(buttons.contains(QStringLiteral("&Imprimir"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Cancelar"))) << buttons.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(print.grab().save(folder + QStringLiteral("/impressao.png")));
}
