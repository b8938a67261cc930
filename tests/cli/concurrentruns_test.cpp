// Print runs at the same time on one database: eight norda-host processes, each with
// loads or invoices of its own (loading sheets, summaries, dot-matrix sheets and
// invoice mirrors of different companies and days, so that each computes its own
// stock allocation and writes its own key lists), started together round after round.
// Every output must be the one the same run writes alone. NORDA_CONCURRENT_ROUNDS sets
// the number of rounds (3 by default, 50 for the full check); NORDA_HOST_PROGRAM names
// another norda-host to check.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString program() {
  const QString chosen = qEnvironmentVariable("NORDA_HOST_PROGRAM");
  return chosen.isEmpty() ? QStringLiteral(NORDA_HOST_PROGRAM) : chosen;
}

struct Job {
  QStringList arguments;  // without --db and the output
  QString outputOption;   // --pdf or --text
};

std::unique_ptr<QProcess> start(const QString& database, const Job& job, const QString& output, const QString& errors) {
  auto process = std::make_unique<QProcess>();
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(errors);
  process->start(program(), job.arguments + QStringList{QStringLiteral("--db"), database, job.outputOption, output});
  return process;
}

// What a run printed, to compare: a text grid as written; a PDF as its text laid out
// (pdftotext), without the time of printing on its pages.
QByteArray printed(const QString& output, const Job& job) {
  if (job.outputOption == QLatin1String("--text")) {
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
  }
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), output, QStringLiteral("-")});
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return QByteArray("(no PDF)");
  static const QRegularExpression time(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(:\\d\\d)?"));
  return QString::fromUtf8(text.readAllStandardOutput()).replace(time, QStringLiteral("(hora)")).toUtf8();
}

QString invoiceList(int first, int last) {
  QStringList numbers;
  for (int n = first; n <= last; ++n) numbers << QString::number(n);
  return numbers.join(QLatin1Char(','));
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ConcurrentRuns, RunsAtOnceEachPrintWhatTheyPrintAlone) {
  QTemporaryDir folder;
  const QString database = folder.filePath(QStringLiteral("db"));
  QProcess init;
  init.start(program(), {QStringLiteral("init"), QStringLiteral("--db"), database, QStringLiteral("--size"),
                         QStringLiteral("10"), QStringLiteral("--today"), QStringLiteral("15/03/2024")});
  ASSERT_TRUE(init.waitForFinished(120000));
  ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();

  const QString pdf = QStringLiteral("--pdf"), text = QStringLiteral("--text");
  const auto print = [](const char* document, const char* listOption, const QString& list) {
    return QStringList{QStringLiteral("print"), QString::fromLatin1(document), QString::fromLatin1(listOption), list};
  };
  // Pairs of the same document over different companies or days.
  const std::vector<Job> jobs{
      {print("sheet", "--loads", QStringLiteral("49,50,51")), pdf},
      {print("sheet", "--loads", QStringLiteral("55,60")), pdf},
      {print("summary", "--loads", QStringLiteral("54,58")), pdf},
      {print("summary", "--loads", QStringLiteral("39,40")), pdf},
      {print("manifest", "--loads", QStringLiteral("48")), text},
      {print("manifest", "--loads", QStringLiteral("24,26")), text},
      {print("mirror", "--invoices", invoiceList(1, 20)) + QStringList{"--layout", "colmeda"}, text},
      {print("mirror", "--invoices", invoiceList(21, 40)) + QStringList{"--layout", "colmeda"}, text},
  };
  const auto outputOf = [&](size_t job) { return folder.filePath(QStringLiteral("output-%1").arg(job)); };
  const auto errorsOf = [&](size_t job) { return folder.filePath(QStringLiteral("errors-%1").arg(job)); };

  std::vector<QByteArray> alone;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const auto process = start(database, jobs[i], outputOf(i), errorsOf(i));
    ASSERT_TRUE(process->waitForFinished(120000));
    ASSERT_EQ(process->exitCode(), 0) << readAll(errorsOf(i)).toStdString();
    alone.push_back(printed(outputOf(i), jobs[i]));
  }
  for (size_t i = 0; i < jobs.size(); i += 2) EXPECT_NE(alone[i], alone[i + 1]) << "job " << i;

  const int rounds = qEnvironmentVariableIsSet("NORDA_CONCURRENT_ROUNDS")
                         ? qEnvironmentVariableIntValue("NORDA_CONCURRENT_ROUNDS")
                         : 3;
  int compared = 0, mismatches = 0;
  for (int round = 1; round <= rounds; ++round) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (size_t i = 0; i < jobs.size(); ++i) {
      QFile::remove(outputOf(i));
      running.push_back(start(database, jobs[i], outputOf(i), errorsOf(i)));
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
      ASSERT_TRUE(running[i]->waitForFinished(300000));
      ++compared;
      const bool failed = running[i]->exitStatus() != QProcess::NormalExit || running[i]->exitCode() != 0;
      if (!failed && printed(outputOf(i), jobs[i]) == alone[i]) continue;
      ++mismatches;
      ADD_FAILURE() << "round " << round << ", job " << i << " (" << jobs[i].arguments.join(' ').toStdString()
                    << "): " << (failed ? "failed: " + readAll(errorsOf(i)).toStdString() : "printed otherwise");
    }
  }
  std::printf("%zu processes at once, %d rounds, %d outputs compared, %d mismatches\n", jobs.size(), rounds, compared,
              mismatches);
  EXPECT_EQ(mismatches, 0);
}
