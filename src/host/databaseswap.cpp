#include "host/databaseswap.h"

#include <fcntl.h>
#include <sqlite3.h>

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

// Exclusive locks on every schema file of the old database for as long as the object
// lives. Leaving write-ahead logging first checkpoints a log left by a killed process
// into its own file and removes the companions; it fails while another connection
// has the file open, and so does the exclusive lock while anyone reads it.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const QString& directory) {
    try {
      for (const QString& schema : db::schemaNames()) {
        const QString file = db::schemaFile(directory, schema);
        if (QFileInfo(file).isFile()) hold(file);
      }
    } catch (...) {
      release();  // a throwing constructor runs no destructor
      throw;
    }
  }
  ~ExclusiveHold() { release(); }
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;

 private:
  void hold(const QString& file) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    handles_.push_back(handle);
    if (opened != SQLITE_OK) return;
    // SQLite keeps write-ahead logging, and says so, while another connection is open;
    // any other failure means a file that is not a database, with nothing to protect.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA journal_mode = DELETE", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const bool keptLog =
        rc == SQLITE_ROW && sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal") == 0;
    sqlite3_finalize(stmt);
    if (!keptLog && (rc == SQLITE_ROW || rc == SQLITE_DONE))
      rc = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (keptLog || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
      throw db::DatabaseError(
          QStringLiteral("%1 is in use by another connection; close it before replacing the database").arg(file));
  }

  void release() {
    for (sqlite3* handle : handles_) sqlite3_close(handle);
    handles_.clear();
  }

  std::vector<sqlite3*> handles_;
};

// One move of the swap: an exchange of two files, or a rename where only one exists.
struct Move {
  QByteArray from;
  QByteArray to;
  bool exchange;

  bool run() const {
    return exchange ? renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0
                    : std::rename(from.constData(), to.constData()) == 0;
  }
  void undo() const {
    if (exchange)
      renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE);
    else
      std::rename(to.constData(), from.constData());
  }
};

std::vector<Move> planMoves(const QString& staging, const QString& directory) {
  std::vector<Move> moves;
  for (const QString& schema : db::schemaNames())
    for (const char* suffix : kFileSuffixes) {
      const QString fresh = db::schemaFile(staging, schema) + QLatin1String(suffix);
      const QString old = db::schemaFile(directory, schema) + QLatin1String(suffix);
      const bool freshExists = QFileInfo::exists(fresh);
      const bool oldExists = QFileInfo::exists(old);
      if (freshExists && oldExists)
        moves.push_back({fresh.toUtf8(), old.toUtf8(), true});
      else if (freshExists)
        moves.push_back({fresh.toUtf8(), old.toUtf8(), false});
      else if (oldExists)
        moves.push_back({old.toUtf8(), fresh.toUtf8(), false});
    }
  return moves;
}

}  // namespace

void swapIntoPlace(const QString& staging, const QString& directory) {
  const ExclusiveHold hold(directory);
  const std::vector<Move> moves = planMoves(staging, directory);
  for (size_t done = 0; done < moves.size(); ++done) {
    if (moves[done].run()) continue;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    while (done > 0) moves[--done].undo();
    throw db::DatabaseError(QStringLiteral("Cannot move the new database into %1: %2").arg(directory, reason));
  }
}

}  // namespace norda::host
