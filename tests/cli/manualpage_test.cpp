// The manual page and the program's own help agree: the same version, and the same
// options, each way.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

// Runs norda-host with no input, allowing 30 seconds, expects exit status 0 and returns standard
// output alone.
QString output(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(NORDA_HOST_PROGRAM), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Every token of two hyphens, a lower-case letter and then letters or hyphens, e.g. "--db" or
// "--language"; single-hyphen flags are not collected.
QSet<QString> options(const QString& text) {
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(text))
    found.insert(match.captured());
  return found;
}

}  // namespace

TEST(ManualPage, AgreesWithHelpAndVersion) {
  QFile file(QStringLiteral(NORDA_MANUAL_PAGE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Manual page source writes a hyphen as \-, which is turned back into - so options in the page
  // match the same pattern as in the help.
  const QString page = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));

  // The second space-separated word of the version line: "norda-host 0.1.0" gives "0.1.0".
  const QString version = output({QStringLiteral("--version")}).section(QLatin1Char(' '), 1, 1);
  EXPECT_TRUE(page.startsWith(QStringLiteral(".TH NORDA-HOST 1 \"\" \"norda-host %1\"").arg(version)))
      << page.left(80).toStdString();

  QString help = output({QStringLiteral("--help")});
  for (const char* verb : {"init", "query", "translate", "run", "demo", "print"}) {
    help += output({QString::fromLatin1(verb), QStringLiteral("--help")});
    EXPECT_TRUE(page.contains(QStringLiteral(".B norda-host %1").arg(QLatin1String(verb)))) << verb;
  }
  for (const char* document : {"sheet", "summary", "manifest", "mirror"})
    help += output({QStringLiteral("print"), QString::fromLatin1(document), QStringLiteral("--help")});
  const QSet<QString> inHelp = options(help);
  const QSet<QString> inPage = options(page);
  // Subtracting both ways makes the sets equal while telling which side lacks an option.
  EXPECT_EQ(QSet<QString>(inHelp).subtract(inPage), QSet<QString>()) << "options the manual page lacks";
  EXPECT_EQ(QSet<QString>(inPage).subtract(inHelp), QSet<QString>()) << "options --help does not show";
}
