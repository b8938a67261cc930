// Oracle's meaning of each translated construct, shown on small fixtures, on both
// engines from one table: each case runs on SQLite and on PostgreSQL and must give the
// same rows, which are Oracle's: (+) outer joins and ANSI joins, DECODE with NULL, ||
// with NULL, '' as NULL, division, rounding, dates and their formats, set operators,
// ROWNUM, analytic sums.
#include <gtest/gtest.h>

#include "oracle/oracle_fixture.h"
#include "support/pgtestserver.h"

using norda::db::oracle::Target;
using norda::db::oracle::test::OracleFixture;

namespace {

struct Case {
  const char* oracle;
  std::vector<std::string> expected;
};

class OracleSemantics : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    if (GetParam() == Target::PostgreSQL) NORDA_REQUIRE_PGSERVER();
    db = OracleFixture::open(GetParam());
  }

  void expectRows(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.oracle);
      try {
        EXPECT_EQ(db->rows(c.oracle), c.expected);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }

  // The message of the error the statement fails with.
  std::string failure(const std::string& oracle) {
    try {
      db->rows(oracle);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }

  std::unique_ptr<OracleFixture> db;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, OracleSemantics, ::testing::Values(Target::SQLite, Target::PostgreSQL),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           return info.param == Target::SQLite ? "SQLite" : "PostgreSQL";
                         });

// A(1) -> B(10) -> C(100); A(2) -> B(20) -> no C; A(3) -> no B.
TEST_P(OracleSemantics, OuterJoinsGiveOraclesRows) {
  db->exec(
      "CREATE TABLE A(id NUMERIC, b_id NUMERIC); INSERT INTO A VALUES (1, 10), (2, 20), (3, NULL);"
      "CREATE TABLE B(id NUMERIC, c_id NUMERIC, kind VARCHAR(1));"
      "INSERT INTO B VALUES (10, 100, 'X'), (20, 200, 'Y');"
      "CREATE TABLE C(id NUMERIC, name VARCHAR(10)); INSERT INTO C VALUES (100, 'c100');");
  expectRows({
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
      // an optional table joined to the first of several inner ones
      {"SELECT A.id, C.name FROM A, B, C WHERE A.b_id = B.id AND C.id(+) = A.id * 100 ORDER BY A.id",
       {"1|c100", "2|NULL"}},
      // the ANSI joins Oracle accepts beside (+)
      {"SELECT A.id, B.id, C.name FROM A LEFT JOIN B ON B.id = A.b_id LEFT OUTER JOIN C ON C.id = B.c_id "
       "ORDER BY A.id",
       {"1|10|c100", "2|20|NULL", "3|NULL|NULL"}},
      {"SELECT A.id, C.name FROM A JOIN B ON B.id = A.b_id INNER JOIN C ON C.id = B.c_id", {"1|c100"}},
      {"SELECT COUNT(*) FROM A CROSS JOIN B", {"6"}},
      {"SELECT B.id, A.id FROM A RIGHT JOIN B ON B.id = A.b_id AND A.id = 2 ORDER BY B.id", {"10|NULL", "20|2"}},
  });
}

TEST_P(OracleSemantics, SetOperatorsAndRowLimits) {
  db->exec(
      "CREATE TABLE T(k NUMERIC); INSERT INTO T VALUES (1), (2), (2), (3);"
      "CREATE TABLE U(k NUMERIC); INSERT INTO U VALUES (2), (3), (4);");
  expectRows({
      {"SELECT k FROM T UNION SELECT k FROM U ORDER BY 1", {"1", "2", "3", "4"}},
      {"SELECT k FROM T UNION ALL SELECT k FROM U ORDER BY k", {"1", "2", "2", "2", "3", "3", "4"}},
      {"SELECT k FROM T INTERSECT SELECT k FROM U ORDER BY 1", {"2", "3"}},
      {"SELECT k FROM T MINUS SELECT k FROM U", {"1"}},
      // a DISTINCT part's NULLs take the other part's types
      {"SELECT k, NULL FROM U UNION ALL SELECT DISTINCT NULL, k FROM T ORDER BY 1, 2",
       {"2|NULL", "3|NULL", "4|NULL", "NULL|1", "NULL|2", "NULL|3"}},
      // one precedence, left to right: (T UNION {4}) INTERSECT U
      {"SELECT k FROM T UNION SELECT 4 FROM DUAL INTERSECT SELECT k FROM U ORDER BY 1", {"2", "3", "4"}},
      {"SELECT COUNT(*) FROM (SELECT k FROM T WHERE ROWNUM <= 2)", {"2"}},
      {"SELECT COUNT(*) FROM (SELECT k FROM T WHERE ROWNUM < 2)", {"1"}},
      {"SELECT k FROM T WHERE ROWNUM = 1 AND k > 2", {"3"}},
      {"SELECT COUNT(*) FROM (SELECT k FROM T WHERE 3 >= ROWNUM UNION ALL SELECT k FROM U)", {"6"}},
      // the first n rows of a sorted sub-query
      {"SELECT k FROM (SELECT k FROM U ORDER BY k DESC) WHERE ROWNUM <= 2", {"4", "3"}},
  });
}

