#include "host/app/handover.h"

#include "host/hostdatabase.h"
#include "platform/db/query.h"

namespace norda::host {

HandOver sessionHandOver(int language, double company, const QString& login) {
  return {{QStringLiteral("LANGUAGE"), QString::number(language)},
          {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
          {QStringLiteral("USER NAME"), login}};
}

// The rows go to the connection's own table (db/schemas.h).
void writeHandOver(HostDatabase& database, const HandOver& parameters) {
  db::Query write(database.database().databaseName());
  write.sql() << QStringLiteral("DELETE FROM NORDA.NORDA_SESSION WHERE NAME LIKE '*BDE*%'");
  write.execSql();
  write.sql() = QStringList{QStringLiteral("INSERT INTO NORDA.NORDA_SESSION (NAME, N_VALUE, C_VALUE)"),
                            QStringLiteral("VALUES (:NAME, :N_VALUE, :C_VALUE)")};
  int order = 0;
  for (const auto& [key, value] : parameters) {
    write.paramByName(QStringLiteral("NAME")).setAsString(QStringLiteral("*BDE*") + key);
    write.paramByName(QStringLiteral("N_VALUE")).setAsInteger(++order);
    write.paramByName(QStringLiteral("C_VALUE")).setAsString(value);
    write.execSql();
  }
}

}  // namespace norda::host
