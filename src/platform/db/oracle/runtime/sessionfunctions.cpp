// The local clock cut to whole seconds, as an Oracle DATE holds it.
#include "platform/db/oracle/runtime/sessionfunctions.h"

#include "platform/db/datetime.h"

namespace norda::db::oracle::runtime {

Value oraSysdate(const Args&) {
  const DateTime clock = now();
  const CalendarDate date = decodeDate(clock);
  const TimeOfDay time = decodeTime(clock);
  return numberValue(encodeDateTime(date.year, date.month, date.day, time.hour, time.minute, time.second));
}

Value oraUser(const Args&) { return std::string("NORDA"); }

}  // namespace norda::db::oracle::runtime
