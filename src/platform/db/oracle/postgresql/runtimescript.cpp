/*
 * Reads the runtime SQL script from the built-in Qt resource ":/oracle/runtime.sql" and returns
 * its bytes.
 */
#include "platform/db/oracle/postgresql/runtimescript.h"

#include <QFile>

namespace norda::db::oracle {

QByteArray postgresRuntimeScript() {
  QFile script(QStringLiteral(":/oracle/runtime.sql"));
  script.open(QIODevice::ReadOnly);
  return script.readAll();
}

}  // namespace norda::db::oracle
