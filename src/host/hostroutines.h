// Registers the host database's routines (its packages, functions and the
// table-valued PPL_CAIXA_EXPEDIDA) on a connection, after the Oracle runtime, so that
// SYSDATE and USER answer as the host's server and login.
#pragma once

#include <memory>

#include "host/hostsession.h"

struct sqlite3;

namespace norda::host {

// The session lives as long as the connection's functions; the caller may keep the
// returned share to change the company, the login or the clock offset.
std::shared_ptr<HostSession> registerHostRoutines(sqlite3* handle, const HostSettings& settings);

}  // namespace norda::host
