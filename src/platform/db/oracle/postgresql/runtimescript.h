// The SQL script that creates Oracle's runtime functions (schema norda_rt) on a
// PostgreSQL server: the functions the PostgreSQL text of the translator calls. Every
// statement of it may run again, so a connection can run it each time it opens.
#pragma once

#include <QByteArray>

namespace norda::db::oracle {

// The script's UTF-8 text (runtime.sql, built into the library).
QByteArray postgresRuntimeScript();

}  // namespace norda::db::oracle
