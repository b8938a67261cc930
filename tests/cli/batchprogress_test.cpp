// The progress of print manifest over its loads, of print mirror over its invoices and
// of print sheet over the pages it lays out: shown on standard error when it is a
// terminal (run here on a pseudo-terminal through script(1)), absent when it is not.
#include <gtest/gtest.h>

#include <QFile>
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

// Runs as cron would: no session, so no XDG_RUNTIME_DIR.
Outcome start(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput())};
}

const QString kHost = QStringLiteral(NORDA_HOST_PROGRAM);
// The print verbs load the module this build made.
const QString kModule = QStringLiteral("--module");
const QString kModulePath = QStringLiteral(NORDA_MODULE_PATH);

class BatchProgress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    const QString db = folder->filePath(QStringLiteral("db"));
    ASSERT_EQ(start(kHost, {QStringLiteral("init"), QStringLiteral("--db"), db, QStringLiteral("--size"),
                            QStringLiteral("2"), QStringLiteral("--today"), QStringLiteral("15/03/2024")})
                  .status,
              0);
    // One company's loads: a manifest prints the loads of one company. Its bytes, not
    // the text grid, whose warnings of cut text would go to standard error.
    const QString loads =
        firstThree(db, "SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = 1 ORDER BY 1;");
    const QString invoices = firstThree(db, "SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA ORDER BY 1;");
    ASSERT_FALSE(loads.isEmpty());
    ASSERT_FALSE(invoices.isEmpty());
    printVerbs = {
        {QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--db"), db, QStringLiteral("--loads"),
         loads, QStringLiteral("--escp"), folder->filePath(QStringLiteral("manifest.prn")), kModule, kModulePath},
        {QStringLiteral("print"), QStringLiteral("mirror"), QStringLiteral("--db"), db, QStringLiteral("--layout"),
         QStringLiteral("colmeda"), QStringLiteral("--invoices"), invoices, QStringLiteral("--text"),
         folder->filePath(QStringLiteral("espelho.txt")), kModule, kModulePath},
    };
    // The loads with orders the sheet prints.
    const Outcome printable = start(kHost, {QStringLiteral("query"), QStringLiteral("--db"), db},
                                    "SELECT DISTINCT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.PEDIDO"
                                    " WHERE SITUACAO NOT IN ('E', 'C') AND CODIGO_REPRESENTANTE IS NOT NULL"
                                    " AND SEQUENCIAL_ROMANEIO IN (SELECT SEQUENCIAL_ROMANEIO FROM NORDA_VEN.ROMANEIO"
                                    " WHERE CODIGO_EMPRESA = 1) ORDER BY 1;");
    const QStringList sheetLoads =
        printable.shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^\\d+$"));
    ASSERT_GE(sheetLoads.size(), 2);
    sheetPdf = folder->filePath(QStringLiteral("sheet.pdf"));
    printSheet = {QStringLiteral("print"),
                  QStringLiteral("sheet"),
                  QStringLiteral("--db"),
                  db,
                  QStringLiteral("--loads"),
                  sheetLoads.mid(0, 2).join(QLatin1Char(',')),
                  QStringLiteral("--pdf"),
                  sheetPdf,
                  kModule,
                  kModulePath};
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
  static QStringList printSheet;
  static QString sheetPdf;
};

QTemporaryDir* BatchProgress::folder = nullptr;
std::vector<QStringList> BatchProgress::printVerbs;
QStringList BatchProgress::printSheet;
QString BatchProgress::sheetPdf;

Outcome onATerminal(const QStringList& arguments) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty()) return {-1, {}};
  return start(script, {QStringLiteral("-qec"), kHost + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')),
                        QStringLiteral("/dev/null")});
}

int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

}  // namespace

TEST_F(BatchProgress, NothingButErrorsWhenStandardErrorIsNoTerminal) {
  std::vector<QStringList> verbs = printVerbs;
  verbs.push_back(printSheet);
  for (const QStringList& verb : verbs) {
    SCOPED_TRACE(verb.at(1).toStdString());
    const Outcome run = start(kHost, verb);
    ASSERT_EQ(run.status, 0) << run.shown.toStdString();
    EXPECT_EQ(run.shown, QString());  // not even the toolkit's warnings
  }
}

TEST_F(BatchProgress, DocumentsDoneOfTotalOnATerminal) {
  for (const QStringList& verb : printVerbs) {
    SCOPED_TRACE(verb.at(1).toStdString());
    const Outcome run = onATerminal(verb);
    if (run.status == -1) GTEST_SKIP() << "script(1) is not installed (Debian package bsdutils)";
    ASSERT_EQ(run.status, 0) << run.shown.toStdString();
    for (const char* told : {"\r1 de 3 documentos, 0:", "\r2 de 3 documentos, 0:", "\r3 de 3 documentos, 0:"})
      EXPECT_TRUE(run.shown.contains(QLatin1String(told))) << told << " in " << run.shown.toStdString();
    EXPECT_TRUE(run.shown.endsWith(QLatin1Char('\n'))) << "the line is ended for what follows";
  }
}

// The total is not known while the pages are laid out: each page is counted as it is
// done, and the last count is the file's.
TEST_F(BatchProgress, PagesLaidOutOnATerminal) {
  const Outcome run = onATerminal(printSheet);
  if (run.status == -1) GTEST_SKIP() << "script(1) is not installed (Debian package bsdutils)";
  ASSERT_EQ(run.status, 0) << run.shown.toStdString();
  const int pages = pdfPageCount(sheetPdf);
  ASSERT_GE(pages, 2);
  EXPECT_TRUE(run.shown.contains(QString::fromUtf8("\r1 página montada, 0:"))) << run.shown.toStdString();
  const QRegularExpressionMatch last =
      QRegularExpression(QStringLiteral("\r(\\d+) páginas montadas, \\d+:\\d\\d\r?\n$")).match(run.shown);
  ASSERT_TRUE(last.hasMatch()) << run.shown.toStdString();
  EXPECT_EQ(last.captured(1).toInt(), pages);
}
