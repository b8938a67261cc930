// files::OutputFile, the one way every document is written: the target is replaced
// only by a whole document; a write that fails (a lowered file-size limit stands in
// for a full disk) leaves the target as it was and no temporary file; a symbolic link,
// a FIFO and a device are written through and stay what they are; an interruption
// removes the temporary file.
#include "platform/files/outputfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>

#include "platform/files/interruptcleanup.h"

using norda::files::FileError;
using norda::files::OutputFile;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList entries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t kindOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
  return st.st_mode & S_IFMT;
}

// Lowers this process's file-size limit while it lives: a write past the limit fails
// (EFBIG) as a write to a full disk does (ENOSPC).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  sighandler_t previousHandler_;
  rlimit saved_{};
};

}  // namespace

TEST(OutputFile, ReplacesTheTargetOnlyWhenCommitted) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("doc.pdf"));
  writeFile(target, "previous");
  {
    OutputFile file(target);
    file.write("new ");
    file.write("document");
    EXPECT_EQ(readAll(target), "previous");
    EXPECT_EQ(entries(dir).size(), 2);  // the target and the temporary file beside it
    file.commit();
  }
  EXPECT_EQ(readAll(target), "new document");
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("doc.pdf")});
  {
    OutputFile abandoned(target);
    abandoned.write("half");
  }
  EXPECT_EQ(readAll(target), "new document");
  EXPECT_EQ(entries(dir), QStringList{QStringLiteral("doc.pdf")});
}

TEST(OutputFile, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("doc.pdf"));
  writeFile(target, "previous");
  const QByteArray document(256 * 1024, 'x');
  for (const bool throughDevice : {false, true}) {  // the PDF writer writes to the device
    SCOPED_TRACE(throughDevice ? "through the device" : "through write()");
    try {
      FileSizeLimit limit(64 * 1024);
      OutputFile file(target);
      if (throughDevice)
        file.device().write(document);
      else
        file.write(document);
      file.commit();
      ADD_FAILURE() << "a document larger than the room left passed";
    } catch (const FileError& error) {
      EXPECT_TRUE(error.message().contains(target)) << error.what();
    }
    EXPECT_EQ(readAll(target), "previous");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("doc.pdf")});
  }
}

TEST(OutputFile, WritesTheLongestLegalName) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".pdf"));  // 255 bytes
  OutputFile file(target);
  file.write("document");
  file.commit();
  EXPECT_EQ(readAll(target), "document");
  EXPECT_EQ(entries(dir).size(), 1);
}

TEST(OutputFile, WritesThroughALinkAndAFifo) {
  QTemporaryDir dir;
  const QString real = dir.filePath(QStringLiteral("real.txt"));
  const QString link = dir.filePath(QStringLiteral("link.txt"));
  writeFile(real, "previous");
  ASSERT_TRUE(QFile::link(real, link));
  {
    OutputFile file(link);
    file.write("through the link");
    file.commit();
  }
  EXPECT_EQ(kindOf(link), mode_t(S_IFLNK));
  EXPECT_EQ(readAll(real), "through the link");

  const QString fifo = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QByteArray received;
  std::thread reader([&] {
    QFile in(fifo);
    if (in.open(QIODevice::ReadOnly)) received = in.readAll();
  });
  {
    OutputFile file(fifo);
    file.write("to the reader");
    file.commit();
  }
  reader.join();
  EXPECT_EQ(received, "to the reader");
  EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO));
  EXPECT_EQ(entries(dir),
            (QStringList{QStringLiteral("link.txt"), QStringLiteral("pipe"), QStringLiteral("real.txt")}));
}

// Copies of /dev/null and /dev/full made in a scratch folder (making a node needs root).
TEST(OutputFile, ADeviceStaysADeviceAndItsWriteErrorsAreErrors) {
  if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
  QTemporaryDir dir;
  const QString null = dir.filePath(QStringLiteral("null"));
  const QString full = dir.filePath(QStringLiteral("full"));
  ASSERT_EQ(mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
  {
    OutputFile file(null);
    file.write("to the printer port");
    file.commit();
  }
  EXPECT_EQ(kindOf(null), mode_t(S_IFCHR));
  try {
    OutputFile file(full);
    file.write("to a full device");
    file.commit();
    ADD_FAILURE() << "a write to a full device passed";
  } catch (const FileError& error) {
    EXPECT_TRUE(error.message().contains(full)) << error.what();
  }
  EXPECT_EQ(kindOf(full), mode_t(S_IFCHR));
  EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("full"), QStringLiteral("null")}));
}

// A child process writes half a document and waits; the signal ends it.
TEST(OutputFile, AnInterruptionRemovesTheTemporaryFile) {
  for (const int signalNumber : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signalNumber);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("doc.pdf"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      norda::files::removeTemporaryFilesOnInterrupt();
      try {
        OutputFile file(target);
        file.write("half a document");
        (void)!write(ready[1], "x", 1);
        for (;;) pause();
      } catch (...) {
        _exit(3);
      }
    }
    char signalled = 0;
    ASSERT_EQ(read(ready[0], &signalled, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(entries(dir).size(), 1);
    kill(child, signalNumber);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
    EXPECT_TRUE(entries(dir).isEmpty()) << entries(dir).join(QLatin1Char(' ')).toStdString();
  }
}
