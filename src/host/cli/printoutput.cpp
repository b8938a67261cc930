#include "host/cli/printoutput.h"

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

}  // namespace norda::host::cli
