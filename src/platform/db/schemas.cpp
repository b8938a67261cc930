/*
 * Opens an SQLite connection whose main database is in memory and attaches one file per schema
 * name from a directory, so that schema-qualified names resolve. openHostDatabase runs the steps
 * in a fixed order: it turns off double-quoted literals, sets the busy timeout, attaches every
 * schema file, and (unless creating) checks that each file holds tables. It then recreates the
 * listed session tables as temporary objects from their stored definitions and registers the
 * Oracle runtime. A failure at any step closes the handle and rethrows. connectionError adds to a
 * lock failure the name of the file that another connection holds, which it finds by probing each
 * attached file.
 */
#include "platform/db/schemas.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "platform/db/dberror.h"
#include "platform/db/oracle/runtime.h"

namespace norda::db {

// Built once and kept for the process. Its order is the order of attaching, of checking and of the
// lock probes in connectionError.
const QStringList& schemaNames() {
  static const QStringList names{QStringLiteral("NORDA"),     QStringLiteral("NORDA_VEN"), QStringLiteral("NORDA_FIN"),
                                 QStringLiteral("NORDA_MAT"), QStringLiteral("NORDA_FIS"), QStringLiteral("NORDA_PCP"),
                                 QStringLiteral("NORDA_RH"),  QStringLiteral("NORDA_PEC")};
  return names;
}

QString schemaFile(const QString& directory, const QString& schema) {
  // The schema name is lower-cased: NORDA_VEN in /data becomes /data/norda_ven.db.
  return QDir(directory).filePath(schema.toLower() + QStringLiteral(".db"));
}

namespace {

// Each schema named here must be attached, because createSessionTables reads that schema's
// sqlite_master and a read that fails to prepare throws.
constexpr SessionTable kSessionTables[] = {
    {"NORDA", "NORDA_SESSION"},
    {"NORDA", "CLAUSULA_IN"},
    {"NORDA_VEN", "EMBARQUE_PEDIDOS_RESTRICAO_TMP"},
    {"NORDA_VEN", "ESTOQUE_PRODUTO_PEDIDO_TMP"},
    {"NORDA_VEN", "ESTOQUE_ALOCADO_EMBARQUE_TMP"},
    {"NORDA_FIS", "INCONSISTENCIA_CONTABILIZACAO"},
};

// Compares byte by byte without regard to case; strings of different lengths never match. The cast
// to unsigned char keeps toupper defined for bytes above 127.
bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// sqlite3_exec may run several statements in one text. On failure, SQLite's allocated message is
// copied before it is freed, then thrown together with the SQL.
void execute(sqlite3* handle, const QByteArray& sql) {
  char* message = nullptr;
  if (sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK) return;
  const QString text = QString::fromUtf8(message);
  sqlite3_free(message);
  throw DatabaseError(text, QString::fromUtf8(sql));
}

// The stored definition as a temporary object. SQLite keeps "CREATE TABLE name (...)",
// "CREATE INDEX name ON table (...)" and "CREATE TRIGGER name ... ON table ...", without
// the schema; a temporary trigger's unqualified names find the temporary table first.
QByteArray temporaryDefinition(const QByteArray& type, QByteArray sql) {
  // sizeof "INDEX" is 6 because the terminating zero counts. In "CREATE INDEX ix ON t (c)", "INDEX
  // " starts at 7, so the insert lands at 13 and gives "CREATE INDEX temp.ix ON t (c)"; "CREATE
  // UNIQUE INDEX" works the same way.
  if (type == "index") return sql.insert(sql.indexOf("INDEX ") + int(sizeof "INDEX"), "temp.");
  // sizeof "CREATE" is 7, the position just past "CREATE ". So "CREATE TABLE t (...)" becomes
  // "CREATE TEMP TABLE t (...)", and a trigger likewise becomes "CREATE TEMP TRIGGER".
  return sql.insert(int(sizeof "CREATE"), "TEMP ");
}

// Reads, and so changes nothing: a folder of other SQLite files (or of empty ones) is
// refused before any of its files is written to or turned into a database.
void requireSchemas(sqlite3* handle) {
  for (const QString& schema : schemaNames()) {
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table'").arg(schema).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    // A file that answers with a count of zero counts as empty. Any outcome other than a row is an
    // error, and its message is built before the statement is finalized.
    const bool empty = rc == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 0;
    const QString error = rc == SQLITE_ROW ? QString() : connectionError(handle, rc);
    sqlite3_finalize(stmt);
    // The message names the schema's file rather than the schema.
    const QString file = QString::fromUtf8(sqlite3_db_filename(handle, schema.toUtf8().constData()));
    if (!error.isEmpty()) throw DatabaseError(QStringLiteral("%1: %2").arg(file, error));
    if (empty) throw DatabaseError(QStringLiteral("Not a host database: %1 holds no tables").arg(file));
  }
}

}  // namespace

// A linear search over the pairs; both the schema and the table must match.
bool isSessionTable(std::string_view schema, std::string_view table) {
  return std::any_of(std::begin(kSessionTables), std::end(kSessionTables),
                     [&](const SessionTable& t) { return sameWord(schema, t.schema) && sameWord(table, t.table); });
}

std::span<const SessionTable> sessionTables() { return kSessionTables; }

void createSessionTables(sqlite3* handle) {
  for (const SessionTable& t : kSessionTables) {
    // The table first, then its indexes and triggers.
    const QByteArray read = QByteArrayLiteral("SELECT type, sql FROM ") + t.schema +
                            ".sqlite_master WHERE tbl_name = ?1 AND sql IS NOT NULL ORDER BY type <> 'table'";
    // Rows with a null sql, which SQLite's automatic indexes have, are left out. A schema that has
    // no such table yields no rows, so nothing is created for it.
    std::vector<QByteArray> definitions;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, read.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      // SQLITE_STATIC is enough because the table name is a string literal that lives for the
      // whole program.
      sqlite3_bind_text(stmt, 1, t.table, -1, SQLITE_STATIC);
      // rc ends as SQLITE_DONE after the last row. If preparing failed, it keeps that failure's
      // code, and the check below throws.
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        definitions.push_back(
            temporaryDefinition(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)))));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw DatabaseError(connectionError(handle, rc), QString::fromUtf8(read));
    // The definitions run only after the read statement is finalized, table first, in the order
    // read.
    for (const QByteArray& sql : definitions) execute(handle, sql);
  }
}

