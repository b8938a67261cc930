// Replacing a host database directory's files with freshly built ones. The old
// database must not be open anywhere else; its write-ahead log and shared-memory
// companions leave with it, so that nothing of the old database is ever replayed into
// the new files.
#pragma once

#include <QString>

namespace norda::host {

// Exchanges every schema file of `directory` (and its -wal, -shm and -journal
// companions) with those built in `staging`, which then holds the old ones. When one
// exchange fails, those already made are undone, so the directory is left as it was.
// Throws DatabaseError, naming the file, when another connection holds the database.
void swapIntoPlace(const QString& staging, const QString& directory);

}  // namespace norda::host
