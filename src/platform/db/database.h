// The database component: a named alias over one SQLite connection, which is either
// attached from outside (the host's handle, never closed here) or opened by the
// component itself from its parameter list. Queries find it by alias, without regard
// to letter case ("data_base" reaches "Data_Base"). While connected it keeps the
// connection's prepared statements for reuse, and finalizes them when it lets the
// connection go (detach, close or destruction), so that the owner can close it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/schemas.h"

struct sqlite3;

namespace norda::db {

class StatementCache;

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
  void detach();

  // Opens a connection of its own: runs the before-connect event (which may complete
  // the parameters), opens the host database directory named by the "SERVER NAME"
  // parameter with every schema attached, then runs the after-connect event.
  void open();
  // How long a statement of an own connection waits for a locked file; set it before
  // open (the before-connect event may).
  void setBusyTimeoutMs(int milliseconds) { busyTimeoutMs_ = milliseconds; }
  void close();  // detaches an attached handle, closes an own connection

  bool connected() const { return handle_ != nullptr; }
  bool ownsConnection() const { return owned_; }
  sqlite3* handle() const { return handle_; }

  std::function<void(Database&)> beforeConnect;
  std::function<void(Database&)> afterConnect;

 private:
  void connect(sqlite3* handle, bool owned);
  void disconnect();

  QString alias_;
  QStringList params_;
  sqlite3* handle_ = nullptr;
  bool owned_ = false;
  std::shared_ptr<StatementCache> statements_;  // while connected
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
};

}  // namespace norda::db
