/*
 * Builds the module's print request for a list of loads. loadFacts reads each load's company and
 * day from ROMANEIO on the host alias and fails on the first missing one; its results are the
 * defaults. dateOption and companyOption let --from, --to and --company override them. The request
 * points into the caller's vector and carries the four flags, and its last four pointers are null.
 */
#include "host/cli/loadrequest.h"

#include <algorithm>
#include <cmath>

#include "host/cli/arguments.h"
#include "host/hostdatabase.h"
#include "platform/db/datetime.h"
#include "platform/db/query.h"

namespace norda::host::cli {
namespace {

// The first load's company and the earliest and latest whole day among all the loads.
struct LoadFacts {
  double company = 0;
  db::DateTime firstDay = 0;
  db::DateTime lastDay = 0;
};

// Throws UsageError naming the first load the database does not hold.
LoadFacts loadFacts(const std::vector<double>& loads) {
  db::Query read(HostDatabase::kAlias);
  read.sql() << QStringLiteral(
      "SELECT CODIGO_EMPRESA, DATA FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  LoadFacts facts;
  for (size_t i = 0; i < loads.size(); ++i) {
    // The query is closed before each rebinding so that it reopens with the new load number.
    read.close();
    read.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(loads[i]);
    read.open();
    // The load number is printed with no decimals: 1234 gives "romaneio inexistente: 1234".
    if (read.eof()) throw UsageError(QStringLiteral("romaneio inexistente: %1").arg(loads[i], 0, 'f', 0));
    // floor drops the time of day, e.g. 45123.75 becomes 45123, so the first and last days are
    // whole days.
    const db::DateTime day = std::floor(read.fieldByName(QStringLiteral("DATA")).asDateTime());
    // The first load seeds all three facts, so the min and max on that same pass change nothing;
    // with no loads the facts stay zero.
    if (i == 0) facts = {read.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), day, day};
    facts.firstDay = std::min(facts.firstDay, day);
    facts.lastDay = std::max(facts.lastDay, day);
  }
  return facts;
}

db::DateTime dateOption(const Arguments& args, const QString& option, db::DateTime fallback) {
  const QString text = args.value(option);
  if (text.isEmpty()) return fallback;
  db::DateTime value = 0;
  if (!db::parseDateTime(text, value))
    throw UsageError(QStringLiteral("%1 deve ser uma data dd/mm/aaaa, não %2").arg(option, text));
  return value;
}

double companyOption(const Arguments& args, double fallback) {
  const QString text = args.value(QStringLiteral("--company"));
  if (text.isEmpty()) return fallback;
  bool ok = false;
  // The company is read as an int and widened to double, so "12.0" fails toInt and is rejected.
  const int company = text.toInt(&ok);
  if (!ok) throw UsageError(QStringLiteral("--company deve ser um número inteiro, não %1").arg(text));
  return company;
}

}  // namespace

NordaImpressaoRomaneio loadPrintRequest(const Arguments& args, const std::vector<double>& loads) {
  const LoadFacts facts = loadFacts(loads);
  const db::DateTime from = dateOption(args, QStringLiteral("--from"), facts.firstDay);
  const db::DateTime to = dateOption(args, QStringLiteral("--to"), facts.lastDay);
  // Equal dates are allowed; only a --from later than --to fails.
  if (from > to) throw UsageError(QStringLiteral("--from não pode ser posterior a --to"));
  return {companyOption(args, facts.company),
          from,
          to,
          loads.data(),
          static_cast<int32_t>(loads.size()),
          args.flag(QStringLiteral("--resumo-linha")),
          args.flag(QStringLiteral("--ordenar-codigo")),
          args.flag(QStringLiteral("--preferencias")),
          args.flag(QStringLiteral("--obs-pedido")),
          nullptr,
          nullptr,
          nullptr,
          nullptr};
}

}  // namespace norda::host::cli
