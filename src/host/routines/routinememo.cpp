#include "host/routines/routinememo.h"

#include <sqlite3.h>

namespace norda::host {

void RoutineMemo::watch(sqlite3* handle) { sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, statementStarts, this); }

int RoutineMemo::statementStarts(unsigned, void* memo, void*, void*) {
  auto& self = *static_cast<RoutineMemo*>(memo);
  if (self.routineDepth_ == 0) self.results_.clear();
  return 0;
}

std::string RoutineMemo::key(const std::string& routine, int argCount, sqlite3_value** args) {
  std::string key = routine;
  for (int i = 0; i < argCount; ++i) {
    // The type first, so that NULL, 7 and '7' stay apart; the length, so that no
    // text runs into the next argument.
    const int type = sqlite3_value_type(args[i]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[i]));
    const int bytes = sqlite3_value_bytes(args[i]);
    key += '\x1f';
    key += static_cast<char>('0' + type);
    key += std::to_string(bytes);
    key += ':';
    if (text) key.append(text, static_cast<std::size_t>(bytes));
  }
  return key;
}

const QString* RoutineMemo::find(const std::string& key) const {
  const auto found = results_.find(key);
  return found == results_.end() ? nullptr : &found->second;
}

}  // namespace norda::host
