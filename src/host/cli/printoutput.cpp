/*
 * Parses the comma lists the print verbs take and picks the one dot-matrix destination from the
 * options. Both report bad input as a UsageError, so each verb can check its arguments before
 * opening a database.
 */
#include "host/cli/printoutput.h"

#include <set>

#include "host/cli/arguments.h"

namespace norda::host::cli {

std::vector<double> parseNumbers(const QString& option, const QString& text) {
  std::vector<double> numbers;
  std::set<qlonglong> seen;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    // Each part is trimmed, so "53, 49" parses. An empty part, from an empty text or from
    // "53,,49", fails `toLongLong` and is refused.
    const qlonglong number = part.trimmed().toLongLong(&ok);
    if (!ok || number <= 0)
      throw UsageError(QStringLiteral("%1 deve trazer números inteiros acima de 0 separados por vírgulas, não \"%2\"")
                           .arg(option, part));
    // Duplicates are compared as parsed numbers, so "49,049" is refused because both parts read as
    // 49.
    if (!seen.insert(number).second)
      throw UsageError(
          QStringLiteral("%1 deve citar cada número uma só vez, não %2 duas vezes").arg(option).arg(number));
    numbers.push_back(static_cast<double>(number));
  }
  return numbers;
}

QSet<QString> dotMatrixOptions() {
  return {QStringLiteral("--escp"), QStringLiteral("--text"), QStringLiteral("--list"), QStringLiteral("--pdf"),
          QStringLiteral("--printer")};
}

dotmatrix::Destination dotMatrixDestination(const Arguments& args) {
  using dotmatrix::Destination;
  std::vector<Destination> given;
  // Each option with a non-empty value adds one destination made by its factory.
  for (const auto& [option, make] : std::initializer_list<std::pair<QString, Destination (*)(const QString&)>>{
           {QStringLiteral("--escp"), Destination::escpFile},
           {QStringLiteral("--text"), Destination::textFile},
           {QStringLiteral("--list"), Destination::listFile},
           {QStringLiteral("--pdf"), Destination::pdfFile},
           {QStringLiteral("--printer"), Destination::queue}})
    if (!args.value(option).isEmpty()) given.push_back(make(args.value(option)));
  // Zero destinations and two or more both fail; for example, --pdf a --text b is refused.
  if (given.size() != 1)
    throw UsageError(QStringLiteral("informe exatamente um de --escp, --text, --list, --pdf ou --printer"));
  return given.front();
}

}  // namespace norda::host::cli
