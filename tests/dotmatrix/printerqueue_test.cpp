// Jobs sent to a printer queue of a private print scheduler (cupsd) that the fixture
// starts in a temporary folder, listening on its own socket. The queue's backend writes
// what it receives to a file, which must hold the bytes that an ESC/P file of the same
// job holds. Where cupsd cannot run, the tests are skipped with the reason, except under
// continuous integration (CI=true), where scripts/setup has installed it: there they fail.
#include "platform/dotmatrix/printerqueue.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "dotmatrix/jobrunner.h"
#include "platform/report/previewwindow.h"
#include "support/scripteddialogs.h"

namespace norda::test {

using namespace dotmatrix;

namespace {

const QString kQueue = QStringLiteral("matricial");
// How long the scheduler may take to start and to add a queue on a loaded machine.
constexpr int kSchedulerWaitMs = 60000;

// A scheduler that cannot be had ends SetUp: a skip on a developer's machine, a failure
// under continuous integration.
#define SCHEDULER_UNAVAILABLE(reason) \
  do {                                \
    if (qgetenv("CI") == "true") {    \
      GTEST_FAIL() << reason;         \
    } else {                          \
      GTEST_SKIP() << reason;         \
    }                                 \
  } while (false)

bool writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample job's ESC/P bytes, written to a file.
QByteArray sampleBytes() {
  QTemporaryDir dir;
  TRDprint printer;
  printer.destination = Destination::escpFile(dir.filePath("sample.prn"));
  printSample(printer);
  return readAll(dir.filePath("sample.prn"));
}

class PrinterQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty()) SCHEDULER_UNAVAILABLE("cupsd is not installed (Debian package cups)");
    // The backend runs as the scheduler's user for jobs, so the folders must be open to it.
    QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ExeGroup | QFile::ExeOther |
                                           QFile::ReadGroup | QFile::ReadOther);
    for (const char* folder : {"spool", "tmp", "cache", "state", "log", "out", "serverbin/backend"})
      QDir(root.path()).mkpath(folder);
    QFile::setPermissions(path("out"), QFileDevice::Permissions(0x7777));
    ASSERT_TRUE(writeConfiguration());

    scheduler.setProgram(cupsd);
    scheduler.setArguments({"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
    scheduler.setProcessChannelMode(QProcess::MergedChannels);
    scheduler.start();
    if (!scheduler.waitForStarted(kSchedulerWaitMs))
      SCHEDULER_UNAVAILABLE("cupsd does not start: " << scheduler.errorString().toStdString());
    if (!QTest::qWaitFor([&] { return tool("lpstat", {"-r"}); }, kSchedulerWaitMs))
      SCHEDULER_UNAVAILABLE("cupsd does not answer on its socket: " << schedulerLog().toStdString());
    cupsSetServer(path("cups.sock").toUtf8().constData());
    if (!addQueue(kQueue))
      SCHEDULER_UNAVAILABLE("cupsd does not add a queue: " << schedulerLog().toStdString());
  }

  // Adds a capturing queue and waits until it accepts jobs. A busy scheduler may answer
  // lpadmin late or not at all, so the request is repeated until the queue is there.
  bool addQueue(const QString& queue) const {
    const QStringList arguments{"-p", queue, "-v", "capture:" + path("out/" + queue + ".prn"), "-E"};
    return QTest::qWaitFor([&] { return tool("lpadmin", arguments) && tool("lpstat", {"-a", queue}); },
                           kSchedulerWaitMs);
  }

  void TearDown() override {
    cupsSetServer(nullptr);
    if (scheduler.state() == QProcess::NotRunning) return;
    scheduler.terminate();
    if (!scheduler.waitForFinished(5000)) scheduler.kill();
    scheduler.waitForFinished(2000);
  }

  QString path(const QString& name) const { return root.filePath(name); }

  // Runs one of the spooler's command-line tools against the private scheduler.
  bool tool(const QString& name, QStringList arguments) const {
    QProcess process;
    arguments.prepend(path("cups.sock"));
    arguments.prepend("-h");
    process.start(QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"}), arguments);
    return process.waitForFinished(kSchedulerWaitMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  QString schedulerLog() const {
    return QString::fromUtf8(scheduler.readAll() + readAll(path("log/error_log")).right(2000));
  }

  // The bytes the queue's printer received, once they are all there.
  QByteArray received(qsizetype size) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path(kReceived)).size() >= size; }, kSchedulerWaitMs))
        << "the printer received fewer bytes than sent";
    return readAll(path(kReceived));
  }

  bool writeConfiguration() const {
    for (const QFileInfo& entry : QDir("/usr/lib/cups").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (entry.fileName() != "backend") QFile::link(entry.filePath(), path("serverbin/" + entry.fileName()));
    const QString backend = path("serverbin/backend/capture");
    const bool backendWritten =
        writeFile(backend,
                  "#!/bin/sh\n"
                  "# Writes a job's bytes unchanged to the file of the device URI, once per copy\n"
                  "# as a printer would print them.\n"
                  "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
                  "out=\"${DEVICE_URI#capture:}\"\n"
                  "job=\"${6:-/dev/stdin}\"\n"
                  "if [ -z \"$6\" ]; then job=\"$out.job\"; cat > \"$job\"; fi\n"
                  "copy=0; : > \"$out.part\"\n"
                  "while [ $copy -lt \"${4:-1}\" ]; do cat \"$job\" >> \"$out.part\"; copy=$((copy + 1)); done\n"
                  "mv \"$out.part\" \"$out\"\n");
    QFile::setPermissions(backend, QFileDevice::Permissions(0x7755));
    const QString folders = QStringLiteral(
                                "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                "PageLog %1/log/page_log\nServerBin %1/serverbin\n")
                                .arg(root.path());
    const QString scheduler = QStringLiteral(
                                  "Listen %1/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                  .arg(root.path());
    return backendWritten && writeFile(path("cups-files.conf"), folders.toUtf8()) &&
           writeFile(path("cupsd.conf"), scheduler.toUtf8());
  }

  const QString kReceived = "out/" + kQueue + ".prn";  // what the queue's printer received
  QTemporaryDir root;
  mutable QProcess scheduler;
};

}  // namespace

TEST_F(PrinterQueue, TheQueueReceivesTheBytesOfTheEscpFile) {
  const QByteArray expected = sampleBytes();
  TRDprint printer;
  printer.destination = Destination::queue(kQueue);
  printSample(printer);
  EXPECT_EQ(received(expected.size()), expected);
}

// A queue that is stopped, refuses jobs or does not exist: an error that names it, and
// the job kept whole in the file the error names.
// A long job is sent in parts, each one told; a cancel after the second part closes the
// job before its bytes are complete: the scheduler ends it and the printer gets nothing.
TEST_F(PrinterQueue, SendingIsToldPartByPartAndACancelPrintsNothing) {
  const QByteArray bytes(150 * 1024, 'x');
  const QString file = path("long.prn");
  ASSERT_TRUE(writeFile(file, bytes));
  std::vector<qint64> told;
  const auto tell = [&told, &bytes](qint64 sent, qint64 total) {
    EXPECT_EQ(total, bytes.size());
    told.push_back(sent);
    return true;
  };
  EXPECT_GT(sendRawJob(kQueue, file, QStringLiteral("longo"), tell), 0);
  EXPECT_EQ(told, (std::vector<qint64>{64 * 1024, 128 * 1024, 150 * 1024}));
  EXPECT_EQ(received(bytes.size()), bytes);
  QFile::remove(path(kReceived));

  told.clear();
  const auto cancelAfterTwo = [&told](qint64 sent, qint64) {
    told.push_back(sent);
    return told.size() < 2;
  };
  EXPECT_EQ(sendRawJob(kQueue, file, QStringLiteral("cancelado"), cancelAfterTwo), 0);
  EXPECT_EQ(told.size(), 2u);
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "matricial", 0, CUPS_WHICHJOBS_ALL);
  ASSERT_EQ(count, 2);
  const cups_job_t& cancelled = jobs[0].id > jobs[1].id ? jobs[0] : jobs[1];
  EXPECT_TRUE(cancelled.state == IPP_JSTATE_CANCELED || cancelled.state == IPP_JSTATE_ABORTED) << cancelled.state;
  cupsFreeJobs(count, jobs);
  QTest::qWait(500);
  EXPECT_FALSE(QFile::exists(path(kReceived)));
}

