// Oracle's arithmetic functions on NUMBER values. Rounding and remainders work on the
// decimal value (see decimal.h), so ROUND(2.675, 2) is 2.68 as in Oracle, not the 2.67
// that binary arithmetic gives. TRUNC and ROUND also serve dates: a day count truncated
// toward zero is the date without its time of day.
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

Value oraTrunc(const Args& args);     // (n[, places])
Value oraRound(const Args& args);     // (n[, places]), half away from zero
Value oraMod(const Args& args);       // (m, n): m - n * TRUNC(m / n); m when n is 0
Value oraAbs(const Args& args);       // (n)
Value oraDiv(const Args& args);       // (a, b): a / b; "ORA-01476: divisor is equal to zero"
Value oraGreatest(const Args& args);  // (v, ...): compared as the first value's type
Value oraLeast(const Args& args);     // (v, ...)

}  // namespace norda::db::oracle::runtime
