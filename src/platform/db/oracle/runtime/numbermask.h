// TO_CHAR of a number with a digit mask of '9' and '0' elements ('09', '000000000000').
// The number is rounded to a whole value; the result has one leading position more than
// the mask, for the sign: TO_CHAR(5, '09') is " 05", TO_CHAR(-5, '09') is "-05".
#pragma once

#include <string>
#include <string_view>

#include "platform/db/oracle/runtime/decimal.h"

namespace norda::db::oracle::runtime {

// True when the mask is meant for a number (it starts with a digit element), so that a
// mistaken number mask is reported as such rather than as a bad date format.
bool isNumberMask(std::string_view mask);

// Throws OracleError "ORA-01481" for an element other than '9' and '0'. A value with
// more whole digits than the mask has positions prints as '#' over the full width.
std::string formatWithMask(const Decimal& value, std::string_view mask);

}  // namespace norda::db::oracle::runtime
