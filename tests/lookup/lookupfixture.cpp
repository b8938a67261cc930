/*
 * Prepares each lookup test: SetUp creates and fills the people table in the host database, loads
 * the module, binds it to the host as SQLite, and routes the module application's dialogs and
 * exceptions to the fixture, while TearDown releases the module. The free helpers read one model
 * column as display texts, double-click a grid cell with real mouse events, and keep the statement
 * lines that start with a prefix.
 */
#include "lookup/lookupfixture.h"

#include <QAbstractItemView>
#include <QTest>

#include "module/exports/lifecycle.h"
#include "platform/ui/moduleapplication.h"

namespace norda::test {

void LookupTest::SetUp() {
  // Seven rows, two of them inactive (codes 3 and 5); quotes are doubled inside the SQL literals,
  // so rows 2 and 6 hold O'BRIEN and ' OR 1=1 -- as text.
  host.exec(
      "CREATE TABLE NORDA.PESSOA(CODIGO NUMERIC, NOME TEXT, CIDADE TEXT, ATIVO NUMERIC);"
      "INSERT INTO NORDA.PESSOA VALUES (1, 'ANA SILVA', 'RECIFE', 1), (2, 'O''BRIEN', 'LONDRES', 1),"
      " (3, '50% DESCONTO', 'RECIFE', 0), (4, '5000 CAIXAS', 'NATAL', 1), (5, 'BRUNO_X', 'NATAL', 0),"
      " (6, ''' OR 1=1 --', 'SALVADOR', 1), (7, 'bruno', 'recife', 1);");
  module::loadLibrary();
  module::bindToHost(db::Engine::SQLite, host.handle());
  // The application is taken only after loading and binding, and is dereferenced at once.
  ui::ModuleApplication& application = *module::moduleApplication();
  application.setDialogs(&dialogs);
  // The handler captures this, so every exception a window reports lands in errors for the test to
  // check.
  application.setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
}

void LookupTest::TearDown() { module::releaseModule(); }

QStringList columnTexts(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data().toString();
  return texts;
}

}  // namespace norda::test

namespace norda::test {

void doubleClick(QAbstractItemView& grid, int row, int column) {
  // Aims at the centre of the cell's visual rectangle, in viewport coordinates.
  const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

QStringList linesStartingWith(const QStringList& statement, const QString& start) {
  QStringList lines;
  for (const QString& line : statement)
    if (line.startsWith(start)) lines << line;
  return lines;
}

}  // namespace norda::test
