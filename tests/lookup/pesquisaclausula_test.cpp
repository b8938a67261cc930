// TF_PesquisaGlobal2 and TF_PesquisaGlobal5 driven as a user would: the column and
// comparison lists, searches whose words hold quotes, wildcards and SQL that are all
// found literally, one WHERE line however many searches, a column name that is not the
// statement's, sorting by a title, and what TF_PesquisaGlobal5 adds (ROWID out of
// sight, the caller's order, a single row found accepted at once).
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "forms/formtesting.h"
#include "lookup/lookupfixture.h"
#include "module/exports/lifecycle.h"
#include "module/lookup/pesquisaglobal2.h"
#include "module/lookup/pesquisaglobal5.h"

using namespace norda;
using namespace norda::module;

namespace {

// Three columns, so grid column 0 is CODIGO, 1 NOME and 2 CIDADE.
const QString kPessoas = QStringLiteral("SELECT CODIGO, NOME, CIDADE FROM NORDA.PESSOA");

// Acts on the dialog while it is shown; an act that leaves it open cancels it.
void whileShown(norda::test::ScriptedDialogs& dialogs, std::function<void(QDialog&)> act) {
  // Stands in for the modal loop: the window is shown active, the act runs, and the dialog's own
  // result is returned only if the act closed it; a window still visible counts as Rejected, so
  // Open returns nothing chosen.
  dialogs.onModal = [act = std::move(act)](QDialog& window) {
    norda::test::showActive(window);
    act(window);
    return window.isVisible() ? int(QDialog::Rejected) : window.result();
  };
}

// Chooses the column, comparison and letter case, types the word and presses Enter.
void search(TF_PesquisaClausula& dialog, const QString& column, const QString& comparison, QRadioButton* letterCase,
            const QString& word) {
  dialog.ComboBox1->setCurrentText(column);
  dialog.ComboBox2->setCurrentText(comparison);
  // The letter case is chosen before typing so the search reads the new choice.
  letterCase->setChecked(true);
  dialog.Word_Search->setFocus();
  // Clearing first means keyClicks types only this word, not after the previous one; typing by key
  // events lets the edit's handlers run as for a user.
  dialog.Word_Search->clear();
  QTest::keyClicks(dialog.Word_Search, word);
  // Return in the word box runs the search.
  QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
}

using PesquisaGlobal2 = norda::test::LookupTest;
using PesquisaGlobal5 = norda::test::LookupTest;

}  // namespace

