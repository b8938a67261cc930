// Connections to a host database that another connection holds locked: they wait a
// bounded time for the lock, and when it stays taken they name the locked file.
#include "host/hostconnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "host/createdatabase.h"
#include "hostfixture.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/schemas.h"

namespace norda::host {
namespace {

class LockHolder {
 public:
  explicit LockHolder(const QString& file) { sqlite3_open(file.toUtf8().constData(), &handle_); }
  ~LockHolder() { sqlite3_close(handle_); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

 private:
  sqlite3* handle_ = nullptr;
};

HostSettings waitingFor(double seconds) {
  HostSettings settings = test::testSettings();
  settings.busyTimeoutSeconds = seconds;
  return settings;
}

std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::DatabaseError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(HostConnectionLocks, WaitForALockAndNameTheFileThatStaysLocked) {
  QTemporaryDir root;
  CreateOptions options;
  options.directory = root.filePath("db");
  options.demo.today = test::kDemoToday;
  createHostDatabase(options);
  const QString venFile = db::schemaFile(options.directory, QStringLiteral("NORDA_VEN"));
  LockHolder other(venFile);

  // A file in rollback journalling, as older databases are: opening switches it to
  // write-ahead logging, which waits for the lock.
  other.exec("PRAGMA journal_mode = DELETE");
  other.exec("BEGIN EXCLUSIVE");
  std::string error = failureOf([&] { HostConnection(options.directory, waitingFor(0.2)); });
  EXPECT_NE(error.find(venFile.toStdString() + " is held by another connection"), std::string::npos) << error;

  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.exec("COMMIT");
  });
  EXPECT_EQ(failureOf([&] { HostConnection(options.directory, waitingFor(10)); }), "no failure");
  release.join();

  // A writer elsewhere: a statement that writes waits, then names the file.
  HostConnection connection(options.directory, waitingFor(0.2));
  db::Database database;
  database.setDatabaseName(QStringLiteral("LockedHost"));
  database.attach(connection.handle());
  db::Query query(QStringLiteral("LockedHost"));
  query.sql() << QStringLiteral("DELETE FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO < 0");
  other.exec("BEGIN IMMEDIATE");
  error = failureOf([&] { query.execSql(); });
  EXPECT_NE(error.find(venFile.toStdString() + " is held by another connection"), std::string::npos) << error;
  other.exec("COMMIT");
  EXPECT_EQ(failureOf([&] { query.execSql(); }), "no failure");
}

}  // namespace
}  // namespace norda::host
