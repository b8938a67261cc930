// Oracle's meaning of each translated construct, shown on small fixtures: the rows
// of (+) outer joins, DECODE with NULL, || with NULL, '' as NULL, division, TRUNC of
// a date minus days, and analytic sums per partition.
#include <gtest/gtest.h>

#include "oracle/oracle_fixture.h"

using norda::db::oracle::test::OracleFixture;

namespace {

struct Case {
  const char* oracle;
  std::vector<std::string> expected;
};

void expectRows(OracleFixture& db, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oracle);
    EXPECT_EQ(db.rows(c.oracle), c.expected);
  }
}

}  // namespace

// A(1) -> B(10) -> C(100); A(2) -> B(20) -> no C; A(3) -> no B.
TEST(OracleSemantics, OuterJoinsGiveOraclesRows) {
  OracleFixture db;
  db.exec(
      "CREATE TABLE A(id, b_id); INSERT INTO A VALUES (1, 10), (2, 20), (3, NULL);"
      "CREATE TABLE B(id, c_id, kind); INSERT INTO B VALUES (10, 100, 'X'), (20, 200, 'Y');"
      "CREATE TABLE C(id, name); INSERT INTO C VALUES (100, 'c100');");
  expectRows(db,
             {
                 {"SELECT A.id, B.id FROM A, B WHERE A.b_id = B.id(+) ORDER BY A.id", {"1|10", "2|20", "3|NULL"}},
                 {"SELECT A.id, B.id FROM A, B WHERE B.id (+) = A.b_id ORDER BY A.id", {"1|10", "2|20", "3|NULL"}},
                 // a chain, also with the optional tables listed first
                 {"SELECT A.id, B.id, C.name FROM A, B, C WHERE A.b_id = B.id(+) AND B.c_id = C.id(+) ORDER BY A.id",
                  {"1|10|c100", "2|20|NULL", "3|NULL|NULL"}},
                 {"SELECT A.id, B.id, C.name FROM C, B, A WHERE B.c_id = C.id(+) AND A.b_id = B.id(+) ORDER BY A.id",
                  {"1|10|c100", "2|20|NULL", "3|NULL|NULL"}},
                 // (+) against a constant restricts the match and keeps every row of A
                 {"SELECT A.id, B.id FROM A, B WHERE A.b_id = B.id(+) AND B.kind(+) = 'X' ORDER BY A.id",
                  {"1|10", "2|NULL", "3|NULL"}},
                 // the same condition without (+) filters after the join
                 {"SELECT A.id, B.id FROM A, B WHERE A.b_id = B.id(+) AND B.kind = 'X' ORDER BY A.id", {"1|10"}},
                 {"SELECT A.id FROM A, B WHERE A.b_id = B.id(+) AND B.id IS NULL", {"3"}},
                 // an outer join inside a sub-query, correlated to the outer row
                 {"SELECT A.id, (SELECT COUNT(C.id) FROM B, C WHERE B.id = A.b_id AND B.c_id = C.id(+)) n FROM A ORDER "
                  "BY A.id",
                  {"1|1", "2|0", "3|0"}},
             });
}

TEST(OracleSemantics, DecodeMatchesNullWithNull) {
  OracleFixture db;
  db.exec("CREATE TABLE T(k, v); INSERT INTO T VALUES (1, NULL), (2, 1), (3, 2);");
  expectRows(db, {
                     {"SELECT DECODE(NULL, NULL, 'null matches', 'no') FROM DUAL", {"null matches"}},
                     {"SELECT DECODE('', NULL, 'empty is null', 'no') FROM DUAL", {"empty is null"}},
                     {"SELECT DECODE(2, 1, 'one', 2, 'two', 'other') FROM DUAL", {"two"}},
                     {"SELECT DECODE(3, 1, 'one', 2, 'two', 'other') FROM DUAL", {"other"}},
                     {"SELECT DECODE(3, 1, 'one') FROM DUAL", {"NULL"}},
                     {"SELECT DECODE(v, NULL, 'none', 1, 'one', 'many') FROM T ORDER BY k", {"none", "one", "many"}},
                     {"SELECT DECODE(v + 1, 2, 'two', 'not two') FROM T ORDER BY k", {"not two", "two", "not two"}},
                 });
}

