// Digit masks: '9' prints a digit, or a blank for a leading zero; '0' prints leading
// zeros from its position on. A zero value still shows one "0" (TO_CHAR(0, '99') is
// "  0"). The sign goes just before the first printed digit.
#include "platform/db/oracle/runtime/numbermask.h"

#include <algorithm>

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

bool isNumberMask(std::string_view mask) { return !mask.empty() && (mask.front() == '9' || mask.front() == '0'); }

std::string formatWithMask(const Decimal& value, std::string_view mask) {
  if (mask.find_first_not_of("09") != std::string_view::npos)
    throw OracleError("ORA-01481: invalid number format model");
  const Decimal whole = value.rounded(0);
  const int positions = static_cast<int>(mask.size());
  if (whole.integerDigits() > positions) return std::string(mask.size() + 1, '#');

  const int firstZero = static_cast<int>(std::min(mask.find('0'), mask.size() - 1));  // the last position always shows
  const int significant = std::max(whole.integerDigits(), positions - firstZero);
  std::string digits(static_cast<size_t>(positions - significant), ' ');
  for (int power = significant - 1; power >= 0; --power) digits += static_cast<char>('0' + whole.digitAt(power));

  const size_t blanks = digits.size() - static_cast<size_t>(significant);
  return digits.substr(0, blanks) + (whole.isNegative() ? '-' : ' ') + digits.substr(blanks);
}

}  // namespace norda::db::oracle::runtime
