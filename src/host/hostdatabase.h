// The host's database on either engine: a host database directory (the embedded
// engine, with the host's routines registered on its connection) or a PostgreSQL
// server (where the routines are the server's own functions). A database component
// over the connection runs the host's own statements, in Oracle's dialect, on both;
// the native handle is what the module is handed.
#pragma once

#include <QString>
#include <memory>

#include "host/hostsession.h"
#include "platform/db/database.h"

namespace norda::host {

class HostConnection;

// Where the host's database is: exactly one of the two is set.
struct HostLocation {
  QString directory;  // a host database directory
  QString server;     // a libpq URI or connection string, without a password
};

class HostDatabase {
 public:
  // The alias of the component over the host's connection.
  static const QString kAlias;

  // Throws DatabaseError when the directory is not a host database or the server
  // cannot be reached (naming it, never its password).
  explicit HostDatabase(const HostLocation& location, const HostSettings& settings = HostSettings::fromEnvironment());
  ~HostDatabase();
  HostDatabase(const HostDatabase&) = delete;
  HostDatabase& operator=(const HostDatabase&) = delete;

  db::Engine engine() const { return database_.connection().engine(); }
  // The connection as its engine knows it (sqlite3*, PGconn*); it stays the host's.
  void* handle() const { return const_cast<void*>(database_.connection().nativeHandle()); }
  db::Database& database() { return database_; }
  HostSession& session() const;
  // What the host window shows: the folder, or the server without a password.
  QString description() const;

 private:
  std::unique_ptr<HostConnection> embedded_;    // on the embedded engine; holds the session
  std::unique_ptr<HostSession> serverSession_;  // on a server
  db::Database database_;                       // declared last, so it lets the connection go first
  QString description_;
};

}  // namespace norda::host