TEST_F(PrinterQueue, AQueueThatCannotTakeTheJobKeepsItInAFile) {
  const QByteArray expected = sampleBytes();
  ASSERT_TRUE(addQueue("parada"));
  ASSERT_TRUE(tool("cupsdisable", {"parada"}));
  ASSERT_TRUE(addQueue("recusa"));
  ASSERT_TRUE(tool("cupsreject", {"recusa"}));
  QTemporaryDir keep;
  for (const QString& queue : {QStringLiteral("parada"), QStringLiteral("recusa"), QStringLiteral("inexistente")}) {
    SCOPED_TRACE(queue.toStdString());
    TRDprint printer;
    printer.destination = Destination::queue(queue);
    printer.destination.keepDirectory = keep.path();
    try {
      printSample(printer);
      ADD_FAILURE() << "Fechar succeeded";
    } catch (const PrintError& error) {
      EXPECT_TRUE(error.message().contains("\"" + queue + "\"")) << error.what();
      EXPECT_TRUE(error.message().contains(error.savedPath())) << error.what();
      EXPECT_TRUE(error.savedPath().startsWith(keep.path())) << error.what();
      EXPECT_EQ(readAll(error.savedPath()), expected);
    }
    EXPECT_FALSE(printer.isOpen());
  }
  EXPECT_FALSE(QFile::exists(path("out/parada.prn")));
}