TEST(OracleSemantics, ConcatenationCountsNullAsEmpty) {
  OracleFixture db;
  db.exec("CREATE TABLE T(a, b); INSERT INTO T VALUES ('x', NULL), (NULL, NULL);");
  expectRows(db, {
                     {"SELECT 'a' || NULL || 'b' FROM DUAL", {"ab"}},
                     {"SELECT NULL || '' FROM DUAL", {"NULL"}},
                     {"SELECT 'n: ' || (1 + 2) FROM DUAL", {"n: 3"}},
                     {"SELECT a || '-' || b FROM T ORDER BY a", {"x-", "-"}},
                     {"SELECT a || b FROM T ORDER BY a", {"x", "NULL"}},
                 });
}

TEST(OracleSemantics, EmptyStringIsNull) {
  OracleFixture db;
  db.exec("CREATE TABLE T(name); INSERT INTO T VALUES (''), ('x'), (NULL);");
  expectRows(db, {
                     {"SELECT CASE WHEN '' IS NULL THEN 'null' ELSE 'text' END FROM DUAL", {"null"}},
                     {"SELECT NVL('', 'fallback') FROM DUAL", {"fallback"}},
                     {"SELECT COUNT(*) FROM T WHERE name = ''", {"0"}},
                     {"SELECT COUNT(*) FROM T WHERE name <> ''", {"0"}},
                 });
}

TEST(OracleSemantics, DivisionIsRealAndFailsOnZero) {
  OracleFixture db;
  expectRows(db, {
                     {"SELECT 6 / 4 FROM DUAL", {"1.5"}},
                     {"SELECT 10 - 6 / 4 * 2 FROM DUAL", {"7.0"}},
                     {"SELECT (10 - 6) / (4 * 2) FROM DUAL", {"0.5"}},
                     {"SELECT 1 / NULL FROM DUAL", {"NULL"}},
                 });
  try {
    db.rows("SELECT 1 / 0 FROM DUAL");
    FAIL() << "division by zero gave a value";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-01476"), std::string::npos) << e.what();
  }
}

// 45000.75 is 15/03/2023 18:00; TRUNC applies to the whole difference.
TEST(OracleSemantics, TruncOfDateMinusDays) {
  OracleFixture db;
  db.exec("CREATE TABLE D(dt DATE, missing DATE); INSERT INTO D VALUES (45000.75, NULL);");
  expectRows(db, {
                     {"SELECT TRUNC(dt - 1.8) FROM D", {"44998.0"}},
                     {"SELECT TRUNC(dt) - 1.8 FROM D", {"44998.2"}},
                     {"SELECT TRUNC(NVL(missing, dt) - 0.5) FROM D", {"45000.0"}},
                     {"SELECT COUNT(*) FROM D WHERE 44999 < TRUNC(dt - 1)", {"0"}},
                 });
}

TEST(OracleSemantics, NullsSortAboveEveryValue) {
  OracleFixture db;
  db.exec("CREATE TABLE T(k, v); INSERT INTO T VALUES (1, 2), (2, NULL), (3, 1);");
  expectRows(db, {
                     {"SELECT k FROM T ORDER BY v", {"3", "1", "2"}},
                     {"SELECT k FROM T ORDER BY v DESC", {"2", "1", "3"}},
                     {"SELECT k, SUM(k) OVER (ORDER BY v) FROM T ORDER BY k", {"1|4", "2|6", "3|3"}},
                 });
}

TEST(OracleSemantics, AnalyticSumsPerPartition) {
  OracleFixture db;
  db.exec("CREATE TABLE S(g, v); INSERT INTO S VALUES ('a', 1), ('a', 2), ('b', 5);");
  expectRows(db, {
                     {"SELECT g, v, SUM(v) OVER (PARTITION BY g) total, SUM(v) OVER () grand FROM S ORDER BY g, v",
                      {"a|1|3|8", "a|2|3|8", "b|5|5|8"}},
                     {"SELECT TMP.*, MIN(v) OVER() lo FROM (SELECT g, SUM(v) v FROM S GROUP BY g ORDER BY g) TMP",
                      {"a|3|3", "b|5|3"}},
                 });
}
