#include "host/workstationrole.h"

#include <QStringList>

#include "host/schema/schemaddl.h"
#include "platform/db/dberror.h"
#include "platform/db/pgsession.h"

namespace norda::host {

namespace {

std::string quotedName(db::pg::Session& server, const QString& name) {
  const QByteArray text = name.toUtf8();
  char* quoted = PQescapeIdentifier(server.handle(), text.constData(), static_cast<size_t>(text.size()));
  if (!quoted)
    throw db::DatabaseError(QStringLiteral("O nome %1 não pode ser um identificador: %2")
                                .arg(name, QString::fromUtf8(PQerrorMessage(server.handle())).trimmed()));
  std::string result(quoted);
  PQfreemem(quoted);
  return result;
}

bool roleExists(db::pg::Session& server, const QString& role) {
  const db::pg::Param name{db::pg::kText, role.toUtf8(), false, false};
  const QString sql = QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1");
  return PQntuples(server.run(sql.toStdString(), {name}, sql).get()) > 0;
}

// Another database's init on the same server may make the role at the same moment: the
// second CREATE waits for the first's commit and fails, and the role is then there.
void createRole(db::pg::Session& server, const QString& role, const std::string& quoted) {
  if (roleExists(server, role)) return;
  server.command("SAVEPOINT norda_role", {});
  try {
    server.command("CREATE ROLE " + quoted + " NOLOGIN", {});
  } catch (const db::DatabaseError& error) {
    server.command("ROLLBACK TO SAVEPOINT norda_role", {});
    if (!roleExists(server, role))
      throw db::DatabaseError(QStringLiteral("o papel %1 não existe e não pôde ser criado (%2); um administrador "
                                             "pode criá-lo antes: CREATE ROLE %3 NOLOGIN")
                                  .arg(role, error.message(), QString::fromStdString(quoted)),
                              error.statement());
  }
  server.command("RELEASE SAVEPOINT norda_role", {});
}

}  // namespace

void grantWorkstationRole(db::pg::Session& server, const QString& role) {
  const std::string grantee = quotedName(server, role);
  createRole(server, role, grantee);
  const db::pg::Result database = server.command("SELECT current_database()", {});
  const std::string databaseName = quotedName(server, QString::fromUtf8(PQgetvalue(database.get(), 0, 0)));
  // Everyone's by default, but a DBA may have taken them from PUBLIC.
  server.command("GRANT CONNECT, TEMPORARY ON DATABASE " + databaseName + " TO " + grantee, {});
  QStringList hostSchemas;
  for (const SchemaDdl& ddl : schemaDdl()) hostSchemas << QString::fromLatin1(ddl.schema);
  const std::string schemas = hostSchemas.join(QStringLiteral(", ")).toStdString();
  // Oracle's runtime functions (norda_rt) are everyone's already, as Oracle's built-ins are.
  server.command("GRANT USAGE ON SCHEMA " + schemas + " TO " + grantee, {});
  server.command("GRANT SELECT ON ALL TABLES IN SCHEMA " + schemas + " TO " + grantee, {});
  // The host's routines are the module's to call: everyone else goes without them.
  server.command("REVOKE EXECUTE ON ALL ROUTINES IN SCHEMA " + schemas + " FROM PUBLIC", {});
  server.command("GRANT EXECUTE ON ALL ROUTINES IN SCHEMA " + schemas + " TO " + grantee, {});
}

}  // namespace norda::host
