// Connections to a host database: each keeps its hand-over rows, key lists and stock
// work tables to itself; one that another connection holds locked waits a bounded
// time for the lock, and when it stays taken names the locked file; a folder that is
// no host database is refused before any of its files changes.
#include "host/hostconnection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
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

QString text(sqlite3* handle, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
  QString result;
  if (sqlite3_step(stmt) == SQLITE_ROW)
    result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return result;
}

// The module's statements name the tables with their schema; the translator leaves it
// out for these, so each connection reaches its own temporary table.
TEST(HostConnectionSessionTables, EachConnectionSeesOnlyWhatItWrote) {
  HostConnection first(test::demoDirectory(), test::testSettings());
  HostConnection second(test::demoDirectory(), test::testSettings());
  db::Database database;
  database.setDatabaseName(QStringLiteral("SessionTables"));
  database.attach(first.handle());
  db::Query write(QStringLiteral("SessionTables"));
  write.sql() << QStringLiteral("INSERT INTO NORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)");
  write.paramByName(QStringLiteral("n")).setAsString(QStringLiteral("120,5"));  // converted as Oracle does
  write.execSql();
  write.sql() = QStringList{QStringLiteral("INSERT INTO NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP VALUES (1, 1, 2)")};
  write.execSql();

  EXPECT_EQ(text(first.handle(), "SELECT NUMERO || ' ' || typeof(NUMERO) FROM CLAUSULA_IN"), "120.5 real");
  EXPECT_EQ(text(first.handle(), "SELECT COUNT(*) FROM ESTOQUE_ALOCADO_EMBARQUE_TMP"), "1");
  for (const char* sql :
       {"SELECT COUNT(*) FROM CLAUSULA_IN", "SELECT COUNT(*) FROM ESTOQUE_ALOCADO_EMBARQUE_TMP",
        "SELECT COUNT(*) FROM NORDA.CLAUSULA_IN", "SELECT COUNT(*) FROM NORDA_VEN.ESTOQUE_ALOCADO_EMBARQUE_TMP"})
    EXPECT_EQ(text(second.handle(), sql), "0") << sql;
  EXPECT_EQ(text(first.handle(), "SELECT COUNT(*) FROM NORDA.CLAUSULA_IN"), "0");  // the shared file is not written
}

// A folder of SQLite files of another program (or of empty files named as a host
// database's) is refused, naming a file, and no file is switched to write-ahead
// logging or made a database.
TEST(HostConnectionSessionTables, AForeignFolderIsRefusedUnchanged) {
  QTemporaryDir folder;
  for (const QString& schema : db::schemaNames())
    QFile(db::schemaFile(folder.path(), schema)).open(QIODevice::WriteOnly);
  const std::string error = failureOf([&] { HostConnection(folder.path(), test::testSettings()); });
  EXPECT_NE(error.find(db::schemaFile(folder.path(), QStringLiteral("NORDA")).toStdString()), std::string::npos)
      << error;
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), db::schemaNames().size());
  for (const QString& schema : db::schemaNames()) EXPECT_EQ(QFileInfo(db::schemaFile(folder.path(), schema)).size(), 0);

  // A file that is not a database at all is named too.
  const QString norda = db::schemaFile(folder.path(), QStringLiteral("NORDA"));
  QFile garbage(norda);
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(4096, 'x'));
  garbage.close();
  const std::string corrupt = failureOf([&] { HostConnection(folder.path(), test::testSettings()); });
  EXPECT_NE(corrupt.find(norda.toStdString() + ": file is not a database"), std::string::npos) << corrupt;
}

}  // namespace
}  // namespace norda::host
