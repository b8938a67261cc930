// The database component: a named alias over one connection, which is either attached
// from outside (the host's SQLite handle or PostgreSQL connection, never closed here)
// or opened by the component itself from its parameter list: a host database
// directory of the embedded engine, or a PostgreSQL server. Queries find it by alias,
// without regard to letter case ("data_base" reaches "Data_Base"). While connected it
// keeps the connection's prepared statements for reuse, and drops them when it lets the
// connection go (detach, close or destruction), so that the owner can close it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/connection.h"
#include "platform/db/schemas.h"

struct sqlite3;

namespace norda::db {

class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Registers the alias; an alias held by another component is an error.
  void setDatabaseName(const QString& alias);
  const QString& databaseName() const { return alias_; }
  static Database* findByAlias(const QString& alias);  // nullptr when unknown
  static Database& byAlias(const QString& alias);      // throws DatabaseError naming it

  // "KEY=value" lines. Replacing them while connected is an error.
  const QStringList& params() const { return params_; }
  void setParams(const QStringList& params);
  QString paramValue(const QString& key) const;  // key without regard to case; "" when absent

  // Uses an externally owned connection. Detaching (or destroying the component)
  // never closes it. The after-connect event does not run for an attached handle.
  void attach(sqlite3* handle);
  // The same for a connection of either engine: a sqlite3* or a libpq PGconn*.
  void attach(Engine engine, void* handle);
  void detach();

  // Opens a connection of its own: runs the before-connect event (which may complete
  // the parameters), opens what the "SERVER NAME" parameter names, then runs the
  // after-connect event. SERVER NAME is either a PostgreSQL server, as a libpq URI
  // ("postgresql://...") or connection string ("host=... dbname=..."), or else the
  // directory of an embedded host database, opened with every schema attached.
  // A server's user and password may also come from "USER NAME" and "PASSWORD" (or
  // from the password file libpq reads: ~/.pgpass, PGPASSFILE).
  void open();
  // How long a statement of an own connection waits for a locked file, or on a server
  // for a lock another connection holds; set it before open (the before-connect event
  // may). An attached connection keeps its owner's.
  void setBusyTimeoutMs(int milliseconds) { busyTimeoutMs_ = milliseconds; }
  void close();  // detaches an attached handle, closes an own connection

  bool connected() const { return connection_ != nullptr; }
  bool ownsConnection() const { return owned_; }
  sqlite3* handle() const;  // the SQLite handle; nullptr on a server or when not connected
  Connection& connection() const;  // throws DatabaseError when not connected
  // Lets a lost connection go, so that the next query connects anew.
  void dropLostConnection();

  std::function<void(Database&)> beforeConnect;
  std::function<void(Database&)> afterConnect;

 private:
  std::unique_ptr<Connection> connectOwn() const;

  QString alias_;
  QStringList params_;
  std::unique_ptr<Connection> connection_;
  bool owned_ = false;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
};

}  // namespace norda::db
