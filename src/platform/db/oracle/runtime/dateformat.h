// Oracle date format models as TO_CHAR and TO_DATE use them: the elements YYYY, YY, MM,
// DD, HH24, HH (HH12), MI and SS, letter case ignored, with punctuation (- / , . ; :
// and blanks) and "quoted text" as literals. Dates are day counts (see datetime.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/datetime.h"

namespace norda::db::oracle::runtime {

enum class DateField { Literal, Year4, Year2, Month, Day, Hour24, Hour12, Minute, Second };

struct DateFormatElement {
  DateField field;
  std::string literal;  // for Literal: the text to print
  bool quoted = false;  // for Literal: written in double quotes, must match exactly
};

// Throws OracleError "ORA-01821: date format not recognized".
std::vector<DateFormatElement> parseDateFormat(std::string_view format);

std::string formatDate(DateTime value, const std::vector<DateFormatElement>& format);

// Reads text in the format. As Oracle does without FX: any run of punctuation matches a
// punctuation literal, punctuation may be left out between full-width numbers, and the
// text may stop early; a missing year or month is the current one, a missing day the 1st.
// HH reads a 12-hour clock and, with no AM/PM element, 12 is midnight.
// Errors are OracleErrors with Oracle's codes (ORA-01858, ORA-01843, ORA-01847, ...).
DateTime parseDate(std::string_view text, const std::vector<DateFormatElement>& format);

}  // namespace norda::db::oracle::runtime
