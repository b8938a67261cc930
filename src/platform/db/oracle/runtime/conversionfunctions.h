// TO_CHAR, TO_DATE and TO_NUMBER. TO_CHAR decides between a number and a date by its
// mask: a digit mask formats a number, any other mask is a date format, and without a
// mask a number takes Oracle's shortest text (0.5 -> ".5").
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

Value oraToChar(const Args& args);    // (value[, mask])
Value oraToDate(const Args& args);    // (text, format) -> day count
Value oraToNumber(const Args& args);  // (text)

}  // namespace norda::db::oracle::runtime
