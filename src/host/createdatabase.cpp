#include "host/createdatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/databaseswap.h"
#include "host/schema/schemaddl.h"
#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace norda::host {

namespace {

void execute(sqlite3* handle, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error);
    sqlite3_free(error);
    throw db::DatabaseError(message, sql);
  }
}

bool holdsHostDatabase(const QString& directory) {
  for (const QString& schema : db::schemaNames())
    if (QFile::exists(db::schemaFile(directory, schema))) return true;
  return false;
}

// The staging files are thrown away on failure, so they need no durable journal.
void prepareFiles(sqlite3* handle, qint64 maxFileBytes) {
  for (const QString& schema : db::schemaNames()) {
    execute(handle, QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(schema));
    execute(handle, QStringLiteral("PRAGMA %1.synchronous = OFF").arg(schema));
    if (maxFileBytes > 0)
      execute(
          handle,
          QStringLiteral("PRAGMA %1.max_page_count = %2").arg(schema).arg(std::max<qint64>(maxFileBytes / 4096, 1)));
  }
}

void build(const QString& staging, const CreateOptions& options) {
  sqlite3* handle = nullptr;
  if (sqlite3_open(":memory:", &handle) != SQLITE_OK) {
    sqlite3_close(handle);
    throw db::DatabaseError(QStringLiteral("Cannot open SQLite"));
  }
  try {
    db::attachSchemas(handle, staging, true);
    prepareFiles(handle, options.maxFileBytes);
    execute(handle, QStringLiteral("BEGIN"));
    createSchemas(handle);
    generateDemoData(handle, options.demo);
    execute(handle, QStringLiteral("COMMIT"));
  } catch (...) {
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    throw;
  }
  sqlite3_close(handle);
}

const QString kStagingPattern = QStringLiteral(".norda-init-");

// Keeps a second creation out of the directory while this one runs, so that the
// staging folders of earlier runs that were interrupted can be removed safely.
class CreationLock {
 public:
  explicit CreationLock(const QString& directory)
      : descriptor_(::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw db::DatabaseError(QStringLiteral("Cannot open the directory %1").arg(directory));
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor_);
      throw db::DatabaseError(QStringLiteral("Another host database is being created in %1").arg(directory));
    }
  }
  ~CreationLock() { ::close(descriptor_); }
  CreationLock(const CreationLock&) = delete;
  CreationLock& operator=(const CreationLock&) = delete;

 private:
  int descriptor_;
};

void removeInterruptedStaging(const QDir& directory) {
  for (const QString& name :
       directory.entryList({kStagingPattern + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
    QDir(directory.filePath(name)).removeRecursively();
}

}  // namespace

void createHostDatabase(const CreateOptions& options) {
  if (options.demo.size < 1 || options.demo.size > 1000)
    throw db::DatabaseError(QStringLiteral("Size must be between 1 and 1000, not %1").arg(options.demo.size));
  QDir directory(options.directory);
  if (holdsHostDatabase(options.directory) && !options.force)
    throw db::DatabaseError(
        QStringLiteral("%1 already holds a host database (use --force to replace it)").arg(options.directory));
  const bool createdDirectory = !directory.exists();
  if (createdDirectory && !QDir().mkpath(options.directory))
    throw db::DatabaseError(QStringLiteral("Cannot create the directory %1").arg(options.directory));
  try {
    const CreationLock lock(options.directory);
    removeInterruptedStaging(directory);
    QTemporaryDir staging(directory.filePath(kStagingPattern + QStringLiteral("XXXXXX")));
    if (!staging.isValid()) throw db::DatabaseError(QStringLiteral("Cannot write into %1").arg(options.directory));
    build(staging.path(), options);
    swapIntoPlace(staging.path(), options.directory);
  } catch (...) {
    if (createdDirectory) QDir().rmdir(options.directory);
    throw;
  }
}

}  // namespace norda::host
