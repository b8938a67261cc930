/*
 * Binds the module to a fresh host connection over the demo database for each test, and unbinds it
 * afterwards. SetUp opens the connection, begins a transaction, loads and binds the module, then
 * points the module's application at the scripted dialogs and the error list. TearDown releases
 * the module, rolls back and closes the connection, in that order.
 */
#include "manifest/manifestfixture.h"

#include <sqlite3.h>

#include "host/hostfixture.h"
#include "module/exports/lifecycle.h"
#include "platform/ui/moduleapplication.h"

namespace norda::test {

void ModuleOverDemo::SetUp() {
  connection = std::make_unique<host::HostConnection>(host::test::demoDirectory(), host::test::testSettings());
  exec(QStringLiteral("BEGIN"));
  module::loadLibrary();
  module::bindToHost(db::Engine::SQLite, handle());
  ui::ModuleApplication& application = *module::moduleApplication();
  application.setDialogs(&dialogs);
  // Exceptions from the module's windows are collected here instead of shown, so tests assert on
  // `errors`.
  application.setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
}

void ModuleOverDemo::TearDown() {
  module::releaseModule();
  exec(QStringLiteral("ROLLBACK"));
  connection.reset();
}

void ModuleOverDemo::exec(const QString& sql) {
  const QString error = host::test::run(handle(), sql);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString() << " in " << sql.toStdString();
}

std::vector<std::int64_t> ModuleOverDemo::keyList(int key) const {
  std::vector<std::int64_t> numbers;
  sqlite3_stmt* stmt = nullptr;
  // Ordered by ROWID so the numbers come back in the order they were written.
  sqlite3_prepare_v2(handle(), "SELECT NUMERO FROM CLAUSULA_IN WHERE CHAVE = ?1 ORDER BY ROWID", -1, &stmt, nullptr);
  sqlite3_bind_int(stmt, 1, key);
  while (sqlite3_step(stmt) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  return numbers;
}

}  // namespace norda::test
