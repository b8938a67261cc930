// The two engine tables. SQLite calls the ora_* functions the runtime registers on
// each connection (runtime.h); PostgreSQL calls the norda_rt functions of
// postgresql/runtime.sql, and its own where they already mean what Oracle means.
#include "platform/db/oracle/dialect.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/db/oracle/routinename.h"

namespace norda::db::oracle {

namespace {

bool isSqliteKeyword(std::string_view name) {
  return sqlite3_keyword_check(name.data(), static_cast<int>(name.size())) != 0;
}

// PostgreSQL's reserved words and those that cannot name a column
// (pg_get_keywords() of catcode R and T), sorted.
constexpr std::string_view kPostgresKeywords[] = {
    "ALL",          "ANALYSE",         "ANALYZE",      "AND",
    "ANY",          "ARRAY",           "AS",           "ASC",
    "ASYMMETRIC",   "AUTHORIZATION",   "BINARY",       "BOTH",
    "CASE",         "CAST",            "CHECK",        "COLLATE",
    "COLLATION",    "COLUMN",          "CONCURRENTLY", "CONSTRAINT",
    "CREATE",       "CROSS",           "CURRENT_CATALOG", "CURRENT_DATE",
    "CURRENT_ROLE", "CURRENT_SCHEMA",  "CURRENT_TIME", "CURRENT_TIMESTAMP",
    "CURRENT_USER", "DEFAULT",         "DEFERRABLE",   "DESC",
    "DISTINCT",     "DO",              "ELSE",         "END",
    "EXCEPT",       "FALSE",           "FETCH",        "FOR",
    "FOREIGN",      "FREEZE",          "FROM",         "FULL",
    "GRANT",        "GROUP",           "HAVING",       "ILIKE",
    "IN",           "INITIALLY",       "INNER",        "INTERSECT",
    "INTO",         "IS",              "ISNULL",       "JOIN",
    "LATERAL",      "LEADING",         "LEFT",         "LIKE",
    "LIMIT",        "LOCALTIME",       "LOCALTIMESTAMP", "NATURAL",
    "NOT",          "NOTNULL",         "NULL",         "OFFSET",
    "ON",           "ONLY",            "OR",           "ORDER",
    "OUTER",        "OVERLAPS",        "PLACING",      "PRIMARY",
    "REFERENCES",   "RETURNING",       "RIGHT",        "SELECT",
    "SESSION_USER", "SIMILAR",         "SOME",         "SYMMETRIC",
    "TABLE",        "TABLESAMPLE",     "THEN",         "TO",
    "TRAILING",     "TRUE",            "UNION",        "UNIQUE",
    "USER",         "USING",           "VARIADIC",     "VERBOSE",
    "WHEN",         "WHERE",           "WINDOW",       "WITH",
};

static_assert(std::is_sorted(std::begin(kPostgresKeywords), std::end(kPostgresKeywords)));

bool isPostgresKeyword(std::string_view name) {
  constexpr size_t kLongest = 17;  // CURRENT_TIMESTAMP
  if (name.size() > kLongest) return false;
  char upper[kLongest];
  for (size_t i = 0; i < name.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  return std::binary_search(std::begin(kPostgresKeywords), std::end(kPostgresKeywords),
                            std::string_view(upper, name.size()));
}

constexpr Dialect kSqlite{
    .target = Target::SQLite,
    .currentDate = "ora_sysdate()",
    .currentUser = "ora_user()",
    .concat = {"ora_concat(", ")"},
    .divide = {"ora_div(", ")"},
    .like = {"ora_like(", ")"},
    .add = {},
    .subtract = {},
    .convertToColumnType = {},
    .nullSafeEquals = " IS ",
    .setOperators = {"UNION ALL", "UNION", "INTERSECT", "EXCEPT"},
    .intersectBindsTighter = false,
    .distinctTypesItsNulls = false,
    .commaBindsLooserThanJoin = false,
    .subqueryNeedsAlias = false,
    .positionalBinds = false,
    .foldsToLowerCase = false,
    .isKeyword = isSqliteKeyword,
    .routineName = routineFunctionName,
};

// Integer division and date arithmetic differ from Oracle's in PostgreSQL, so / + and -
// go through norda_rt; concat() skips NULLs as Oracle's || does, and gives '' (NULL in
// Oracle) when every part is NULL.
constexpr Dialect kPostgres{
    .target = Target::PostgreSQL,
    .currentDate = "norda_rt.sysdate()",
    .currentUser = "norda_rt.login()",
    .concat = {"nullif(concat(", "), '')"},
    .divide = {"norda_rt.div(", ")"},
    .like = {"norda_rt.like(", ")"},
    .add = {"norda_rt.add(", ")"},
    .subtract = {"norda_rt.subtract(", ")"},
    .convertToColumnType = {"norda_rt.converted(", ")"},
    .nullSafeEquals = " IS NOT DISTINCT FROM ",
    .setOperators = {"UNION ALL", "UNION", "INTERSECT", "EXCEPT"},
    .intersectBindsTighter = true,
    .distinctTypesItsNulls = true,
    .commaBindsLooserThanJoin = true,
    .subqueryNeedsAlias = true,
    .positionalBinds = true,
    .foldsToLowerCase = true,
    .isKeyword = isPostgresKeyword,
    .routineName = serverRoutineName,
};

}  // namespace

const Dialect& dialectOf(Target target) { return target == Target::PostgreSQL ? kPostgres : kSqlite; }

}  // namespace norda::db::oracle
