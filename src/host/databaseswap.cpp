#include "host/databaseswap.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

namespace norda::host {

namespace {

const char* const kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};
const QLatin1String kStagingPrefix(".norda-init-");

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Exclusive locks on every schema file of the old database for as long as the object
// lives, so that no connection starts reading it while it is being replaced.
//
// SQLite's own locks are the only sign that another connection has a file. In
// write-ahead logging, the mode host databases are in, every connection holds a shared
// lock on the file's -shm companion from its first read (ATTACH reads) until it
// closes, and SQLite refuses to leave that mode while any other connection holds one:
// leaving it is the test. It also checkpoints a log left by a killed process into its
// own file and removes the companions. A connection that has opened a file and never
// read it leaves no trace that SQLite, or any lock, could show.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const QString& directory) {
    try {
      for (const QString& schema : db::schemaNames()) {
        const QString file = db::schemaFile(directory, schema);
        if (QFileInfo(file).isFile()) hold(file);
      }
    } catch (...) {
      restoreLogs();
      release();  // a throwing constructor runs no destructor
      throw;
    }
  }
  ~ExclusiveHold() { release(); }
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;

  // When the database stays after all: the files go back to write-ahead logging. Only
  // while they are still in place, since SQLite finds a log by the file's path.
  void restoreLogs() {
    for (sqlite3* handle : loggedHandles_)
      sqlite3_exec(handle, "ROLLBACK; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  }

 private:
  void hold(const QString& file) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    handles_.push_back(handle);
    if (opened != SQLITE_OK) return;
    const bool logged = journalMode(handle, "PRAGMA journal_mode") == "wal";
    // SQLite keeps write-ahead logging, and says so, while another connection is open;
    // any other failure means a file that is not a database, with nothing to protect.
    int rc = SQLITE_OK;
    const QByteArray mode = journalMode(handle, "PRAGMA journal_mode = DELETE", &rc);
    if (logged && mode != "wal") loggedHandles_.push_back(handle);
    if (mode != "wal" && (rc == SQLITE_ROW || rc == SQLITE_DONE))
      rc = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (mode == "wal" || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
      throw db::DatabaseError(
          QStringLiteral("%1 está em uso por outra conexão; feche-a antes de substituir o banco").arg(file));
  }

  // The journal mode a pragma answers, in lower case; empty when it fails.
  static QByteArray journalMode(sqlite3* handle, const char* pragma, int* resultCode = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, pragma, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const QByteArray mode = rc == SQLITE_ROW
                                ? QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower()
                                : QByteArray();
    sqlite3_finalize(stmt);
    if (resultCode) *resultCode = rc;
    return mode;
  }

  void release() {
    for (sqlite3* handle : handles_) sqlite3_close(handle);
    handles_.clear();
    loggedHandles_.clear();
  }

  std::vector<sqlite3*> handles_;
  std::vector<sqlite3*> loggedHandles_;  // files taken out of write-ahead logging
};

bool isDatabaseFile(const QString& name) {
  if (name.startsWith(kStagingPrefix)) return true;
  for (const QString& schema : db::schemaNames())
    for (const char* suffix : kFileSuffixes)
      if (name == QFileInfo(db::schemaFile(QString(), schema)).fileName() + QLatin1String(suffix)) return true;
  return false;
}

// Writes a file's or a directory's data and entries to the disk.
bool syncToDisk(const QString& path) {
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
  if (descriptor >= 0) ::close(descriptor);
  return synced;
}

// The new files reach the disk before they become the database, so that a crash
// leaves one database or the other, whole.
void syncNewFiles(const QString& staging) {
  QStringList paths;
  for (const QString& schema : db::schemaNames()) paths << db::schemaFile(staging, schema);
  paths << staging;
  for (const QString& path : paths)
    if (!syncToDisk(path))
      throw db::DatabaseError(QStringLiteral("Não foi possível gravar %1 no disco: %2").arg(path, systemError()));
}

void giveModeOf(const QString& directory, const QString& staging) {
  struct stat status {};
  if (::stat(QFile::encodeName(directory).constData(), &status) != 0 ||
      ::chmod(QFile::encodeName(staging).constData(), status.st_mode & 07777) != 0)
    throw db::DatabaseError(
        QStringLiteral("Não foi possível dar ao novo banco as permissões de %1: %2").arg(directory, systemError()));
}

}  // namespace

void requireOnlyDatabaseFiles(const QString& directory) {
  for (const QString& name :
       QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (!isDatabaseFile(name))
      throw db::DatabaseError(
          QStringLiteral("%1 contém %2, que não faz parte de um banco do host; substituir a pasta o removeria")
              .arg(directory, name));
}

void swapIntoPlace(const QString& staging, const QString& directory) {
  syncNewFiles(staging);
  giveModeOf(directory, staging);
  requireOnlyDatabaseFiles(directory);
  {
    ExclusiveHold hold(directory);
    if (::renameat2(AT_FDCWD, QFile::encodeName(staging).constData(), AT_FDCWD,
                    QFile::encodeName(directory).constData(), RENAME_EXCHANGE) != 0) {
      const QString reason = systemError();
      hold.restoreLogs();
      throw db::DatabaseError(
          QStringLiteral("Não foi possível trocar %1 pelo novo banco de uma só vez (%2); o banco ficou como estava")
              .arg(directory, reason));
    }
  }
  // The exchange is made; should this sync fail, the next write-back of the parent
  // folder records it all the same.
  syncToDisk(QFileInfo(directory).absolutePath());
}

}  // namespace norda::host
