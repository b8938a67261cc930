// The progress of print manifest over its loads: shown on standard error when it is a
// terminal (run here on a pseudo-terminal through script(1)), absent when it is not.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int status;
  QString shown;  // standard error, then standard output
};

Outcome start(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput())};
}

const QString kHost = QStringLiteral(NORDA_HOST_PROGRAM);

class BatchProgress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString db = folder->filePath(QStringLiteral("db"));
    ASSERT_EQ(start(kHost, {QStringLiteral("init"), QStringLiteral("--db"), db, QStringLiteral("--size"),
                            QStringLiteral("2"), QStringLiteral("--today"), QStringLiteral("15/03/2024")})
                  .status,
              0);
    const Outcome loads = start(kHost, {QStringLiteral("query"), QStringLiteral("--db"), db},
                            "SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.ROMANEIO ORDER BY 1;");
    const QStringList rows =
        loads.shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^\\d+$"));
    ASSERT_GE(rows.size(), 3);
    printManifest = {QStringLiteral("print"),   QStringLiteral("manifest"),
                     QStringLiteral("--db"),    db,
                     QStringLiteral("--loads"), rows.mid(0, 3).join(QLatin1Char(',')),
                     QStringLiteral("--text"),  folder->filePath(QStringLiteral("manifest.txt"))};
  }
  static void TearDownTestSuite() { delete folder; }

  static QTemporaryDir* folder;
  static QStringList printManifest;
};

QTemporaryDir* BatchProgress::folder = nullptr;
QStringList BatchProgress::printManifest;

}  // namespace

TEST_F(BatchProgress, NothingButErrorsWhenStandardErrorIsNoTerminal) {
  const Outcome run = start(kHost, printManifest);
  ASSERT_EQ(run.status, 0) << run.shown.toStdString();
  QString shown = run.shown;
  shown.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
  EXPECT_EQ(shown, QString());
}

TEST_F(BatchProgress, LoadsDoneOfTotalOnATerminal) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty()) GTEST_SKIP() << "script(1) is not installed (Debian package bsdutils)";
  const Outcome run =
      start(script, {QStringLiteral("-qec"), kHost + QLatin1Char(' ') + printManifest.join(QLatin1Char(' ')),
                     QStringLiteral("/dev/null")});
  ASSERT_EQ(run.status, 0) << run.shown.toStdString();
  for (const char* told : {"\r1 of 3 documents, 0:", "\r2 of 3 documents, 0:", "\r3 of 3 documents, 0:"})
    EXPECT_TRUE(run.shown.contains(QLatin1String(told))) << told << " in " << run.shown.toStdString();
  EXPECT_TRUE(run.shown.endsWith(QLatin1Char('\n'))) << "the line is ended for what follows";
}