TEST_P(OracleSemantics, DecodeMatchesNullWithNull) {
  db->exec("CREATE TABLE T(k NUMERIC, v NUMERIC); INSERT INTO T VALUES (1, NULL), (2, 1), (3, 2);");
  expectRows({
      {"SELECT DECODE(NULL, NULL, 'null matches', 'no') FROM DUAL", {"null matches"}},
      {"SELECT DECODE('', NULL, 'empty is null', 'no') FROM DUAL", {"empty is null"}},
      {"SELECT DECODE(2, 1, 'one', 2, 'two', 'other') FROM DUAL", {"two"}},
      {"SELECT DECODE(3, 1, 'one', 2, 'two', 'other') FROM DUAL", {"other"}},
      {"SELECT DECODE(3, 1, 'one') FROM DUAL", {"NULL"}},
      {"SELECT DECODE(v, NULL, 'none', 1, 'one', 'many') FROM T ORDER BY k", {"none", "one", "many"}},
      {"SELECT DECODE(v + 1, 2, 'two', 'not two') FROM T ORDER BY k", {"not two", "two", "not two"}},
  });
}

TEST_P(OracleSemantics, ConcatenationCountsNullAsEmpty) {
  db->exec("CREATE TABLE T(a VARCHAR(5), b VARCHAR(5)); INSERT INTO T VALUES ('x', NULL), (NULL, NULL);");
  expectRows({
      {"SELECT 'a' || NULL || 'b' FROM DUAL", {"ab"}},
      {"SELECT NULL || '' FROM DUAL", {"NULL"}},
      {"SELECT 'n: ' || (1 + 2) FROM DUAL", {"n: 3"}},
      {"SELECT a || '-' || b FROM T ORDER BY a", {"x-", "-"}},
      {"SELECT a || b FROM T ORDER BY a", {"x", "NULL"}},
  });
}

TEST_P(OracleSemantics, EmptyStringIsNull) {
  db->exec("CREATE TABLE T(name VARCHAR(5));");
  expectRows({
      {"INSERT INTO T VALUES ('')", {}},
      {"INSERT INTO T VALUES ('x')", {}},
      {"SELECT COUNT(*) FROM T WHERE name IS NULL", {"1"}},
      {"SELECT CASE WHEN '' IS NULL THEN 'null' ELSE 'text' END FROM DUAL", {"null"}},
      {"SELECT NVL('', 'fallback') FROM DUAL", {"fallback"}},
      {"SELECT COUNT(*) FROM T WHERE name = ''", {"0"}},
      {"SELECT COUNT(*) FROM T WHERE name <> ''", {"0"}},
      {"SELECT NVL(SUBSTR('abc', 4), 'none'), NVL(TRIM('  '), 'none') FROM DUAL", {"none|none"}},
      // a number in place of a NULL text column takes the column's type
      {"SELECT NVL(name, 0) FROM T ORDER BY 1", {"0", "x"}},
  });
}

// A character value compared with a number column is read as a number, as Oracle
// converts it ('012' is 12).
TEST_P(OracleSemantics, TextComparedWithANumberColumnIsConverted) {
  db->exec("CREATE TABLE L(sif NUMERIC); INSERT INTO L VALUES (12), (7);");
  expectRows({
      {"SELECT sif FROM L WHERE sif IN (NVL(SUBSTR('12x', 1, 2), '0'))", {"12"}},
      {"SELECT sif FROM L WHERE sif = SUBSTR('012', 1, 3)", {"12"}},
      {"SELECT COUNT(*) FROM L WHERE sif = TRIM(' 7 ') || ''", {"1"}},
  });
}

TEST_P(OracleSemantics, DivisionIsExactAndFailsOnZero) {
  expectRows({
      {"SELECT 6 / 4 FROM DUAL", {"1.5"}},
      {"SELECT 10 - 6 / 4 * 2 FROM DUAL", {"7"}},
      {"SELECT (10 - 6) / (4 * 2) FROM DUAL", {"0.5"}},
      {"SELECT 1 / NULL FROM DUAL", {"NULL"}},
  });
  EXPECT_NE(failure("SELECT 1 / 0 FROM DUAL").find("ORA-01476"), std::string::npos);
}

