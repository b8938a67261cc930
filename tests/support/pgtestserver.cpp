#include "support/pgtestserver.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

namespace norda::test {
namespace {

QString fixtureFile(const char* name) {
  QFile file(QStringLiteral(NORDA_PGSERVER_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// Runs one statement as the superuser; throws with the server's message.
void runAsSuperuser(const QString& sql) {
  PGconn* conn = PQconnectdb(pgServer().toUtf8().constData());
  PGresult* result = PQstatus(conn) == CONNECTION_OK ? PQexec(conn, sql.toUtf8().constData()) : nullptr;
  const bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string message = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error(message);
}

}  // namespace

QString pgServer() {
  const QString fromEnvironment = qEnvironmentVariable("NORDA_PGSERVER");
  return fromEnvironment.isEmpty() ? fixtureFile("conninfo") : fromEnvironment;
}

QString pgSocket() {
  PQconninfoOption* options = PQconninfoParse(pgServer().toUtf8().constData(), nullptr);
  QString host;
  for (PQconninfoOption* option = options; option && option->keyword; ++option) {
    if (qstrcmp(option->keyword, "host") == 0 && option->val) host = QString::fromUtf8(option->val);
  }
  PQconninfoFree(options);
  return host;
}

QString freshPgDatabase(const QString& name, const QString& options) {
  const QString database = QStringLiteral("%1_%2").arg(name).arg(QCoreApplication::applicationPid());
  runAsSuperuser(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(database));
  runAsSuperuser(QStringLiteral("CREATE DATABASE \"%1\" %2").arg(database, options));
  return pgServer() + QStringLiteral(" dbname=%1").arg(database);
}

QString pgLoginPassword() { return fixtureFile("password"); }

bool onCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

}  // namespace norda::test
