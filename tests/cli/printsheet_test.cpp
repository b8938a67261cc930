// norda-host print sheet, print summary, print manifest and print mirror, run as a
// script runs them: a three-load sheet of the demo data written as PDF, the expedition
// summary after the sheet and alone, the dot-matrix sheet as text grid and PDF (kept in
// the test output for a person to look at), invoice mirrors as text grid and PDF, and
// bad input ending with one line on standard error, exit status 2 and the target
// untouched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int status;
  QString errors;
};

// The print verbs load the module this build made. A run has no session, as under
// cron (no XDG_RUNTIME_DIR); `locale`, when given, is its LC_ALL.
Outcome norda(QStringList arguments, const QString& locale = {}) {
  if (arguments.value(0) == QLatin1String("print")) arguments << QStringLiteral("--module") << NORDA_MODULE_PATH;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  if (!locale.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), locale);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NORDA_HOST_PROGRAM), arguments);
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

class PrintSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    database = new QTemporaryDir;
    ASSERT_EQ(norda({QStringLiteral("init"), QStringLiteral("--db"), database->path(), QStringLiteral("--size"),
                     QStringLiteral("3"), QStringLiteral("--today"), QStringLiteral("15/03/2024")})
                  .status,
              0);
  }
  static void TearDownTestSuite() { delete database; }

  static Outcome printSheet(const QString& loads, const QString& pdf, QStringList options = {}) {
    return norda(QStringList{QStringLiteral("print"), QStringLiteral("sheet"), QStringLiteral("--db"), database->path(),
                             QStringLiteral("--loads"), loads, QStringLiteral("--pdf"), pdf} +
                 options);
  }

  static QTemporaryDir* database;
};

QTemporaryDir* PrintSheet::database = nullptr;

// The expedition summary divides by the net weight of load 11's tallow.
const char* const kZeroNetWeight =
    "O resumo por produto não pode ser calculado: o Peso Líquido do Produto 130 \"Sebo bovino industrial a granel\" "
    "(romaneio 11) está zerado! Por favor, verifique no Cadastro!";

int pdfPages(const QByteArray& pdf) { return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ")); }

// The text of each page of a PDF file, laid out as printed (pdftotext, which the
// project's setup installs), with the time of printing left out.
QStringList pdfPageTexts(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not run";
  EXPECT_EQ(process.exitCode(), 0);
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  pages.replaceInStrings(QRegularExpression(QStringLiteral("Emissão: *\\S+ \\S+")), QStringLiteral("Emissão:"));
  return pages;
}

}  // namespace

TEST_F(PrintSheet, WritesThreeLoadsAsOnePdf) {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/cli");
  QDir().mkpath(folder);
  const QString pdf = folder + QStringLiteral("/loading-sheet.pdf");
  QFile::remove(pdf);
  // Today's waiting load, the one with lots and the export load.
  const Outcome run = printSheet(QStringLiteral("17,20,24"), pdf,
                                 {QStringLiteral("--from"), QStringLiteral("14/03/2024"), QStringLiteral("--to"),
                                  QStringLiteral("15/03/2024"), QStringLiteral("--preferencias")});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GE(pdfPages(bytes), 3);  // every load starts a page
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files).size(), 0);
}

TEST_F(PrintSheet, BadInputEndsWithOneLineAndLeavesTheTargetAsItWas) {
  QTemporaryDir out;
  const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
  {
    QFile before(pdf);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("previous");
  }
  const struct {
    const char* loads;
    const char* message;
  } cases[] = {
      {"9999", "romaneio inexistente: 9999"},
      {"1,x", "--loads deve trazer números inteiros acima de 0 separados por vírgulas, não \"x\""},
      {"17,20,17", "--loads deve citar cada número uma só vez, não 17 duas vezes"},
      {"25",  // today's load whose orders have no agent
       "Não há pedidos a serem impressos para o(s) romaneio(s) selecionado(s) ou os mesmos não estão aprovados."},
      {"11",  // yesterday's load with a weighed product without net weight
       "O Peso Líquido do Produto \"Sebo bovino industrial a granel\" está zerado! Por favor, verifique no "
       "Cadastro! "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loads);
    const Outcome run = printSheet(QString::fromUtf8(c.loads), pdf);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, QStringLiteral("norda-host print: %1\n").arg(QString::fromUtf8(c.message)));
    QFile after(pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("previous"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});
  }
}

