// The list of schema texts in creation order.
#include "host/schema/schemaddl.h"

#include <sqlite3.h>

#include "platform/db/dberror.h"

namespace norda::host {

const std::vector<SchemaDdl>& schemaDdl() {
  static const std::vector<SchemaDdl> all{
      {"NORDA", kNordaDdl},        {"NORDA_FIS", kNordaFisDdl}, {"NORDA_FIN", kNordaFinDdl},
      {"NORDA_VEN", kNordaVenDdl}, {"NORDA_MAT", kNordaMatDdl}, {"NORDA_PCP", kNordaPcpDdl},
      {"NORDA_RH", kNordaRhDdl},   {"NORDA_PEC", kNordaPecDdl},
  };
  return all;
}

void createSchemas(sqlite3* handle) {
  for (const SchemaDdl& ddl : schemaDdl()) {
    char* error = nullptr;
    if (sqlite3_exec(handle, ddl.sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const QString message = QStringLiteral("%1: %2").arg(QLatin1String(ddl.schema), QString::fromUtf8(error));
      sqlite3_free(error);
      throw db::DatabaseError(message);
    }
  }
}

}  // namespace norda::host
