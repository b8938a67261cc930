// TF_PesquisaGlobal driven as a user would: the pattern of the typed word for each
// match mode, accepting and cancelling with the keys, the values of the chosen row,
// the sort by clicked column titles and a sort the database refuses.
#include "module/lookup/pesquisaglobal.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "forms/formtesting.h"
#include "lookup/lookupfixture.h"
#include "module/exports/lifecycle.h"

using namespace norda;
using namespace norda::module;

namespace {

// Two parts: open(false) keeps only the first, so that query has no WordSearch parameter, while
// open(true) adds the WHERE whose parameter the dialog fills from the typed word.
const QStringList kPessoas{QStringLiteral("SELECT CODIGO, NOME, CIDADE FROM NORDA.PESSOA"),
                           QStringLiteral("WHERE UPPER(NOME) LIKE :WordSearch")};

// Clicks 4 pixels inside the left edge of the column's section, at half the header's height, in
// the header viewport's coordinates, so the click lands on that title and not on a section border.
void clickTitle(QTableView& grid, int column) {
  QHeaderView& header = *grid.horizontalHeader();
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                    QPoint(header.sectionViewportPosition(column) + 4, header.height() / 2));
}

class PesquisaGlobal : public norda::test::LookupTest {
 protected:
  TF_PesquisaGlobal& dialog() { return *F_PesquisaGlobal; }
  // ResultField 2 makes the accepted value the second column, NOME, as the "O'BRIEN" result shows.
  // The modal hook runs act while the window is shown, then reports Rejected if act left the
  // window open, otherwise the result the window set, so the keys a test presses decide what Open
  // returns.
  db::Variant open(bool wordSearch, std::function<void()> act) {
    dialog().Query.setSql(wordSearch ? kPessoas : kPessoas.mid(0, 1));
    dialog().ResultField = 2;
    dialog().WordSearch = wordSearch;
    dialogs.onModal = [act](QDialog& window) {
      norda::test::showActive(window);
      act();
      return window.isVisible() ? int(QDialog::Rejected) : window.result();
    };
    return dialog().Open();
  }
};

}  // namespace