// print sheet of several loads ends with the expedition summary; print summary writes
// those very pages alone. A bad load list or a database error writes no file.
TEST_F(PrintSheet, SummaryFollowsTheSheetAndPrintsAlone) {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/cli");
  QDir().mkpath(folder);
  const QString sheet = folder + QStringLiteral("/sheet-and-summary.pdf");
  const QString summary = folder + QStringLiteral("/summary.pdf");
  QFile::remove(summary);
  const auto printSummary = [](const QString& loads, const QString& pdf) {
    return norda({QStringLiteral("print"), QStringLiteral("summary"), QStringLiteral("--db"), database->path(),
                  QStringLiteral("--loads"), loads, QStringLiteral("--resumo-linha"), QStringLiteral("--pdf"), pdf});
  };
  // Today's waiting load and the sealed one.
  Outcome run = printSheet(QStringLiteral("17,21"), sheet, {QStringLiteral("--resumo-linha")});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  run = printSummary(QStringLiteral("17,21"), summary);
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  QFile file(summary);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_GT(pdfPages(file.readAll()), 0);

  QStringList sheetPages = pdfPageTexts(sheet);
  QStringList summaryPages = pdfPageTexts(summary);
  ASSERT_FALSE(summaryPages.isEmpty());
  ASSERT_GT(sheetPages.size(), summaryPages.size());
  const qsizetype sheetOnly = sheetPages.size() - summaryPages.size();
  // Each file is one document numbered from 1: after the sheet, the summary's pages
  // continue its numbering; alone they start at 1.
  const auto takeNumbers = [](QStringList& pages) {
    static const QRegularExpression number(QStringLiteral("Página: *(\\d+)"));
    QStringList numbers;
    for (QString& page : pages) {
      numbers << number.match(page).captured(1);
      page.replace(number, QStringLiteral("Página:"));
    }
    return numbers;
  };
  const auto counting = [](qsizetype from, qsizetype count) {
    QStringList numbers;
    for (qsizetype n = from; n < from + count; ++n) numbers << QString::number(n);
    return numbers;
  };
  EXPECT_EQ(takeNumbers(sheetPages), counting(1, sheetPages.size()));
  EXPECT_EQ(takeNumbers(summaryPages), counting(1, summaryPages.size()));
  EXPECT_EQ(sheetPages.mid(sheetOnly), summaryPages);
  for (const QString& page : sheetPages.first(sheetOnly)) EXPECT_FALSE(page.contains(QStringLiteral("Romaneio (s)")));
  EXPECT_TRUE(summaryPages.first().contains(QRegularExpression(QStringLiteral("Romaneio \\(s\\) +17, 21"))));
  EXPECT_TRUE(summaryPages.join(QString()).contains(QStringLiteral("Resumo por Linha de Produto")));

  QTemporaryDir out;
  const QString refused = out.filePath(QStringLiteral("refused.pdf"));
  const struct {
    const char* loads;
    const char* message;
  } cases[] = {
      {"9999", "romaneio inexistente: 9999"},
      {"17,17", "--loads deve citar cada número uma só vez, não 17 duas vezes"},
      {"7,11", kZeroNetWeight},  // 11: a weighed item of a product without net weight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loads);
    run = printSummary(QString::fromUtf8(c.loads), refused);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, QStringLiteral("norda-host print: %1\n").arg(QString::fromUtf8(c.message)));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
  }
}

// A machine left in the C locale (a fresh server, cron) prints the numbers as a
// Brazilian one does: the same pages, weights "1.234,567" and quantities "12,00".
TEST_F(PrintSheet, NumbersReadTheSameUnderTheCLocaleAsInBrazil) {
  QTemporaryDir out;
  QStringList pages[2];
  const char* const locales[] = {"C", "pt_BR.UTF-8"};
  for (int i = 0; i < 2; ++i) {
    const QString pdf = out.filePath(QStringLiteral("summary-%1.pdf").arg(i));
    const Outcome run = norda({QStringLiteral("print"), QStringLiteral("summary"), QStringLiteral("--db"),
                               database->path(), QStringLiteral("--loads"), QStringLiteral("17,21"),
                               QStringLiteral("--resumo-linha"), QStringLiteral("--pdf"), pdf},
                              QString::fromLatin1(locales[i]));
    ASSERT_EQ(run.status, 0) << locales[i] << ": " << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString()) << locales[i];  // a run that succeeds says nothing
    pages[i] = pdfPageTexts(pdf);
  }
  EXPECT_EQ(pages[0], pages[1]);
  // Every figure of a total row: grouped by dots, two decimals for quantities and three
  // for weights after a comma.
  static const QRegularExpression totalRow(QStringLiteral("Total[^:\\n]*:([^\\n]*)"));
  static const QRegularExpression brazilian(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2,3}$"));
  int figures = 0, weights = 0;
  for (auto row = totalRow.globalMatch(pages[0].join(QString())); row.hasNext();) {
    for (const QString& figure : row.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      EXPECT_TRUE(brazilian.match(figure).hasMatch()) << figure.toStdString();
      ++figures;
      if (figure.section(QLatin1Char(','), 1).size() == 3 && figure.contains(QLatin1Char('.'))) ++weights;
    }
  }
  EXPECT_GE(figures, 8);  // two sections' totals and the grand totals
  EXPECT_GT(weights, 0);  // a weight above a tonne shows its thousands grouped
}

