// Fuzz entry: any byte string goes through the uncached translation pipeline. A
// TranslationError is the expected answer to bad input; anything else (another
// exception, a crash, a hang, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/db/oracle/translationerror.h"
#include "platform/db/oracle/translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    norda::db::oracle::translateUncached(text);
  } catch (const norda::db::oracle::TranslationError&) {
  }
  return 0;
}
