#include "host/cli/printoutput.h"

#include <QFileInfo>
#include <cstdio>
#include <set>

#include "host/cli/arguments.h"

namespace norda::host::cli {

std::vector<double> parseNumbers(const QString& option, const QString& text) {
  std::vector<double> numbers;
  std::set<qlonglong> seen;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const qlonglong number = part.trimmed().toLongLong(&ok);
    if (!ok || number <= 0)
      throw UsageError(
          QStringLiteral("%1 must be whole numbers above 0 separated by commas, not \"%2\"").arg(option, part));
    if (!seen.insert(number).second)
      throw UsageError(QStringLiteral("%1 must name each number once, not %2 twice").arg(option).arg(number));
    numbers.push_back(static_cast<double>(number));
  }
  return numbers;
}

QSet<QString> dotMatrixOptions() {
  return {QStringLiteral("--escp"), QStringLiteral("--text"), QStringLiteral("--pdf"), QStringLiteral("--printer")};
}

dotmatrix::Destination dotMatrixDestination(const Arguments& args) {
  using dotmatrix::Destination;
  std::vector<Destination> given;
  for (const auto& [option, make] : std::initializer_list<std::pair<QString, Destination (*)(const QString&)>>{
           {QStringLiteral("--escp"), Destination::escpFile},
           {QStringLiteral("--text"), Destination::textFile},
           {QStringLiteral("--pdf"), Destination::pdfFile},
           {QStringLiteral("--printer"), Destination::queue}})
    if (!args.value(option).isEmpty()) given.push_back(make(args.value(option)));
  if (given.size() != 1)
    throw UsageError(QStringLiteral("exactly one of --escp, --text, --pdf or --printer must be given"));
  return given.front();
}

OutputFile::OutputFile(const QString& target)
    : target_(target), temporary_(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX.tmp")) {
  if (!temporary_.open()) throw UsageError(QStringLiteral("cannot write beside %1").arg(target));
  temporary_.close();
}

// rename(2) replaces an existing target in one step. The temporary file was made
// private to its owner; the document gets the usual permissions.
void OutputFile::commit() {
  QFile::setPermissions(temporaryPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther);
  if (std::rename(QFile::encodeName(temporaryPath()).constData(), QFile::encodeName(target_).constData()) != 0)
    throw UsageError(QStringLiteral("cannot write %1").arg(target_));
  temporary_.setAutoRemove(false);
}

}  // namespace norda::host::cli
