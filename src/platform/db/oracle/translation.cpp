#include "platform/db/oracle/translation.h"

#include <cctype>

namespace norda::db::oracle {

// Pass-through until the dialect translator lands: the text runs as written, and the
// bind names are the ":name" words outside quotes.
std::shared_ptr<const Translation> translate(const std::string& oracleText) {
  auto t = std::make_shared<Translation>();
  t->sqlite = oracleText;
  char quote = 0;
  for (size_t i = 0; i < oracleText.size(); ++i) {
    const char c = oracleText[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ':' && i + 1 < oracleText.size() && std::isalnum(static_cast<unsigned char>(oracleText[i + 1]))) {
      size_t end = i + 1;
      while (end < oracleText.size() && (std::isalnum(static_cast<unsigned char>(oracleText[end])) || oracleText[end] == '_')) ++end;
      std::string name = oracleText.substr(i + 1, end - i - 1);
      bool seen = false;
      for (const auto& b : t->binds) seen = seen || (b.size() == name.size() && std::equal(b.begin(), b.end(), name.begin(), [](char a, char b2) { return std::tolower(a) == std::tolower(b2); }));
      if (!seen) t->binds.push_back(name);
      i = end - 1;
    }
  }
  return t;
}

}  // namespace norda::db::oracle
