// The module's own connection settings: read only when Database1 connects by itself,
// refused unless private to the user, and never touched.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "module/data/datamodule.h"
#include "module/exports/lifecycle.h"
#include "platform/db/dberror.h"
#include "platform/db/schemas.h"

using namespace norda::module;

namespace {

// Keeps the permission bits, setuid, setgid and sticky included, and returns 0 when stat fails;
// stat follows symbolic links, so for the link case this reads the linked directory's mode.
mode_t modeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Loads the module with the settings path, opens Database1's own connection and
// returns the error it gave.
std::string connectWithSettings(const QString& path) {
  // Set before loadLibrary and cleared after releaseModule, so each load sees only this path and
  // later tests do not inherit it.
  qputenv("NORDA_EXPEDICAO_SETTINGS", QFile::encodeName(path));
  loadLibrary();
  std::string error;
  try {
    // Only std::exception texts are caught; an empty result means open returned without throwing.
    DataModule_Library->Database1.open();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Reached on both paths, since the catch does not rethrow, so every case unloads the module
  // before the next one loads it.
  releaseModule();
  qunsetenv("NORDA_EXPEDICAO_SETTINGS");
  return error;
}

TEST(ModuleSettings, AreReadOnlyWhenPrivateAndNeverChanged) {
  QTemporaryDir folder;
  const auto writeFile = [&](const QString& name, mode_t mode, const QByteArray& text) {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    ::chmod(QFile::encodeName(file.fileName()).constData(), mode);
    return file.fileName();
  };
  // The server path is never created, so a file that passes the settings checks still fails when
  // it connects, with an error distinct from the refusals.
  const QByteArray missingServer = "[connection]\nserver=" + QFile::encodeName(folder.filePath("no-such-db")) + "\n";
  const QString shared = writeFile("shared.ini", 0644, missingServer);
  // Mode 0620 gives others nothing and the group only write, so group write alone is enough to be
  // refused.
  const QString groupWritable = writeFile("group.ini", 0620, missingServer);
  const QString priv = writeFile("private.ini", 0600, missingServer);
  const QString fifo = folder.filePath("fifo.ini");
  // The FIFO has the private mode 0600, so its refusal has to come from its file type, not from
  // its permissions.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString directory = folder.filePath("folder");
  ASSERT_TRUE(QDir().mkpath(directory));
  ::chmod(QFile::encodeName(directory).constData(), 0755);
  const QString link = folder.filePath("link.ini");
  ASSERT_TRUE(QFile::link(directory, link));

  const struct {
    QString path;
    const char* error;
  } cases[] = {
      {shared, "pode ser lido ou gravado por outros"},
      {groupWritable, "pode ser lido ou gravado por outros"},
      {fifo, "não é um arquivo comum"},
      {link, "não é um arquivo comum"},
      {priv, "Not a directory"},  // read, and its server is tried
  };
  // The mode is taken before each connection and compared after it, so the module changing the
  // permissions of a refused or read file fails that case.
  for (const auto& c : cases) {
    const mode_t before = modeOf(c.path);
    const std::string error = connectWithSettings(c.path);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path.toStdString() << ": " << error;
    EXPECT_EQ(modeOf(c.path), before) << c.path.toStdString();
  }
  EXPECT_EQ(modeOf(directory), 0755u);
}

// While another connection holds a file locked, the own connection gives up after the
// wait its settings name (NORDA_BUSY_TIMEOUT first), not after a fixed one.
TEST(ModuleSettings, TheOwnConnectionWaitsForALockedFileAsLongAsTheSettingsSay) {
  QTemporaryDir folder;
  const QString database = folder.filePath("db");
  ASSERT_TRUE(QDir().mkpath(database));
  sqlite3_close(norda::db::openHostDatabase(database, true));
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(norda::db::schemaFile(database, "NORDA")).constData(), &holder), SQLITE_OK);
  // The exclusive transaction holds the NORDA schema file's lock until the holder is closed after
  // the loop, so both cases meet it.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const QString path = folder.filePath("private.ini");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[connection]\nserver=" + QFile::encodeName(database) + "\nbusy_timeout_seconds=0.2\n");
  file.close();
  // Owner read and write only, 0600, so the settings pass the privacy check and the wait is what
  // gets measured.
  ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

  const struct {
    const char* environment;
    qint64 leastMs;
  } cases[] = {{"", 200}, {"1", 1000}};
  for (const auto& c : cases) {
    qputenv("NORDA_BUSY_TIMEOUT", c.environment);
    QElapsedTimer timer;
    timer.start();
    const std::string error = connectWithSettings(path);
    const qint64 elapsed = timer.elapsed();
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    EXPECT_GE(elapsed, c.leastMs) << c.environment;
    EXPECT_LT(elapsed, c.leastMs + 2500) << c.environment;
  }
  qunsetenv("NORDA_BUSY_TIMEOUT");
  sqlite3_close(holder);
}

}  // namespace
