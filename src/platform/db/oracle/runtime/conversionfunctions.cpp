// Conversions between text, numbers and day counts.
#include "platform/db/oracle/runtime/conversionfunctions.h"

#include "platform/db/oracle/runtime/dateformat.h"
#include "platform/db/oracle/runtime/numbermask.h"

namespace norda::db::oracle::runtime {

Value oraToChar(const Args& args) {
  if (args.anyNull()) return {};
  if (args.size() == 1) return args.isText(0) ? args.text(0) : args.decimal(0).toText();
  const std::string mask = args.text(1);
  if (isNumberMask(mask)) return formatWithMask(args.decimal(0), mask);
  return formatDate(args.number(0), parseDateFormat(mask));
}

Value oraToDate(const Args& args) {
  if (args.anyNull()) return {};
  const auto format = parseDateFormat(args.text(1));
  if (args.isText(0)) return numberValue(parseDate(args.text(0), format));
  // A date given to TO_DATE passes through its text form in that format, which drops
  // what the format does not show (TO_DATE(d, 'DD/MM/YYYY') is the day of d).
  return numberValue(parseDate(formatDate(args.number(0), format), format));
}

Value oraToNumber(const Args& args) {
  if (args.isNull(0)) return {};
  if (args.isText(0)) return numberValue(args.decimal(0));
  if (args.isInteger(0)) return args.rawInteger(0);
  return args.number(0);
}

}  // namespace norda::db::oracle::runtime
