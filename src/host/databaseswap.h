// Replacing a host database directory as a whole with a freshly built one. The old
// database must not be open anywhere else; its write-ahead log and shared-memory
// companions leave with its directory, so that nothing of the old database is ever
// replayed into the new files.
#pragma once

#include <QString>

namespace norda::host {

// Replacing a directory removes everything in it: throws DatabaseError, naming the
// entry, when the directory holds anything but a host database's files (schema files,
// their -wal, -shm and -journal companions, staging folders of earlier runs).
void requireOnlyDatabaseFiles(const QString& directory);

// Exchanges `directory` with `staging`, a folder beside it that holds the new files,
// in one rename: afterwards `staging` holds the old database, and a failure leaves
// both as they were. The new directory takes the old one's permissions. Throws
// DatabaseError, naming the file, while another connection holds the database, and
// when the file system cannot exchange the two in one step.
void swapIntoPlace(const QString& staging, const QString& directory);

}  // namespace norda::host
