// The Oracle schemas of the host database. Each is an SQLite database file attached
// under the schema's name, so that "NORDA_VEN.ROMANEIO" works as written.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

struct sqlite3;

namespace norda::db {

const QStringList& schemaNames();  // NORDA, NORDA_VEN, NORDA_FIN, ...

// The file of a schema inside a host database directory: "<dir>/norda_ven.db".
QString schemaFile(const QString& directory, const QString& schema);

// The tables whose rows belong to the connection that writes them, as Oracle's global
// temporary tables do: the hand-over rows, the key lists, the shipping-stock work
// tables and the accounting check's inconsistencies. The schema file keeps each one's definition and no rows; every connection
// opened on a host database gets a temporary table of its own with the same name,
// columns, indexes and triggers, which shadows the shared one: the unqualified name
// finds the temporary table first (SQLite searches "temp" before the attached files,
// PostgreSQL "pg_temp" before the search path), so statements name these tables
// without their schema and the dialect translator drops it. Two runs at once on one
// database thus never see each other's lists, and a run writes no shared file.
bool isSessionTable(std::string_view schema, std::string_view table);  // without regard to case

struct SessionTable {
  const char* schema;  // upper case, as the statements name it
  const char* table;
};
std::span<const SessionTable> sessionTables();

// Creates the connection's own tables from the shared definitions of the attached
// schemas; a schema that lacks one (a database being created) is skipped.
void createSessionTables(sqlite3* handle);

// Attaches every schema file of the directory to the connection; a missing file is
// an error unless createMissing is set. Throws DatabaseError.
void attachSchemas(sqlite3* handle, const QString& directory, bool createMissing = false);

// Opens a connection with every schema of the directory attached and the Oracle
// runtime functions registered. A statement that finds a file locked waits up to
// busyTimeoutMs for it. The caller closes it with sqlite3_close.
constexpr int kDefaultBusyTimeoutMs = 5000;
sqlite3* openHostDatabase(const QString& directory, bool createMissing = false,
                          int busyTimeoutMs = kDefaultBusyTimeoutMs);

// SQLite's message for a failure on the connection; when the failure is a lock that
// did not come free in time, it also names the schema file that another connection
// holds.
QString connectionError(sqlite3* handle, int resultCode);

}  // namespace norda::db