// A summary that fails after the sheet keeps the sheet: its pages are written and the
// summary's error is the one line of a failed run.
TEST_F(PrintSheet, AFailingSummaryKeepsTheSheet) {
  QTemporaryDir out;
  const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
  const Outcome run = printSheet(QStringLiteral("7,11"), pdf);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors, QStringLiteral("norda-host print: %1\n").arg(QString::fromUtf8(kZeroNetWeight)));
  const QStringList pages = pdfPageTexts(pdf);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.first().contains(QStringLiteral("Expedição - Romaneio:")));
  for (const QString& page : pages) EXPECT_FALSE(page.contains(QStringLiteral("Romaneio (s)")));
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});
}

// A selected load that gives the sheet no row is named on standard error with its
// reason, and the run goes on: the graphic sheet and its summary without it, the
// dot-matrix sheet with its empty page.
TEST_F(PrintSheet, ALoadWithoutRowsIsNamedOnStandardError) {
  QTemporaryDir out;
  const QString notice =
      QStringLiteral("norda-host print: O romaneio 25 não entra no relatório: nenhum pedido tem representante.\n");
  const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
  Outcome run = printSheet(QStringLiteral("25,17"), pdf);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, notice);
  const QStringList pages = pdfPageTexts(pdf);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.last().contains(QRegularExpression(QStringLiteral("Romaneio \\(s\\) +17\\s"))))
      << pages.last().toStdString();

  run = norda({QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--db"), database->path(),
               QStringLiteral("--loads"), QStringLiteral("25"), QStringLiteral("--text"),
               out.filePath(QStringLiteral("manifest.txt"))});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, notice);
}

// print manifest: the dot-matrix sheet through the same run as the window's button,
// to the text grid, to the listing and to PDF (kept in the test output for a person to
// look at), with the job's warnings on standard error: the grid's cuts, which the
// listing does not have.
TEST_F(PrintSheet, ManifestGoesToTheDestinationGiven) {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/cli");
  QDir().mkpath(folder);
  const auto printManifest = [](const QStringList& options) {
    return norda(QStringList{QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--db"),
                             database->path(), QStringLiteral("--loads"),
                             QStringLiteral("24,19")} +  // the export load and the partly expedited one
                 options);
  };
  const QString text = folder + QStringLiteral("/manifest.txt");
  const QString pdf = folder + QStringLiteral("/manifest.pdf");
  QFile::remove(text);
  QFile::remove(pdf);

  Outcome run = printManifest({QStringLiteral("--text"), text});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  QFile grid(text);
  ASSERT_TRUE(grid.open(QIODevice::ReadOnly));
  const QString pages = QString::fromUtf8(grid.readAll());
  EXPECT_EQ(pages.count(QStringLiteral("Norda - Sistemas Corporativos")), 4);
  EXPECT_LT(pages.indexOf(QStringLiteral("Expedição - Romaneio: 19")),
            pages.indexOf(QStringLiteral("Expedição - Romaneio: 24")));  // ascending load number
  EXPECT_TRUE(pages.contains(QStringLiteral("Pag: 4")));
  // The grid cannot hold a condensed run at its pitch: the job's warnings say where.
  const QString cut = QStringLiteral("texto cortado na última coluna da grade de texto");
  EXPECT_TRUE(run.errors.contains(cut)) << run.errors.toStdString();

  const QString listing = folder + QStringLiteral("/manifest.tsv");
  QFile::remove(listing);
  run = printManifest({QStringLiteral("--list"), listing});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(cut)) << run.errors.toStdString();
  QFile texts(listing);
  ASSERT_TRUE(texts.open(QIODevice::ReadOnly));
  const QString listed = QString::fromUtf8(texts.readAll());
  EXPECT_TRUE(listed.startsWith(QStringLiteral("página\tlinha\tcoluna\tcpp\tatributos\tcor\ttexto\n")));
  for (int page = 1; page <= 4; ++page)
    EXPECT_TRUE(listed.contains(QStringLiteral("\n%1\t63\t74\t12\t\t\tPag: %1\n").arg(page))) << page;

  run = printManifest({QStringLiteral("--ordenar-codigo"), QStringLiteral("--pdf"), pdf});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(cut)) << run.errors.toStdString();
  QFile document(pdf);
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  EXPECT_TRUE(document.readAll().startsWith("%PDF"));

  const QString untouched = folder + QStringLiteral("/manifest-refused.txt");
  QFile::remove(untouched);
  const QStringList bad[] = {
      {},                                                                   // no destination
      {QStringLiteral("--text"), untouched, QStringLiteral("--pdf"), pdf},  // two destinations
      {QStringLiteral("--list"), untouched, QStringLiteral("--escp"), pdf},
  };
  for (const QStringList& options : bad) {
    run = printManifest(options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
  }
  run = norda({QStringLiteral("print"), QStringLiteral("manifest"), QStringLiteral("--db"), database->path(),
               QStringLiteral("--loads"), QStringLiteral("999"), QStringLiteral("--text"), untouched});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("romaneio inexistente: 999"))) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(untouched));
}

