#include "host/createdatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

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
    throw db::DatabaseError(QStringLiteral("Não foi possível abrir o SQLite"));
  }
  try {
    db::attachSchemas(handle, staging, true);
    prepareFiles(handle, options.maxFileBytes);
    execute(handle, QStringLiteral("BEGIN"));
    createSchemas(handle);
    generateDemoData(handle, options.demo);
    execute(handle, QStringLiteral("COMMIT"));
    // In write-ahead logging every connection that has read a file keeps a lock on it
    // until it closes, which is how a later replacement sees that it is in use.
    for (const QString& schema : db::schemaNames())
      execute(handle, QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(schema));
  } catch (...) {
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    throw;
  }
  sqlite3_close(handle);
}

// Keeps a second creation out of the directory while this one runs, so that the
// staging folders of earlier runs that were interrupted can be removed safely.
class CreationLock {
 public:
  explicit CreationLock(const QString& directory)
      : descriptor_(::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw db::DatabaseError(QStringLiteral("Não foi possível abrir a pasta %1").arg(directory));
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor_);
      throw db::DatabaseError(QStringLiteral("Outro banco do host está sendo criado em %1").arg(directory));
    }
  }
  ~CreationLock() { ::close(descriptor_); }
  CreationLock(const CreationLock&) = delete;
  CreationLock& operator=(const CreationLock&) = delete;

 private:
  int descriptor_;
};

// The new database is built in a folder beside the directory, named after it:
// ".norda-init-<name>-" and six letters or digits.
const int kStagingRandomLength = 6;

QString stagingPrefix(const QString& directory) {
  return QStringLiteral(".norda-init-%1-").arg(QFileInfo(directory).fileName());
}

void removeInterruptedStaging(const QString& directory) {
  const QString prefix = stagingPrefix(directory);
  const QDir parent = QFileInfo(directory).dir();
  for (const QString& name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
    const QStringView random = QStringView(name).mid(prefix.size());
    if (name.startsWith(prefix) && random.size() == kStagingRandomLength &&
        std::all_of(random.begin(), random.end(), [](QChar c) { return c.isLetterOrNumber(); }))
      QDir(parent.filePath(name)).removeRecursively();
  }
}

}  // namespace

void createHostDatabase(const CreateOptions& options) {
  if (options.demo.size < 1 || options.demo.size > 1000)
    throw db::DatabaseError(QStringLiteral("O tamanho deve ser de 1 a 1000, não %1").arg(options.demo.size));
  const QFileInfo target(options.directory);
  const bool createdDirectory = !target.exists();
  if (!createdDirectory) {
    if (!target.isDir()) throw db::DatabaseError(QStringLiteral("Não é uma pasta: %1").arg(options.directory));
    if (holdsHostDatabase(options.directory) && !options.force)
      throw db::DatabaseError(
          QStringLiteral("%1 já contém um banco do host (use --force para substituí-lo)").arg(options.directory));
    requireOnlyDatabaseFiles(options.directory);
  } else if (!QDir().mkpath(options.directory)) {
    throw db::DatabaseError(QStringLiteral("Não foi possível criar a pasta %1").arg(options.directory));
  }
  try {
    // Through a symbolic link the real directory is replaced, and the link kept.
    const QString directory = QFileInfo(options.directory).canonicalFilePath();
    const CreationLock lock(directory);
    removeInterruptedStaging(directory);
    // Once swapped, the staging folder holds the old database, which goes with it.
    QTemporaryDir staging(QFileInfo(directory).dir().filePath(stagingPrefix(directory) +
                                                              QString(kStagingRandomLength, QLatin1Char('X'))));
    if (!staging.isValid())
      throw db::DatabaseError(QStringLiteral("Não foi possível gravar em %1").arg(QFileInfo(directory).absolutePath()));
    build(staging.path(), options);
    swapIntoPlace(staging.path(), directory);
  } catch (...) {
    if (createdDirectory) QDir().rmdir(options.directory);
    throw;
  }
}

}  // namespace norda::host
