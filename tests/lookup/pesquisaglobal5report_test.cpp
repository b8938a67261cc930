// TF_PesquisaGlobal5Report driven as a user would: the first search when shown, the
// active filter, ticks with select-all, clear-all and invert, what Open returns in
// multiple and single selection, the reset of the parameters, the column limits and
// the colours of inactive rows.
#include "module/lookup/pesquisaglobal5report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "forms/formtesting.h"
#include "lookup/lookupfixture.h"
#include "module/exports/lifecycle.h"
#include "module/lookup/gradeselecao.h"

using namespace norda;
using namespace norda::module;

namespace {

// SEL is a constant 0 first column that the multiple-selection grid turns into the tick column;
// kPessoas has none.
const QString kMarcadas = QStringLiteral("SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM NORDA.PESSOA");
const QString kPessoas = QStringLiteral("SELECT CODIGO, NOME, CIDADE, ATIVO FROM NORDA.PESSOA");

class PesquisaRelatorio : public norda::test::LookupTest {
 protected:
  TF_PesquisaGlobal5Report& dialog() { return *F_PesquisaGlobal5Report; }
  // Sets the statement and the selection mode before Open; the act runs while the dialog is shown,
  // and an empty optional means nothing was chosen.
  std::optional<QStringList> open(const QString& sql, bool multiple, std::function<void()> act) {
    dialog().parametrosPesquisa.Sql = sql;
    dialog().parametrosPesquisa.utilizaMultiplasSelecao = multiple;
    dialogs.onModal = [act = std::move(act)](QDialog& window) {
      norda::test::showActive(window);
      act();
      return window.isVisible() ? int(QDialog::Rejected) : window.result();
    };
    return dialog().Open();
  }
  // Reads DataSource1, the model behind cxGrid1, by model column.
  QStringList column(int grid) { return norda::test::columnTexts(*dialog().DataSource1, grid); }
  QStringList ticks() {
    QStringList marks;
    // marca gives each row's tick as the text 0 or 1.
    for (int row = 0; row < dialog().DataSource1->rowCount(); ++row) marks << dialog().DataSource1->marca(row).toText();
    return marks;
  }
  void tick(int row) {
    QTableView& grid = *dialog().cxGrid1;
    // Clicks the centre of the row's tick cell, toggling it as a user would.
    const QRect cell = grid.visualRect(grid.model()->index(row, GradeSelecao::grdColunSelecionado));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }
};

}  // namespace

TEST_F(PesquisaRelatorio, TicksRowsAndReturnsTheirValues) {
  QStringList shownAtFirst;
  QStringList afterSelectAll;
  QStringList afterInvert;
  QStringList afterSearchAgain;
  const auto chosen = open(kMarcadas, true, [&] {
    EXPECT_TRUE(dialog().pnlAtivo->isVisible());
    EXPECT_TRUE(dialog().pnlMultiplasSelecao->isVisible());
    EXPECT_FALSE(dialog().cxGrid1->isColumnHidden(GradeSelecao::grdColunSelecionado));
    // Of CODIGO, NOME, CIDADE, ATIVO and SEL only three columns are listed, and NOME is
    // preselected.
    EXPECT_EQ(dialog().ComboBox1->currentText(), QStringLiteral("NOME"));  // SEL and ATIVO left out
    EXPECT_EQ(dialog().ComboBox1->count(), 3);
    EXPECT_EQ(QApplication::focusWidget(), dialog().Word_Search);
    shownAtFirst = column(1);
    dialog().b_SelecionarTodos->click();
    afterSelectAll = ticks();
    // Trace: select-all ticks all five, tick(1) unticks the second row, invert leaves only that
    // one ticked, and a fresh search clears every tick. Ticking rows 1 and 3 then picks codes 2
    // and 6, which Return on the grid returns.
    tick(1);
    dialog().b_InverterSelecao->click();
    afterInvert = ticks();
    dialog().Word_Search->setFocus();
    norda::test::pressKey(Qt::Key_Return);  // the same search again: the ticks are gone
    afterSearchAgain = ticks();
    tick(1);
    tick(3);
    dialog().cxGrid1->setFocus();
    norda::test::pressKey(Qt::Key_Return);
  });
  EXPECT_EQ(shownAtFirst, (QStringList{"1", "2", "4", "6", "7"}));  // active rows only
  EXPECT_EQ(afterSelectAll, (QStringList{"1", "1", "1", "1", "1"}));
  EXPECT_EQ(afterInvert, (QStringList{"0", "1", "0", "0", "0"}));
  EXPECT_EQ(afterSearchAgain, (QStringList{"0", "0", "0", "0", "0"}));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, (QStringList{"2", "6"}));
  // The parameters are back to their defaults.
  EXPECT_TRUE(dialog().parametrosPesquisa.Sql.isEmpty());
  EXPECT_FALSE(dialog().parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(dialog().parametrosPesquisa.DefaultOperator.toInt(), 3);
  EXPECT_FALSE(dialog().Query.active());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PesquisaRelatorio, FiltersByTheActiveFlagAndPaintsInactiveRowsRed) {
  QStringList onlyInactive;
  QStringList both;
  QColor inactiveColour;
  QColor activeColour;
  std::size_t messagesWithNeither = 0;
  QStringList statement;
  open(kPessoas, false, [&] {
    EXPECT_TRUE(dialog().cxGrid1->isColumnHidden(GradeSelecao::grdColunSelecionado));
    // Only active rows show at first, so chkAtivos starts ticked; unticking it leaves neither box
    // ticked, giving one information message and no search.
    QTest::mouseClick(dialog().chkAtivos, Qt::LeftButton);  // neither ticked: the message, no search
    messagesWithNeither = dialogs.messages.size();
    // Inactive alone gives codes 3 and 5, and the statement ends with the ATIVO = 0 condition.
    QTest::mouseClick(dialog().chkInativos, Qt::LeftButton);
    onlyInactive = column(1);
    statement = dialog().Query.sql();
    QTest::mouseClick(dialog().chkAtivos, Qt::LeftButton);
    both = column(1);
    // Model row 2 is code 3, inactive, drawn red; row 1 is code 2, active, drawn black.
    inactiveColour = dialog().DataSource1->index(2, 2).data(Qt::ForegroundRole).value<QColor>();
    activeColour = dialog().DataSource1->index(1, 2).data(Qt::ForegroundRole).value<QColor>();
  });
  ASSERT_EQ(messagesWithNeither, 1u);
  EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Information);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
  EXPECT_EQ(onlyInactive, (QStringList{"3", "5"}));
  EXPECT_EQ(statement.last(), QStringLiteral(" AND ATIVO = 0 "));
  EXPECT_EQ(both, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(inactiveColour, QColor(Qt::red));
  EXPECT_EQ(activeColour, QColor(Qt::black));
}