// print mirror: the job reaches the target whole, as text grid and as PDF (kept in the
// test output for a person to look at), or the target stays as it was and nothing is
// left beside it.
TEST_F(PrintSheet, MirrorWritesTheWholeJobOrLeavesTheTargetAsItWas) {
  QTemporaryDir out;
  const QString text = out.filePath(QStringLiteral("espelho.txt"));
  const auto printMirror = [&](const char* invoices, const QStringList& destination) {
    return norda(QStringList{QStringLiteral("print"), QStringLiteral("mirror"), QStringLiteral("--db"),
                             database->path(), QStringLiteral("--layout"), QStringLiteral("colmeda"),
                             QStringLiteral("--invoices"), QString::fromUtf8(invoices)} +
                 destination);
  };
  const Outcome written = printMirror("1,2", {QStringLiteral("--text"), text});
  ASSERT_EQ(written.status, 0) << written.errors.toStdString();
  QFile job(text);
  ASSERT_TRUE(job.open(QIODevice::ReadOnly));
  const QByteArray pages = job.readAll();
  job.close();
  EXPECT_GE(pages.count('\f'), 2);  // a page or more per invoice

  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/cli");
  QDir().mkpath(folder);
  const QString pdf = folder + QStringLiteral("/mirror.pdf");
  QFile::remove(pdf);
  const Outcome drawn = printMirror("1,2", {QStringLiteral("--pdf"), pdf});
  ASSERT_EQ(drawn.status, 0) << drawn.errors.toStdString();
  QFile document(pdf);
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdfPages(document.readAll()), pages.count('\f'));  // the same pages as the text grid

  const QString listing = out.filePath(QStringLiteral("espelho.tsv"));
  const Outcome listed = printMirror("1,2", {QStringLiteral("--list"), listing});
  ASSERT_EQ(listed.status, 0) << listed.errors.toStdString();
  QFile texts(listing);
  ASSERT_TRUE(texts.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = texts.readAll().split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[lines.size() - 2].split('\t').value(0).toInt(), pages.count('\f'));  // its last text's page
  texts.remove();

  const struct {
    const char* invoices;
    const char* message;
  } cases[] = {
      {"1,9999",
       "nota fiscal inexistente: 9999 (--invoices pede o número interno da nota, a coluna \"Interno\" da janela de "
       "notas, não o número impresso)"},
      {"1,1", "--invoices deve citar cada número uma só vez, não 1 duas vezes"},
      {"1,x", "--invoices deve trazer números inteiros acima de 0 separados por vírgulas, não \"x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.invoices);
    const Outcome run = printMirror(c.invoices, {QStringLiteral("--text"), text});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, QStringLiteral("norda-host print: %1\n").arg(QString::fromUtf8(c.message)));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.readAll(), pages);
    job.close();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("espelho.txt")});
  }
}

// An invoice whose items run into the totals prints all the same (exit status 0); the
// warning that names it and the rows follows on standard error.
TEST_F(PrintSheet, MirrorTellsTheJobsWarnings) {
  QTemporaryDir out;
  const Outcome run = norda({QStringLiteral("print"), QStringLiteral("mirror"), QStringLiteral("--db"),
                             database->path(), QStringLiteral("--layout"), QStringLiteral("colmeda"),
                             QStringLiteral("--invoices"), QStringLiteral("31"),  // invoice 10013: 25 items
                             QStringLiteral("--text"), out.filePath(QStringLiteral("espelho.txt"))});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, QStringLiteral("Nota 10013: os itens e as observações vão até a linha 52, sobre as linhas "
                                       "dos totais e do transportador (a partir da linha 43).\n"));
  EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("espelho.txt"))));
}