TEST_P(OracleSemantics, NumbersRoundHalfAwayFromZero) {
  expectRows({
      {"SELECT ROUND(2.5), ROUND(-2.5), ROUND(0.125, 2), ROUND(1234.5, -2) FROM DUAL", {"3|-3|0.13|1200"}},
      {"SELECT TRUNC(2.99), TRUNC(-2.99), TRUNC(1.2345, 2), MOD(7, 3), MOD(-7, 3), MOD(7, 0) FROM DUAL",
       {"2|-2|1.23|1|-1|7"}},
      {"SELECT TO_CHAR(5, '09'), TO_CHAR(1.5), GREATEST(1, 3, 2), LEAST(1, NULL) FROM DUAL", {" 05|1.5|3|NULL"}},
  });
}

// 15/03/2023 18:00 minus 1.8 days is 13/03/2023 22:48; TRUNC cuts the whole difference.
TEST_P(OracleSemantics, DatesCountInDays) {
  db->exec("CREATE TABLE D(dt TIMESTAMP(0), missing TIMESTAMP(0));");
  expectRows({
      {"INSERT INTO D VALUES (TO_DATE('15/03/2023 18:00', 'DD/MM/YYYY HH24:MI'), NULL)", {}},
      {"SELECT TO_CHAR(dt - 1.8, 'DD/MM/YYYY HH24:MI'), TO_CHAR(TRUNC(dt - 1.8), 'DD/MM/YYYY HH24:MI') FROM D",
       {"13/03/2023 22:48|13/03/2023 00:00"}},
      {"SELECT TO_CHAR(TRUNC(dt) - 1.8, 'DD/MM/YYYY HH24:MI') FROM D", {"13/03/2023 04:48"}},
      {"SELECT TO_CHAR(TRUNC(NVL(missing, dt) - 0.5), 'DD/MM/YYYY') FROM D", {"15/03/2023"}},
      {"SELECT dt - TO_DATE('14/03/2023', 'DD/MM/YYYY'), TRUNC(dt) - TRUNC(dt - 3) FROM D", {"1.75|3"}},
      {"SELECT COUNT(*) FROM D WHERE TO_DATE('14/03/2023', 'DD/MM/YYYY') < TRUNC(dt - 1)", {"0"}},
      {"SELECT TO_CHAR(ADD_MONTHS(dt, 1), 'DD/MM/YYYY'), TO_CHAR(LAST_DAY(dt), 'DD/MM/YYYY HH24:MI') FROM D",
       {"15/04/2023|31/03/2023 18:00"}},
      {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('28/02/2023', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL", {"31/03/2023"}},
      {"SELECT TO_CHAR(MAX(dt) + 1, 'DD/MM/YYYY'), TO_CHAR(TRUNC(MIN(dt)), 'DD/MM/YYYY HH24:MI') FROM D",
       {"16/03/2023|15/03/2023 00:00"}},
      {"SELECT COUNT(*) FROM DUAL WHERE TRUNC(SYSDATE) = TO_DATE(TO_CHAR(SYSDATE, 'DD/MM/YYYY'), 'DD/MM/YYYY')",
       {"1"}},
      {"SELECT USER FROM DUAL", {"NORDA"}},
  });
}

TEST_P(OracleSemantics, NullsSortAboveEveryValue) {
  db->exec("CREATE TABLE T(k NUMERIC, v NUMERIC); INSERT INTO T VALUES (1, 2), (2, NULL), (3, 1);");
  expectRows({
      {"SELECT k FROM T ORDER BY v", {"3", "1", "2"}},
      {"SELECT k FROM T ORDER BY v DESC", {"2", "1", "3"}},
      {"SELECT k, SUM(k) OVER (ORDER BY v) FROM T ORDER BY k", {"1|4", "2|6", "3|3"}},
  });
}

TEST_P(OracleSemantics, AnalyticSumsPerPartition) {
  db->exec("CREATE TABLE S(g VARCHAR(1), v NUMERIC); INSERT INTO S VALUES ('a', 1), ('a', 2), ('b', 5);");
  expectRows({
      {"SELECT g, v, SUM(v) OVER (PARTITION BY g) total, SUM(v) OVER () grand FROM S ORDER BY g, v",
       {"a|1|3|8", "a|2|3|8", "b|5|5|8"}},
      {"SELECT TMP.*, MIN(v) OVER() lo FROM (SELECT g, SUM(v) v FROM S GROUP BY g ORDER BY g) TMP",
       {"a|3|3", "b|5|3"}},
  });
}
