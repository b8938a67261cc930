// Word tests of the parser: letter case ignored as in Oracle; the schema list is
// read once from schemaNames().
#include "platform/db/oracle/words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/db/schemas.h"

namespace norda::db::oracle {

namespace {

// Words of the grammar, and words of constructs it does not translate, so that an
// unknown clause is reported where it starts instead of being read as an alias.
// Sorted, for a binary search.
constexpr std::array<std::string_view, 49> kReserved{
    "ALL",     "AND",    "AS",     "ASC",       "BEGIN",  "BETWEEN", "BY",     "CASE",   "CONNECT", "CROSS",
    "DELETE",  "DESC",   "DISTINCT", "ELSE",    "END",    "EXISTS",  "FOR",    "FROM",   "FULL",    "GROUP",
    "HAVING",  "IN",     "INNER",  "INSERT",    "INTERSECT", "INTO", "IS",     "JOIN",   "LEFT",    "LIKE",
    "MINUS",   "NATURAL", "NOT",   "NULL",      "ON",     "OR",      "ORDER",  "OUTER",  "OVER",    "PARTITION",
    "RIGHT",   "SELECT", "SET",    "START",     "THEN",   "UNION",   "USING",  "WHEN",   "WHERE",
};

static_assert(std::is_sorted(kReserved.begin(), kReserved.end()));

}  // namespace

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string wordKey(std::string_view word) {
  std::string key(word);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

bool isReservedWord(std::string_view word) {
  constexpr size_t kLongest = 9;  // INTERSECT, PARTITION
  if (word.size() > kLongest) return false;
  char upper[kLongest];
  for (size_t i = 0; i < word.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
  return std::binary_search(kReserved.begin(), kReserved.end(), std::string_view(upper, word.size()));
}

bool isSchemaName(std::string_view word) {
  static const std::vector<std::string> schemas = [] {
    std::vector<std::string> names;
    for (const QString& schema : schemaNames()) names.push_back(schema.toStdString());
    return names;
  }();
  for (const std::string& schema : schemas)
    if (sameWord(schema, word)) return true;
  return false;
}

bool isProcedureOwner(std::string_view word) { return isSchemaName(word) || sameWord(word, "DBMS_SESSION"); }

}  // namespace norda::db::oracle