TEST_F(PesquisaGlobal2, OpensWithTheColumnsAndTheChosenComparison) {
  TF_PesquisaGlobal2& dialog = *F_PesquisaGlobal2;
  QStringList columns;
  QStringList comparisons;
  // The lists and focus are read inside the act, while the dialog is shown and its combos are
  // filled.
  whileShown(dialogs, [&](QDialog&) {
    for (int i = 0; i < dialog.ComboBox1->count(); ++i) columns << dialog.ComboBox1->itemText(i);
    for (int i = 0; i < dialog.ComboBox2->count(); ++i) comparisons << dialog.ComboBox2->itemText(i);
    EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("NOME"));
    EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Finalizado"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
    // Row 3 is CODIGO 4; the double click accepts that row, and Open, given 1 as its first number,
    // returns the CODIGO, 4.
    norda::test::doubleClick(*dialog.DBGrid1, 3, 1);
  });
  EXPECT_EQ(dialog.Open(kPessoas, 1, 2, 3, pgWordSearch).toInt(), 4);
  EXPECT_EQ(columns, (QStringList{"CODIGO", "NOME", "CIDADE"}));
  EXPECT_EQ(comparisons, (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
  // Open leaves the query closed once the dialog is gone.
  EXPECT_FALSE(dialog.Query.active());

  // Without search: no panel, no button, no F3.
  whileShown(dialogs, [&](QDialog&) {
    EXPECT_FALSE(dialog.Panel1->isVisible());
    EXPECT_FALSE(dialog.B_Pesquisa->isVisible());
    EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
    dialog.DBGrid1->setFocus();
    norda::test::pressKey(Qt::Key_Return);
  });
  // With pgSingle the search controls are off; Return on the grid accepts the current row, the
  // first one, and the first number 2 makes Open return its NOME, ANA SILVA.
  EXPECT_EQ(dialog.Open(kPessoas, 2, 1, 1, pgSingle).toText(), QStringLiteral("ANA SILVA"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PesquisaGlobal2, FindsEveryWordLiterally) {
  TF_PesquisaGlobal2& dialog = *F_PesquisaGlobal2;
  // All cases run in one showing, each search rewriting the same statement. Worked cases: 50%
  // finds only row 3 because the percent is escaped, not 5000 CAIXAS; Iniciado with Minusculas
  // turns BRUNO into bruno% against Lower(NOME), matching BRUNO_X and bruno; " bruno " is trimmed
  // and compared exactly, so only row 7; Finalizado with a lowercase a matches nothing since ANA
  // SILVA ends in an uppercase A; >= O in upper case leaves only O'BRIEN, as every other
  // upper-cased name sorts before O.
  struct Case {
    const char* comparison;
    QRadioButton* TF_PesquisaGlobal2::*letterCase;
    const char* word;
    QStringList codes;
  } cases[] = {
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "o'brien", {"2"}},
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "50%", {"3"}},  // not 5000 CAIXAS
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "_x", {"5"}},
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "%", {"3"}},  // as F_PesquisaGlobal finds it
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "_", {"5"}},
      {"Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "' OR 1=1 --", {"6"}},
      {"=", &TF_PesquisaGlobal2::RadioIdentico, "' OR 1=1 --", {"6"}},
      {"Iniciado", &TF_PesquisaGlobal2::RadioMinuscula, "BRUNO", {"5", "7"}},
      {"=", &TF_PesquisaGlobal2::RadioIdentico, " bruno ", {"7"}},
      {"Finalizado", &TF_PesquisaGlobal2::RadioIdentico, "a", {}},
      {">=", &TF_PesquisaGlobal2::RadioMaiuscula, "O", {"2"}},
  };
  QStringList statement;
  whileShown(dialogs, [&](QDialog&) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.word);
      search(dialog, QStringLiteral("NOME"), QString::fromUtf8(c.comparison), dialog.*c.letterCase,
             QString::fromUtf8(c.word));
      // Grid column 0 is CODIGO; an empty list means the search found no row.
      EXPECT_EQ(norda::test::columnTexts(*dialog.DBGrid1->model(), 0), c.codes);
      // Each search moves the focus to the grid.
      EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);
    }
    statement = dialog.Query.sql();
  });
  // The act never closes the dialog, so it ends rejected and only the captured statement is
  // checked.
  dialog.Open(kPessoas, 1, 2, 1, pgWordSearch);
  // However many searches ran, the statement keeps a single WHERE line under a single marker.
  EXPECT_EQ(norda::test::linesStartingWith(statement, QStringLiteral("WHERE ")).size(), 1)
      << statement.join('\n').toStdString();
  EXPECT_EQ(statement.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The column list is a drop-down list of the statement's columns; a name that is not
// one of them never reaches the database.
TEST_F(PesquisaGlobal2, RefusesAColumnThatIsNotTheStatements) {
  TF_PesquisaGlobal2& dialog = *F_PesquisaGlobal2;
  QStringList statement;
  whileShown(dialogs, [&](QDialog&) {
    // The combo is made editable only to type a name whose quotes would break out of a quoted
    // identifier, and is put back to a drop-down list afterwards.
    EXPECT_FALSE(dialog.ComboBox1->isEditable());
    dialog.ComboBox1->setEditable(true);
    dialog.ComboBox1->setEditText(QStringLiteral("NOME\") = 'x' OR (\"NOME"));
    dialog.B_Pesquisa->click();
    statement = dialog.Query.sql();
    dialog.ComboBox1->setEditable(false);
  });
  dialog.Open(kPessoas, 1, 2, 1, pgWordSearch);
  // The dialog refuses the name with one error, before writing any WHERE line.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("Coluna de pesquisa desconhecida"))) << errors[0].toStdString();
  EXPECT_TRUE(norda::test::linesStartingWith(statement, QStringLiteral("WHERE ")).isEmpty());
}

TEST_F(PesquisaGlobal2, ClickedTitlesSortAscending) {
  TF_PesquisaGlobal2& dialog = *F_PesquisaGlobal2;
  QStringList firstCities;
  QStringList statement;
  whileShown(dialogs, [&](QDialog&) {
    // The word e in CIDADE, in upper case, finds RECIFE, LONDRES, RECIFE and recife, so LONDRES
    // sorts first when ascending.
    search(dialog, QStringLiteral("CIDADE"), QStringLiteral("Contendo"), dialog.RadioMaiuscula, QStringLiteral("e"));
    QHeaderView& header = *dialog.DBGrid1->horizontalHeader();
    for (int click = 0; click < 2; ++click) {
      // Four pixels inside the left edge of section 2 lands on the CIDADE title; it is clicked
      // twice.
      QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                        QPoint(header.sectionViewportPosition(2) + 4, header.height() / 2));
      firstCities << norda::test::columnTexts(*dialog.DBGrid1->model(), 2).first();
    }
    statement = dialog.Query.sql();
  });
  dialog.Open(kPessoas, 1, 2, 1, pgWordSearch);
  // A second click on the same title keeps the ascending order, LONDRES first both times.
  EXPECT_EQ(firstCities, (QStringList{"LONDRES", "LONDRES"}));
  // The first three lines are skipped; the search's WHERE and the title's ORDER BY, with no DESC,
  // follow their marker comments.
  EXPECT_EQ(statement.mid(3),
            (QStringList{"/* Clausula WHERE */", "WHERE Upper(\"CIDADE\") LIKE :PESQUISA_VALOR ESCAPE '\\' ",
                         "/* Clausula ORDER BY */", "ORDER BY \"CIDADE\""}));
}

