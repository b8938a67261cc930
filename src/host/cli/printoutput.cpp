#include "host/cli/printoutput.h"

#include <QFileInfo>
#include <cstdio>
#include <set>

#include "host/cli/arguments.h"

namespace norda::host::cli {

std::vector<double> parseLoads(const QString& text) {
  std::vector<double> loads;
  std::set<qlonglong> seen;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const qlonglong load = part.trimmed().toLongLong(&ok);
    if (!ok || load <= 0) throw UsageError(QStringLiteral("--loads: not a load number: \"%1\"").arg(part));
    if (!seen.insert(load).second) throw UsageError(QStringLiteral("--loads: load %1 given twice").arg(load));
    loads.push_back(static_cast<double>(load));
  }
  return loads;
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
  if (given.size() != 1) throw UsageError(QStringLiteral("give one of --escp, --text, --pdf or --printer"));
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
