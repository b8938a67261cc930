// Calendar arithmetic on day counts (see datetime.h): ADD_MONTHS and LAST_DAY keep the
// time of day of their date.
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

// (date, months): the same day n months on, or the last day of that month when the date
// is the last of its month or the day does not exist there; months truncated to whole.
Value oraAddMonths(const Args& args);
Value oraLastDay(const Args& args);  // (date)

}  // namespace norda::db::oracle::runtime
