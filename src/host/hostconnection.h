// A connection to a host database directory: every schema file attached under its
// name, the Oracle runtime and the host's routines registered. Closed with the object.
#pragma once

#include <QString>
#include <memory>

#include "host/hostsession.h"

struct sqlite3;

namespace norda::host {

class HostConnection {
 public:
  // Throws DatabaseError when the directory is not a host database.
  explicit HostConnection(const QString& directory, const HostSettings& settings = HostSettings::fromEnvironment());
  ~HostConnection();
  HostConnection(const HostConnection&) = delete;
  HostConnection& operator=(const HostConnection&) = delete;

  sqlite3* handle() const { return handle_; }
  HostSession& session() const { return *session_; }

 private:
  sqlite3* handle_;
  std::shared_ptr<HostSession> session_;
};

}  // namespace norda::host
