#include "host/hostconnection.h"

#include "host/hostroutines.h"
#include "platform/db/schemas.h"

#include <sqlite3.h>

namespace norda::host {

HostConnection::HostConnection(const QString& directory, const HostSettings& settings)
    : handle_(db::openHostDatabase(directory)) {
  try {
    session_ = registerHostRoutines(handle_, settings);
  } catch (...) {
    sqlite3_close(handle_);
    throw;
  }
}

HostConnection::~HostConnection() { sqlite3_close(handle_); }

}  // namespace norda::host