TEST_F(PesquisaGlobal5, HidesRowidAndKeepsTheCallersOrder) {
  TF_PesquisaGlobal5& dialog = *F_PesquisaGlobal5;
  QStringList columns;
  QStringList names;
  bool rowidHidden = false;
  whileShown(dialogs, [&](QDialog&) {
    for (int i = 0; i < dialog.ComboBox1->count(); ++i) columns << dialog.ComboBox1->itemText(i);
    EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("NOME"));  // DefaultField counts ROWID
    EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));
    // ROWID is grid column 0, hidden and left out of the column list, so NOME is grid column 2.
    rowidHidden = dialog.DBGrid1->isColumnHidden(0);
    names = norda::test::columnTexts(*dialog.DBGrid1->model(), 2);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
  });
  // The caller's order is given as " NOME ", spaces included. In byte order the quote sorts before
  // digits and uppercase before lowercase, so ' OR 1=1 -- comes first and bruno last; the rejected
  // dialog gives a null value.
  EXPECT_TRUE(dialog
                  .Open(QStringLiteral("SELECT ROWID, CODIGO, NOME FROM NORDA.PESSOA"), 2, 3, 3, pgWordSearch,
                        QStringLiteral(" NOME "))
                  .isNull());
  EXPECT_EQ(columns, (QStringList{"CODIGO", "NOME"}));
  EXPECT_TRUE(rowidHidden);
  ASSERT_EQ(names.size(), 7);
  EXPECT_EQ(names.first(), QStringLiteral("' OR 1=1 --"));
  EXPECT_EQ(names.last(), QStringLiteral("bruno"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PesquisaGlobal5, ASearchFindingOneRowAcceptsItAtOnce) {
  TF_PesquisaGlobal5& dialog = *F_PesquisaGlobal5;
  bool openAfterNothingFound = false;
  int rowsAfterNothingFound = -1;
  whileShown(dialogs, [&](QDialog& window) {
    // B_Localiza is enabled only while the word box holds text.
    EXPECT_FALSE(dialog.B_Localiza->isEnabled());
    dialog.Word_Search->setFocus();
    QTest::keyClicks(dialog.Word_Search, QStringLiteral("xyz"));
    EXPECT_TRUE(dialog.B_Localiza->isEnabled());
    // xyz finds no row, leaving the grid empty and the dialog open.
    QTest::mouseClick(dialog.B_Localiza, Qt::LeftButton);
    openAfterNothingFound = window.isVisible();
    rowsAfterNothingFound = dialog.DBGrid1->model()->rowCount();
    dialog.Word_Search->clear();
    EXPECT_FALSE(dialog.B_Localiza->isEnabled());
    QTest::keyClicks(dialog.Word_Search, QStringLiteral("o'b"));
    // o'b finds only O'BRIEN; F3 searches, the single row is accepted at once and the dialog
    // closes itself, so Open returns its CIDADE, LONDRES, for result field 3.
    norda::test::pressKey(Qt::Key_F3);
  });
  EXPECT_EQ(dialog.Open(kPessoas, 3, 2, 3, pgWordSearch, QString()).toText(), QStringLiteral("LONDRES"));
  EXPECT_TRUE(openAfterNothingFound);
  EXPECT_EQ(rowsAfterNothingFound, 0);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
