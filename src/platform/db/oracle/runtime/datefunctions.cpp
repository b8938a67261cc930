// Month arithmetic through the calendar conversions of datetime.h.
#include "platform/db/oracle/runtime/datefunctions.h"

#include <cmath>
#include <stdexcept>

#include "platform/db/datetime.h"

namespace norda::db::oracle::runtime {
namespace {

int lastDayOfMonth(int year, int month) {
  if (month == 12) return 31;
  return decodeDate(encodeDate(year, month + 1, 1) - 1).day;
}

// The day of (year, month, day) with the time of day of `like` carried over.
DateTime withTimeOf(DateTime like, int year, int month, int day) {
  DateTime date = 0;
  try {
    date = encodeDate(year, month, day);
  } catch (const std::invalid_argument&) {
    throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  }
  const double time = std::fabs(like - std::trunc(like));  // counts forward from midnight, also before day 0
  return date >= 0 ? date + time : date - time;
}

}  // namespace

Value oraAddMonths(const Args& args) {
  if (args.anyNull()) return {};
  const DateTime value = args.number(0);
  const long long months = args.integer(1);
  const CalendarDate date = decodeDate(value);
  const long long monthIndex = date.year * 12LL + (date.month - 1) + months;
  if (monthIndex < 12 || monthIndex >= 10000 * 12LL)
    throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  const int year = static_cast<int>(monthIndex / 12), month = static_cast<int>(monthIndex % 12) + 1;
  const int last = lastDayOfMonth(year, month);
  const bool wasLastDay = date.day == lastDayOfMonth(date.year, date.month);
  return numberValue(withTimeOf(value, year, month, wasLastDay || date.day > last ? last : date.day));
}

Value oraLastDay(const Args& args) {
  if (args.isNull(0)) return {};
  const DateTime value = args.number(0);
  const CalendarDate date = decodeDate(value);
  return numberValue(withTimeOf(value, date.year, date.month, lastDayOfMonth(date.year, date.month)));
}

}  // namespace norda::db::oracle::runtime