// The page range and copies chosen in a print dialog: only the pages of the range are
// sent, and the queue's printer prints them as often as asked.
TEST_F(PrinterQueue, TheDialogsPageRangeAndCopiesReachTheQueue) {
  QPrinter chosen;
  chosen.setPrinterName(kQueue);
  chosen.setPrintRange(QPrinter::PageRange);
  chosen.setFromTo(2, 2);
  chosen.setCopyCount(2);
  const Destination destination = chosenIn(chosen);
  ASSERT_EQ(destination.kind, Destination::Kind::Queue);
  ASSERT_EQ(destination.target, kQueue);

  TRDprint toFile;
  toFile.destination = Destination::escpFile(path("second.prn"));
  toFile.destination.fromPage = toFile.destination.toPage = 2;
  printSample(toFile);
  const QByteArray secondPage = readAll(path("second.prn"));
  ASSERT_FALSE(secondPage.isEmpty());
  EXPECT_NE(secondPage, sampleBytes());

  TRDprint printer;
  printer.destination = destination;
  printSample(printer);
  EXPECT_EQ(printer.lastDelivery().pages, 1);
  EXPECT_EQ(describe(printer.lastDelivery()), QStringLiteral("1 página enviada à fila de impressão \"matricial\"."));
  EXPECT_EQ(received(2 * secondPage.size()), secondPage + secondPage);
}

TEST_F(PrinterQueue, ThePreviewPrintsToTheQueueChosenInThePrintDialog) {
  const QByteArray expected = sampleBytes();
  ScriptedDialogs dialogs;
  dialogs.printAnswers.push_back({.accept = true, .printerName = kQueue});
  dialogs.onModal = [](QDialog& window) {
    for (QAction* action : window.findChildren<QAction*>())
      if (action->text() == QStringLiteral("Imprimir")) action->trigger();
    return 0;
  };
  TRDprint printer;
  printer.OpcoesPreview.Preview = true;
  printer.setDialogs(&dialogs);
  printSample(printer);
  EXPECT_EQ(dialogs.printDialogsShown, 1);
  EXPECT_TRUE(dialogs.messages.empty()) << (dialogs.messages.empty() ? "" : dialogs.messages[0].text.toStdString());
  EXPECT_EQ(received(expected.size()), expected);
}

}  // namespace norda::test
