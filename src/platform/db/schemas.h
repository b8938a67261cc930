// The Oracle schemas of the host database. Each is an SQLite database file attached
// under the schema's name, so that "NORDA_VEN.ROMANEIO" works as written.
#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace norda::db {

const QStringList& schemaNames();  // NORDA, NORDA_VEN, NORDA_FIN, ...

// The file of a schema inside a host database directory: "<dir>/norda_ven.db".
QString schemaFile(const QString& directory, const QString& schema);

// Attaches every schema file of the directory to the connection; a missing file is
// an error unless createMissing is set. Throws DatabaseError.
void attachSchemas(sqlite3* handle, const QString& directory, bool createMissing = false);

// Opens a connection with every schema of the directory attached and the Oracle
// runtime functions registered. The caller closes it with sqlite3_close.
sqlite3* openHostDatabase(const QString& directory, bool createMissing = false);

}  // namespace norda::db
