// Oracle's character functions. Positions and lengths count characters (code points of
// the UTF-8 text), not bytes; numbers given as text take TO_CHAR's form; a result of ''
// is NULL, as Oracle has no empty text.
#pragma once

#include "platform/db/oracle/runtime/sqlfunction.h"

namespace norda::db::oracle::runtime {

Value oraSubstr(const Args& args);   // (text, position[, length]): 0 counts as 1, < 0 from the end
Value oraInstr(const Args& args);    // (text, search[, position[, occurrence]])
Value oraChr(const Args& args);      // (code): the Latin-1 character of code mod 256
Value oraUpper(const Args& args);    // (text)
Value oraLower(const Args& args);    // (text)
Value oraLpad(const Args& args);     // (text, width[, fill])
Value oraRpad(const Args& args);     // (text, width[, fill])
Value oraTrim(const Args& args);     // (text): blanks off both ends
Value oraLtrim(const Args& args);    // (text[, set])
Value oraRtrim(const Args& args);    // (text[, set])
Value oraReplace(const Args& args);  // (text, search[, replacement])
Value oraLength(const Args& args);   // (text)
Value oraConcat(const Args& args);   // (text, ...): Oracle's ||, NULL counts as ''

}  // namespace norda::db::oracle::runtime
