#include "platform/db/schemas.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include "platform/db/dberror.h"
#include "platform/db/oracle/runtime.h"

namespace norda::db {

const QStringList& schemaNames() {
  static const QStringList names{QStringLiteral("NORDA"),     QStringLiteral("NORDA_VEN"), QStringLiteral("NORDA_FIN"),
                                 QStringLiteral("NORDA_MAT"), QStringLiteral("NORDA_FIS"), QStringLiteral("NORDA_PCP"),
                                 QStringLiteral("NORDA_RH"),  QStringLiteral("NORDA_PEC")};
  return names;
}

QString schemaFile(const QString& directory, const QString& schema) {
  return QDir(directory).filePath(schema.toLower() + QStringLiteral(".db"));
}

void attachSchemas(sqlite3* handle, const QString& directory, bool createMissing) {
  for (const QString& schema : schemaNames()) {
    const QString file = schemaFile(directory, schema);
    if (!createMissing && !QFileInfo::exists(file))
      throw DatabaseError(QStringLiteral("Not a host database: %1 is missing").arg(file));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QByteArrayLiteral("ATTACH DATABASE ?1 AS ") + schema.toUtf8();
    int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      const QByteArray path = file.toUtf8();
      sqlite3_bind_text(stmt, 1, path.constData(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
      rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
      throw DatabaseError(rc == SQLITE_BUSY
                              ? QStringLiteral("database is locked: %1 is held by another connection").arg(file)
                              : QString::fromUtf8(sqlite3_errmsg(handle)),
                          QString::fromUtf8(sql));
  }
}

namespace {

// Whether another connection holds the file: a connection of its own cannot lock it
// exclusively at once.
bool heldElsewhere(const char* file) {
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
  if ((resultCode & 0xff) != SQLITE_BUSY) return message;
  for (const QString& schema : schemaNames()) {
    const char* file = sqlite3_db_filename(handle, schema.toUtf8().constData());
    if (file && *file && heldElsewhere(file))
      return QStringLiteral("%1: %2 is held by another connection").arg(message, QString::fromUtf8(file));
  }
  return message;
}

sqlite3* openHostDatabase(const QString& directory, bool createMissing, int busyTimeoutMs) {
  if (!QFileInfo(directory).isDir()) throw DatabaseError(QStringLiteral("Not a directory: %1").arg(directory));
  sqlite3* handle = nullptr;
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
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    attachSchemas(handle, directory, createMissing);
    oracle::registerRuntime(handle);
  } catch (...) {
    sqlite3_close(handle);
    throw;
  }
  return handle;
}

}  // namespace norda::db
