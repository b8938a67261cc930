#include "platform/db/oracle/routinename.h"

#include <cctype>

namespace norda::db::oracle {

std::string routineFunctionName(const std::vector<std::string>& parts) {
  std::string name;
  for (const std::string& part : parts) {
    if (!name.empty()) name += "__";
    for (const char c : part) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace norda::db::oracle