void attachSchemas(sqlite3* handle, const QString& directory, bool createMissing) {
  for (const QString& schema : schemaNames()) {
    const QString file = schemaFile(directory, schema);
    // With createMissing set, a missing file is not refused, and SQLite's ATTACH makes a new
    // database there.
    if (!createMissing && !QFileInfo::exists(file))
      throw DatabaseError(QStringLiteral("Not a host database: %1 is missing").arg(file));
    sqlite3_stmt* stmt = nullptr;
    // The schema name is part of the SQL text; the path goes in as a bound parameter.
    const QByteArray sql = QByteArrayLiteral("ATTACH DATABASE ?1 AS ") + schema.toUtf8();
    int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      const QByteArray path = file.toUtf8();
      sqlite3_bind_text(stmt, 1, path.constData(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
      rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    // A file that another connection locks gets its own message; any other failure carries
    // SQLite's text.
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
      throw DatabaseError(rc == SQLITE_BUSY
                              ? QStringLiteral("database is locked: %1 is held by another connection").arg(file)
                              : QStringLiteral("%1: %2").arg(file, QString::fromUtf8(sqlite3_errmsg(handle))),
                          QString::fromUtf8(sql));
  }
}

namespace {

// Whether another connection holds the file: a connection of its own cannot lock it
// exclusively at once.
bool heldElsewhere(const char* file) {
  // A separate connection without a busy timeout, so its exclusive lock either succeeds or fails
  // at once. If the file cannot be opened, it counts as not held.
  sqlite3* probe = nullptr;
  bool held = false;
  if (sqlite3_open_v2(file, &probe, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    const int rc = sqlite3_exec(probe, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
    held = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
  }
  sqlite3_close(probe);
  return held;
}

}  // namespace

QString connectionError(sqlite3* handle, int resultCode) {
  const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
  // Only the primary result code counts: masking with 0xff reduces an extended busy code to
  // SQLITE_BUSY.
  if ((resultCode & 0xff) != SQLITE_BUSY) return message;
  for (const QString& schema : schemaNames()) {
    const char* file = sqlite3_db_filename(handle, schema.toUtf8().constData());
    // A null name means the schema is not attached, and an empty one means it has no file; both
    // are skipped. The first file found held is named.
    if (file && *file && heldElsewhere(file))
      return QStringLiteral("%1: %2 is held by another connection").arg(message, QString::fromUtf8(file));
  }
  return message;
}

sqlite3* openHostDatabase(const QString& directory, bool createMissing, int busyTimeoutMs) {
  if (!QFileInfo(directory).isDir()) throw DatabaseError(QStringLiteral("Not a directory: %1").arg(directory));
  sqlite3* handle = nullptr;
  // sqlite3_open can hand back a handle even when it fails, so the handle is closed before
  // throwing.
  if (sqlite3_open(":memory:", &handle) != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_close(handle);
    throw DatabaseError(message);
  }
  try {
    // A double-quoted name that matches no column is an error, as in Oracle, and never
    // silently a string literal.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The timeout applies to every later statement on the handle, including the checks and
    // definition reads below.
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    attachSchemas(handle, directory, createMissing);
    // Runs only after every file is attached. When creating, new files hold no tables yet, so the
    // check is skipped.
    if (!createMissing) requireSchemas(handle);
    createSessionTables(handle);
    oracle::registerRuntime(handle);
  } catch (...) {
    // The caller receives a handle only when every step succeeded.
    sqlite3_close(handle);
    throw;
  }
  return handle;
}

}  // namespace norda::db
