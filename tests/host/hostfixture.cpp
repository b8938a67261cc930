#include "hostfixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "host/createdatabase.h"

namespace norda::host::test {

const QString& demoDirectory() {
  static QTemporaryDir directory;
  static const QString path = [] {
    CreateOptions options;
    options.directory = directory.path() + QStringLiteral("/demo");
    options.demo.size = 3;
    options.demo.today = kDemoToday;
    createHostDatabase(options);
    return options.directory;
  }();
  return path;
}

HostSettings testSettings(const QString& login) {
  HostSettings settings;
  settings.login = login;
  settings.rolePassword = QStringLiteral("s3nha-de-teste");
  return settings;
}

namespace {

sqlite3_stmt* prepare(sqlite3* handle, const QString& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(handle) << " in " << sql.toStdString();
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

}  // namespace

double number(sqlite3* handle, const QString& sql) {
  sqlite3_stmt* stmt = prepare(handle, sql);
  double value = 0;
  if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
    value = sqlite3_column_double(stmt, 0);
  else if (stmt)
    ADD_FAILURE() << "no row: " << sqlite3_errmsg(handle) << " in " << sql.toStdString();
  sqlite3_finalize(stmt);
  return value;
}

QString text(sqlite3* handle, const QString& sql) {
  sqlite3_stmt* stmt = prepare(handle, sql);
  QString value;
  if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (raw) value = QString::fromUtf8(raw);
  } else if (stmt) {
    ADD_FAILURE() << "no row: " << sqlite3_errmsg(handle) << " in " << sql.toStdString();
  }
  sqlite3_finalize(stmt);
  return value;
}

QString run(sqlite3* handle, const QString& sql) {
  char* error = nullptr;
  QString message;
  if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
    message = QString::fromUtf8(error ? error : "error");
  sqlite3_free(error);
  return message;
}

}  // namespace norda::host::test
