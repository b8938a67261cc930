#include "platform/db/database.h"

#include <QHash>

#include "platform/db/dberror.h"
#include "platform/db/oracle/runtime.h"
#include "platform/db/pgconnection.h"
#include "platform/db/schemas.h"
#include "platform/db/serveraddress.h"
#include "platform/db/sqliteconnection.h"

namespace norda::db {
namespace {

// Alias registry, keyed by the lower-case alias.
QHash<QString, Database*>& registry() {
  static QHash<QString, Database*> aliases;
  return aliases;
}

}  // namespace

Database::~Database() {
  close();
  if (!alias_.isEmpty()) registry().remove(alias_.toLower());
}

void Database::setDatabaseName(const QString& alias) {
  const QString key = alias.toLower();
  Database* holder = registry().value(key);
  if (holder && holder != this) throw DatabaseError(QStringLiteral("Duplicate database name '%1'").arg(alias));
  if (!alias_.isEmpty()) registry().remove(alias_.toLower());
  alias_ = alias;
  if (!key.isEmpty()) registry().insert(key, this);
}

Database* Database::findByAlias(const QString& alias) { return registry().value(alias.toLower()); }

Database& Database::byAlias(const QString& alias) {
  Database* db = findByAlias(alias);
  if (!db) throw DatabaseError(QStringLiteral("Unknown database alias '%1'").arg(alias));
  return *db;
}

void Database::setParams(const QStringList& params) {
  if (connected())
    throw DatabaseError(QStringLiteral("Cannot change the parameters of database '%1' while connected").arg(alias_));
  params_ = params;
}

QString Database::paramValue(const QString& key) const {
  for (const QString& line : params_) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

sqlite3* Database::handle() const {
  const auto* sqlite = dynamic_cast<const SqliteConnection*>(connection_.get());
  return sqlite ? sqlite->handle() : nullptr;
}

Connection& Database::connection() const {
  if (!connection_) throw DatabaseError(QStringLiteral("Database '%1' is not connected").arg(alias_));
  return *connection_;
}

void Database::attach(sqlite3* handle) {
  if (!handle) throw DatabaseError(QStringLiteral("Database '%1': no connection handle to attach").arg(alias_));
  close();
  oracle::registerRuntime(handle);
  connection_ = std::make_unique<SqliteConnection>(handle, false);
  owned_ = false;
}

void Database::attach(Engine engine, void* handle) {
  if (engine == Engine::SQLite) return attach(static_cast<sqlite3*>(handle));
  if (!handle) throw DatabaseError(QStringLiteral("Database '%1': no connection handle to attach").arg(alias_));
  close();
  connection_ = PgConnection::attach(static_cast<PGconn*>(handle));
  owned_ = false;
}

void Database::detach() {
  if (!owned_) connection_.reset();
}

void Database::dropLostConnection() {
  if (connection_ && connection_->lost()) close();
}

void Database::open() {
  if (connected()) return;
  if (beforeConnect) beforeConnect(*this);
  connection_ = connectOwn();
  owned_ = true;
  if (afterConnect) {
    try {
      afterConnect(*this);
    } catch (...) {
      close();
      throw;
    }
  }
}

void Database::close() {
  connection_.reset();
  owned_ = false;
}

std::unique_ptr<Connection> Database::connectOwn() const {
  const QString server = paramValue(QStringLiteral("SERVER NAME"));
  if (server.isEmpty())
    throw DatabaseError(QStringLiteral("Database '%1': the parameter SERVER NAME is not set").arg(alias_));
  if (isServerAddress(server))
    return PgConnection::open(
        ServerAddress(server, paramValue(QStringLiteral("USER NAME")), paramValue(QStringLiteral("PASSWORD"))),
        busyTimeoutMs_);
  return std::make_unique<SqliteConnection>(openHostDatabase(server, false, busyTimeoutMs_), true);
}

}  // namespace norda::db
