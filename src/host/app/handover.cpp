#include "host/app/handover.h"

#include <sqlite3.h>

#include "platform/db/dberror.h"

namespace norda::host {
namespace {

void run(sqlite3* connection, const char* sql, const QString& name = {}, int order = 0, const QString& value = {}) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(connection, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK && sqlite3_bind_parameter_count(stmt) == 3) {
    const QByteArray n = name.toUtf8(), v = value.toUtf8();
    sqlite3_bind_text(stmt, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, order);
    sqlite3_bind_text(stmt, 3, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(connection)), QString::fromUtf8(sql));
}

}  // namespace

HandOver sessionHandOver(int language, double company, const QString& login) {
  return {{QStringLiteral("LANGUAGE"), QString::number(language)},
          {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
          {QStringLiteral("USER NAME"), login}};
}

// The rows go to the connection's own table, named without its schema (db/schemas.h).
void writeHandOver(sqlite3* connection, const HandOver& parameters) {
  run(connection, "DELETE FROM NORDA_SESSION WHERE NAME LIKE '*BDE*%'");
  int order = 0;
  for (const auto& [key, value] : parameters)
    run(connection, "INSERT INTO NORDA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (?1, ?2, ?3)",
        QStringLiteral("*BDE*") + key, ++order, value);
}

}  // namespace norda::host
