// The translation pipeline without the cache: tokenize, parse, run the rewrite
// passes, generate. translate() (translation.h) caches its results; tools that must
// not keep what they translate (the fuzz target) call this directly.
#pragma once

#include <string>

#include "platform/db/oracle/translation.h"

namespace norda::db::oracle {

// Throws TranslationError for a construct it does not know.
Translation translateUncached(const std::string& oracleText, Target target = Target::SQLite);

}  // namespace norda::db::oracle
