// The progress of print manifest over its loads and of print mirror over its invoices:
// shown on standard error when it is a terminal (run here on a pseudo-terminal through
// script(1)), absent when it is not.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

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
    const QString loads = firstThree(db, "SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.ROMANEIO ORDER BY 1;");
    const QString invoices = firstThree(db, "SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA ORDER BY 1;");
    ASSERT_FALSE(loads.isEmpty());
    ASSERT_FALSE(invoices.isEmpty());
    printVerbs = {
        {QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--db"), db, QStringLiteral("--loads"),
         loads, QStringLiteral("--text"), folder->filePath(QStringLiteral("manifest.txt"))},
        {QStringLiteral("print"), QStringLiteral("mirror"), QStringLiteral("--db"), db, QStringLiteral("--layout"),
         QStringLiteral("colmeda"), QStringLiteral("--invoices"), invoices, QStringLiteral("--text"),
         folder->filePath(QStringLiteral("espelho.txt"))},
    };
  }
  static void TearDownTestSuite() { delete folder; }

  // The first three numbers that a query of the database gives, separated by commas;
  // empty when it gives fewer.
  static QString firstThree(const QString& db, const QByteArray& statement) {
    const Outcome run = start(kHost, {QStringLiteral("query"), QStringLiteral("--db"), db}, statement);
    const QStringList rows =
        run.shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^\\d+$"));
    return rows.size() < 3 ? QString() : rows.mid(0, 3).join(QLatin1Char(','));
  }

  static QTemporaryDir* folder;
  static std::vector<QStringList> printVerbs;  // three documents each
};

QTemporaryDir* BatchProgress::folder = nullptr;
std::vector<QStringList> BatchProgress::printVerbs;

}  // namespace

TEST_F(BatchProgress, NothingButErrorsWhenStandardErrorIsNoTerminal) {
  for (const QStringList& verb : printVerbs) {
    SCOPED_TRACE(verb.at(1).toStdString());
    const Outcome run = start(kHost, verb);
    ASSERT_EQ(run.status, 0) << run.shown.toStdString();
    QString shown = run.shown;
    shown.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
    EXPECT_EQ(shown, QString());
  }
}

TEST_F(BatchProgress, DocumentsDoneOfTotalOnATerminal) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty()) GTEST_SKIP() << "script(1) is not installed (Debian package bsdutils)";
  for (const QStringList& verb : printVerbs) {
    SCOPED_TRACE(verb.at(1).toStdString());
    const Outcome run = start(script, {QStringLiteral("-qec"), kHost + QLatin1Char(' ') + verb.join(QLatin1Char(' ')),
                                       QStringLiteral("/dev/null")});
    ASSERT_EQ(run.status, 0) << run.shown.toStdString();
    for (const char* told : {"\r1 of 3 documents, 0:", "\r2 of 3 documents, 0:", "\r3 of 3 documents, 0:"})
      EXPECT_TRUE(run.shown.contains(QLatin1String(told))) << told << " in " << run.shown.toStdString();
    EXPECT_TRUE(run.shown.endsWith(QLatin1Char('\n'))) << "the line is ended for what follows";
  }
}
