/*
 * Shared helpers for the print-verb tests. runHost starts the built host program through
 * runProgram with the inherited environment, and demoArguments gives init's size and the fixture's
 * day. printed turns a run's output file into bytes that match across runs, and firstDifference
 * reports the first unequal line. DemoOnBothEngines keeps its folder and server name in static
 * pointers: makeDemos creates them once per suite and TearDownTestSuite deletes them, so
 * directory() and onServer() are valid only in between.
 */
#include "hostserver/demoprints.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "host/hostfixture.h"
#include "platform/db/datetime.h"
#include "support/pgtestserver.h"
#include "support/program.h"

namespace norda::host {

norda::test::Outcome runHost(const QStringList& arguments, const QByteArray& input) {
  return norda::test::runProgram(QStringLiteral(NORDA_HOST_PROGRAM), arguments, input,
                                 QProcessEnvironment::systemEnvironment());
}

QStringList demoArguments() {
  return {QStringLiteral("--size"), QStringLiteral("3"), QStringLiteral("--today"),
          db::formatDateTime(QStringLiteral("dd/mm/yyyy"), test::kDemoToday)};
}

QByteArray printed(const QString& file) {
  if (!file.endsWith(QLatin1String(".pdf"))) {
    QFile output(file);
    if (!output.open(QIODevice::ReadOnly)) return {};
    // Whole-word hh:mm:ss times change from run to run, so each becomes the same mark; for
    // example, 14:03:59 turns into (hora).
    static const QRegularExpression timeOfDay(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b"));
    // Latin-1 keeps every byte as it is, escape codes included.
    return QString::fromLatin1(output.readAll()).replace(timeOfDay, QStringLiteral("(hora)")).toLatin1();
  }
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  // A failed start, a nonzero exit or a run longer than a minute gives empty bytes, the same as an
  // unreadable file.
  if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
  static const QRegularExpression time(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(:\\d\\d)?"));
  return QString::fromUtf8(text.readAllStandardOutput()).replace(time, QStringLiteral("(hora)")).toUtf8();
}

std::string firstDifference(const QByteArray& actual, const QByteArray& expected) {
  if (actual == expected) return {};
  const QList<QByteArray> ours = actual.split('\n'), theirs = expected.split('\n');
  // Runs to the longer side's length, and QList::value gives an empty line past the shorter side's
  // end. Bytes outside the kept characters are percent-encoded, so escape codes show.
  for (qsizetype line = 0; line < std::max(ours.size(), theirs.size()); ++line)
    if (ours.value(line) != theirs.value(line))
      return QStringLiteral("line %1: \"%2\", expected \"%3\"")
          .arg(line + 1)
          .arg(QString::fromUtf8(ours.value(line).toPercentEncoding(" /,.:-()")),
               QString::fromUtf8(theirs.value(line).toPercentEncoding(" /,.:-()")))
          .toStdString();
  return {};
}

QTemporaryDir* DemoOnBothEngines::folder_ = nullptr;
QString* DemoOnBothEngines::server_ = nullptr;

void DemoOnBothEngines::makeDemos(const QString& serverDatabase, const QString& createOptions) {
  const auto init = [](const QStringList& where) {
    const norda::test::Outcome made = runHost(QStringList{QStringLiteral("init")} + where + demoArguments());
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  };
  folder_ = new QTemporaryDir;
  init(onEmbedded());
  // Without a configured server, only the embedded demo is made and server_ stays null, which
  // onServer() would dereference.
  if (norda::test::pgServer().isEmpty()) return;
  server_ = new QString(norda::test::freshPgDatabase(serverDatabase, createOptions));
  init(onServer());
}

void DemoOnBothEngines::TearDownTestSuite() {
  delete server_;
  server_ = nullptr;
  delete folder_;
  folder_ = nullptr;
}

void DemoOnBothEngines::SetUp() { NORDA_REQUIRE_PGSERVER(); }

QString DemoOnBothEngines::directory() { return folder_->filePath(QStringLiteral("host")); }

}  // namespace norda::host