TEST_F(PesquisaRelatorio, AFirstSearchFindingOneRowClosesAtOnce) {
  // The word is set before Open, so the first search on showing finds only O'BRIEN and the dialog
  // returns that row without showing; the act would fail the test if it ran.
  dialog().Word_Search->setText(QStringLiteral("o'brien"));
  const auto chosen = open(kMarcadas, true, [] { ADD_FAILURE() << "shown"; });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QStringList{"2"});  // the only row, though not ticked
  EXPECT_TRUE(dialogs.modalWindows.isEmpty());
}

TEST_F(PesquisaRelatorio, CancellingReturnsNothingAndResetsTheParameters) {
  dialog().parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
  dialog().parametrosPesquisa.ResultField = db::Variant::fromInt(2);
  // Escape cancels, giving nothing, and the fields set before Open return to their defaults: an
  // empty active-field name and ResultField 1.
  EXPECT_FALSE(open(kMarcadas, true, [] { norda::test::pressKey(Qt::Key_Escape); }).has_value());
  EXPECT_EQ(dialogs.modalWindows.size(), 1);
  EXPECT_TRUE(dialog().parametrosPesquisa.nomeCampoAtivo.isEmpty());
  EXPECT_EQ(dialog().parametrosPesquisa.ResultField.toInt(), 1);

  // A statement the database refuses: nothing, and the parameters reset.
  EXPECT_FALSE(open(QStringLiteral("SELECT NADA FROM NORDA.PESSOA"), false, [] {}).has_value());
  EXPECT_TRUE(dialog().parametrosPesquisa.Sql.isEmpty());
}

// "ATIVO" inside a longer name still turns the filter on, on a column the statement
// does not have: the first search fails into the error window and the dialog shows.
TEST_F(PesquisaRelatorio, AtivoInsideALongerNameTurnsTheFilterOn) {
  bool filterShown = false;
  // NOME_INATIVO contains ATIVO, so the filter panel shows, and the condition it adds names a
  // column the statement lacks.
  open(QStringLiteral("SELECT CODIGO, NOME AS NOME_INATIVO FROM NORDA.PESSOA"), false,
       [&] { filterShown = dialog().pnlAtivo->isVisible(); });
  EXPECT_TRUE(filterShown);
  // The failed first search still leaves the dialog shown once, with one error naming ATIVO.
  EXPECT_EQ(dialogs.modalWindows.size(), 1);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("ATIVO"))) << errors[0].toStdString();
}

TEST_F(PesquisaRelatorio, ShowsNineColumnsOrTenWithTheTicks) {
  const QString twelve = QStringLiteral(
      "SELECT 1 SEL, CODIGO C2, CODIGO C3, CODIGO C4, CODIGO C5, CODIGO C6, CODIGO C7, CODIGO C8, CODIGO C9,"
      " CODIGO C10, CODIGO C11, NOME C12 FROM NORDA.PESSOA");
  // Of twelve columns, multiple selection shows the untitled tick column plus C2 to C10, ten in
  // all; single selection shows SEL as a plain column plus C2 to C9, nine in all.
  for (const bool multiple : {true, false}) {
    SCOPED_TRACE(multiple);
    QStringList titles;
    open(twelve, multiple, [&] {
      const QTableView& grid = *dialog().cxGrid1;
      for (int c = 0; c < grid.model()->columnCount(); ++c)
        if (!grid.isColumnHidden(c)) titles << grid.model()->headerData(c, Qt::Horizontal).toString();
      // Column 1 is sized to its contents in both modes.
      EXPECT_EQ(dialog().cxGrid1->horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    });
    if (multiple)
      EXPECT_EQ(titles, (QStringList{"", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"}));
    else
      EXPECT_EQ(titles, (QStringList{"SEL", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PesquisaRelatorio, ADoubleClickTicksTheRowAndAccepts) {
  // Among the active rows shown first, row 3 is code 6; the double click ticks it and accepts, so
  // only 6 is returned.
  const auto chosen = open(kMarcadas, true, [&] { norda::test::doubleClick(*dialog().cxGrid1, 3, 2); });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QStringList{"6"});
}
