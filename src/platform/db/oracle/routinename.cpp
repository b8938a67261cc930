#include "platform/db/oracle/routinename.h"

#include <cctype>

namespace norda::db::oracle {

namespace {

// The parts from first on, in lower case, joined by "__".
std::string joinedLower(const std::vector<std::string>& parts, size_t first) {
  std::string name;
  for (size_t i = first; i < parts.size(); ++i) {
    if (i > first) name += "__";
    for (const char c : parts[i]) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace

std::string routineFunctionName(const std::vector<std::string>& parts) { return joinedLower(parts, 0); }

std::string serverRoutineName(const std::vector<std::string>& parts) {
  return joinedLower({parts.front()}, 0) + '.' + joinedLower(parts, 1);
}

}  // namespace norda::db::oracle