// The cases show the typed word trimmed and uppercased ("  ab " gives "AB%"). RadioButton2 appends
// %, RadioButton3 prepends it and RadioButton1 wraps the word. An empty word gives "%%" and
// matches all seven rows. Quotes stay inside the parameter value, so "' or 1=1 --" matches only
// row 6.
TEST_F(PesquisaGlobal, FillsTheParameterFromTheWordAndTheMatchMode) {
  struct Case {
    const char* typed;
    QRadioButton* TF_PesquisaGlobal::*mode;
    const char* pattern;
    QStringList codes;
  } cases[] = {
      {"  ab ", &TF_PesquisaGlobal::RadioButton2, "AB%", {}},
      {"", &TF_PesquisaGlobal::RadioButton1, "%%", {"1", "2", "3", "4", "5", "6", "7"}},
      {"bruno", &TF_PesquisaGlobal::RadioButton2, "BRUNO%", {"5", "7"}},
      {"caixas", &TF_PesquisaGlobal::RadioButton3, "%CAIXAS", {"4"}},
      {"o'brien", &TF_PesquisaGlobal::RadioButton1, "%O'BRIEN%", {"2"}},
      {"' or 1=1 --", &TF_PesquisaGlobal::RadioButton1, "%' OR 1=1 --%", {"6"}},
      // % and _ are data, as in the other lookups: the caller's LIKE gets an escape clause
      {"bruno_", &TF_PesquisaGlobal::RadioButton2, "BRUNO\\_%", {"5"}},
      {"50%", &TF_PesquisaGlobal::RadioButton1, "%50\\%%", {"3"}},
      {"%", &TF_PesquisaGlobal::RadioButton1, "%\\%%", {"3"}},
      {"_", &TF_PesquisaGlobal::RadioButton1, "%\\_%", {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QString pattern;
    QStringList codes;
    QWidget* focusAfter = nullptr;
    const db::Variant chosen = open(true, [&] {
      EXPECT_TRUE(dialog().Panel1->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), dialog().Word_Search);
      (dialog().*c.mode)->setChecked(true);
      QTest::keyClicks(dialog().Word_Search, QString::fromUtf8(c.typed));
      norda::test::pressKey(Qt::Key_Return);  // searches, then moves to the grid
      pattern = dialog().Query.paramByName(QStringLiteral("WordSearch")).value().toText();
      codes = norda::test::columnTexts(*dialog().DBGrid1->model(), 0);
      focusAfter = QApplication::focusWidget();
      norda::test::pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(pattern, QString::fromUtf8(c.pattern));
    EXPECT_EQ(codes, c.codes);
    // Return both runs the search and moves the focus, so after it the grid, not the word field,
    // has the focus.
    EXPECT_EQ(focusAfter, dialog().DBGrid1);
    EXPECT_TRUE(chosen.isNull());  // Esc cancels
  }
  // The last case checked RadioButton1, and the dialog is reused by every open, so the mode set in
  // one use is still checked afterwards.
  EXPECT_TRUE(dialog().RadioButton1->isChecked());  // the last mode stays for the next use
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// selectRow(1) is the second row, code 2. GetResults counts columns from 1: 1 is CODIGO, 3 is
// CIDADE.
TEST_F(PesquisaGlobal, EnterInTheGridAcceptsTheCurrentRowAndKeepsItsValues) {
  const db::Variant chosen = open(false, [&] {
    EXPECT_FALSE(dialog().Panel1->isVisible());
    EXPECT_FALSE(dialog().Pesquisar1->isEnabled());
    dialog().DBGrid1->setFocus();
    // With WordSearch false the search panel is hidden and Pesquisar1 disabled, so F3 must leave
    // the rows as they are.
    norda::test::pressKey(Qt::Key_F3);  // no search without WordSearch
    dialog().DBGrid1->selectRow(1);
    norda::test::pressKey(Qt::Key_Return);
  });
  EXPECT_EQ(chosen.toText(), QStringLiteral("O'BRIEN"));
  EXPECT_EQ(dialog().GetResults(1).toInt(), 2);
  EXPECT_EQ(dialog().GetResults(3).toText(), QStringLiteral("LONDRES"));
  // The query is closed once Open returns, whether the row was accepted or the dialog cancelled.
  EXPECT_FALSE(dialog().Query.active());

  // Cancelling returns Null and leaves the results of the last accepted row.
  EXPECT_TRUE(open(false, [] { QTest::mouseClick(F_PesquisaGlobal->B_Cancela, Qt::LeftButton); }).isNull());
  // A cancel does not clear the values kept from the last accepted row.
  EXPECT_EQ(dialog().GetResults(1).toInt(), 2);
  EXPECT_FALSE(dialog().Query.active());
}

// Three clicks on the same title cycle ascending, descending, ascending. A click on column 2 then
// rewrites the statement: the where stays, gets an ESCAPE clause and is followed by order by
// "CIDADE" ASC with its marker comment. The first city in that order is LONDRES.
TEST_F(PesquisaGlobal, ClickedTitlesSortAscendingDescendingAscending) {
  QStringList orders;
  QString statement;
  open(true, [&] {
    for (int click = 0; click < 3; ++click) {
      clickTitle(*dialog().DBGrid1, 0);
      orders << norda::test::columnTexts(*dialog().DBGrid1->model(), 0).join(',');
    }
    clickTitle(*dialog().DBGrid1, 2);
    statement = dialog().Query.text();
    orders << norda::test::columnTexts(*dialog().DBGrid1->model(), 2).first();
  });
  EXPECT_EQ(orders, (QStringList{"1,2,3,4,5,6,7", "7,6,5,4,3,2,1", "1,2,3,4,5,6,7", "LONDRES"}));
  EXPECT_TRUE(statement.endsWith(
      QStringLiteral("where UPPER(NOME) LIKE :WordSearch ESCAPE '\\' order by \"CIDADE\" ASC /* ORDER ASC */")))
      << statement.toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The statement already orders by "NOME", and column 1 is clicked. The expected codes 1 to 7 are
// the table's own order, not a sort by NOME.
TEST_F(PesquisaGlobal, TheCallersOwnOrderOnTheClickedColumnIsDropped) {
  QStringList codes;
  dialog().Query.setSql({QStringLiteral("SELECT CODIGO, NOME FROM NORDA.PESSOA ORDER BY \"NOME\"")});
  dialogs.onModal = [&](QDialog& window) {
    norda::test::showActive(window);
    clickTitle(*dialog().DBGrid1, 1);
    codes = norda::test::columnTexts(*dialog().DBGrid1->model(), 0);
    return int(QDialog::Rejected);
  };
  dialog().WordSearch = false;
  dialog().Open();
  EXPECT_EQ(codes, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));  // the table's own order
}

// A statement whose "where" is inside a word cannot be rewritten: the message, the
// previous statement back and its rows shown again.
TEST_F(PesquisaGlobal, ASortTheDatabaseRefusesIsUndone) {
  // The alias SOMEWHERE holds "WHERE" inside a word. That makes the sort rewrite fail: one error
  // message, the statement back as it was and its seven rows shown again.
  const QStringList original{QStringLiteral("SELECT CODIGO, NOME AS SOMEWHERE FROM NORDA.PESSOA")};
  dialog().Query.setSql(original);
  dialog().WordSearch = false;
  QStringList statement;
  int rows = 0;
  dialogs.onModal = [&](QDialog& window) {
    norda::test::showActive(window);
    clickTitle(*dialog().DBGrid1, 0);
    statement = dialog().Query.sql();
    rows = dialog().DBGrid1->model()->rowCount();
    return int(QDialog::Rejected);
  };
  dialog().Open();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, ui::MessageKind::Error);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Erro no filtro!"));
  EXPECT_EQ(statement, original);
  EXPECT_EQ(rows, 7);
  EXPECT_TRUE(errors.isEmpty());  // the click ends silently
}
