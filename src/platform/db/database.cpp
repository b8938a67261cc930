#include "platform/db/database.h"

#include <sqlite3.h>

#include <QHash>

#include "platform/db/dberror.h"
#include "platform/db/oracle/runtime.h"
#include "platform/db/schemas.h"
#include "platform/db/statementcache.h"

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

void Database::attach(sqlite3* handle) {
  if (!handle) throw DatabaseError(QStringLiteral("Database '%1': no connection handle to attach").arg(alias_));
  close();
  oracle::registerRuntime(handle);
  connect(handle, false);
}

void Database::detach() {
  if (!owned_) disconnect();
}

void Database::open() {
  if (connected()) return;
  if (beforeConnect) beforeConnect(*this);
  const QString directory = paramValue(QStringLiteral("SERVER NAME"));
  if (directory.isEmpty())
    throw DatabaseError(QStringLiteral("Database '%1': the parameter SERVER NAME is not set").arg(alias_));
  connect(openHostDatabase(directory, false, busyTimeoutMs_), true);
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
  sqlite3* handle = handle_;
  const bool owned = owned_;
  disconnect();
  if (owned && handle) sqlite3_close_v2(handle);
}

void Database::connect(sqlite3* handle, bool owned) {
  handle_ = handle;
  owned_ = owned;
  statements_ = std::make_shared<StatementCache>(handle);
}

// The cached statements go first: a connection with statements left does not close.
void Database::disconnect() {
  statements_.reset();
  handle_ = nullptr;
  owned_ = false;
}

}  // namespace norda::db
