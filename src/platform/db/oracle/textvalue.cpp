#include "platform/db/oracle/textvalue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace norda::db::oracle {

namespace {

// Built-ins whose result is always a character value.
constexpr std::array<std::string_view, 11> kTextFunctions{"TO_CHAR", "SUBSTR", "CHR",   "UPPER", "LOWER",  "LPAD",
                                                          "RPAD",    "TRIM",   "LTRIM", "RTRIM", "REPLACE"};

}  // namespace

bool isTextValued(const Expr& e) {
  switch (e.kind) {
    case ExprKind::Concat:
      return true;
    case ExprKind::Function:
      if (e.text == "NVL")
        return std::any_of(e.args.begin(), e.args.end(), [](const ExprPtr& a) { return isTextValued(*a); });
      return std::find(kTextFunctions.begin(), kTextFunctions.end(), e.text) != kTextFunctions.end();
    case ExprKind::Case: {  // WHEN/THEN pairs: text when a result is
      if (e.otherwise && isTextValued(*e.otherwise)) return true;
      for (size_t i = 1; i < e.args.size(); i += 2)
        if (isTextValued(*e.args[i])) return true;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace norda::db::oracle
