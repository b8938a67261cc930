// Word tests of the parser: letter case ignored as in Oracle; the schema list is
// read once from schemaNames().
#include "platform/db/oracle/words.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/db/schemas.h"

namespace norda::db::oracle {

namespace {

// Words of the grammar, and words of constructs it does not translate, so that an
// unknown clause is reported where it starts instead of being read as an alias.
constexpr std::array<std::string_view, 46> kReserved{
    "ALL",    "AND",   "AS",       "ASC",    "BEGIN",     "BETWEEN", "BY",   "CASE",      "CONNECT", "CROSS",
    "DELETE", "DESC",  "DISTINCT", "ELSE",   "END",       "EXISTS",  "FOR",  "FROM",      "FULL",    "GROUP",
    "HAVING", "IN",    "INNER",    "INSERT", "INTERSECT", "INTO",    "IS",   "JOIN",      "LEFT",    "LIKE",
    "MINUS",  "NOT",   "NULL",     "ON",     "OR",        "ORDER",   "OVER", "PARTITION", "RIGHT",   "SELECT",
    "SET",    "START", "THEN",     "UNION",  "WHEN",      "WHERE",
};

}  // namespace

bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool isReservedWord(std::string_view word) {
  for (const std::string_view r : kReserved)
    if (sameWord(r, word)) return true;
  return false;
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

}  // namespace norda::db::oracle
