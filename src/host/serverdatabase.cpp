#include "host/serverdatabase.h"

#include <sqlite3.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include "host/createdatabase.h"
#include "host/demo/servercopy.h"
#include "host/routines/errormessage.h"
#include "host/routines/serverroutines.h"
#include "host/schema/schemaddl.h"
#include "host/schema/serverschema.h"
#include "platform/db/dberror.h"
#include "platform/db/pgsession.h"
#include "platform/db/schemas.h"

namespace norda::host {

namespace {

// The embedded demo database of the same size and day, built in a folder of its own.
class EmbeddedDemo {
 public:
  explicit EmbeddedDemo(const DemoOptions& demo) {
    if (!folder_.isValid()) throw db::DatabaseError(QStringLiteral("Não foi possível criar uma pasta temporária"));
    CreateOptions options;
    options.directory = QDir(folder_.path()).filePath(QStringLiteral("demo"));
    options.demo = demo;
    createHostDatabase(options);
    if (sqlite3_open(":memory:", &handle_) != SQLITE_OK) {
      sqlite3_close(handle_);
      throw db::DatabaseError(QStringLiteral("Não foi possível abrir o banco SQLite"));
    }
    try {
      db::attachSchemas(handle_, options.directory);
    } catch (...) {
      sqlite3_close(handle_);
      throw;
    }
  }
  ~EmbeddedDemo() { sqlite3_close(handle_); }
  EmbeddedDemo(const EmbeddedDemo&) = delete;
  EmbeddedDemo& operator=(const EmbeddedDemo&) = delete;

  sqlite3* handle() const { return handle_; }

 private:
  QTemporaryDir folder_;
  sqlite3* handle_ = nullptr;
};

void run(db::pg::Session& server, const std::string& sql) { server.command(sql, QString::fromStdString(sql)); }

bool holdsHostDatabase(db::pg::Session& server) {
  const db::pg::Result found =
      server.command("SELECT 1 FROM pg_namespace WHERE nspname = 'norda'", QStringLiteral("host schemas"));
  return PQntuples(found.get()) > 0;
}

void dropHostSchemas(db::pg::Session& server) {
  QStringList schemas;
  for (const SchemaDdl& ddl : schemaDdl()) schemas << QString::fromLatin1(ddl.schema);
  run(server, QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schemas.join(QStringLiteral(", "))).toStdString());
}

}  // namespace

void createServerDatabase(const ServerCreateOptions& options) {
  if (options.demo.size < 1 || options.demo.size > 1000)
    throw db::DatabaseError(QStringLiteral("O tamanho deve ser de 1 a 1000, não %1").arg(options.demo.size));
  db::pg::Session server(db::ServerAddress(options.server, QString(), QString()));
  const EmbeddedDemo demo(options.demo);
  run(server, "BEGIN");
  try {
    // Two creations at once on one database wait for each other.
    run(server, "SELECT pg_advisory_xact_lock(hashtext('norda-host init'))");
    if (holdsHostDatabase(server)) {
      if (!options.force)
        throw db::DatabaseError(QStringLiteral("it already holds a host database (use --force to replace it)"));
      dropHostSchemas(server);
    }
    for (const SchemaDdl& ddl : schemaDdl())
      for (const std::string& statement : serverSchemaStatements(ddl)) run(server, statement);
    run(server, "SET LOCAL search_path TO DEFAULT");
    copyRowsToServer(demo.handle(), server);
    run(server, kServerRoutinesSql);
    run(server, serverMessageFunctionSql().toStdString());
    grantWorkstationRole(server, options.role);
    run(server, "COMMIT");
  } catch (const db::DatabaseError& error) {
    if (!server.lost()) PQclear(PQexec(server.handle(), "ROLLBACK"));
    throw db::DatabaseError(QStringLiteral("Não foi possível criar o banco do host no servidor PostgreSQL %1: %2")
                                .arg(server.address().name(), error.message()),
                            error.statement());
  }
}

}  // namespace norda::host
