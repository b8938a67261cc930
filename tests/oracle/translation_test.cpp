// The SQLite and PostgreSQL texts and bind names of the translator for the rules
// other code relies on (routine names, SYSDATE/USER, DUAL, blocks, DELETE without
// FROM, TABLE(), binds), its errors for what it does not know, and the cache.
#include "platform/db/oracle/translation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "oracle/oracle_fixture.h"
#include "platform/db/dberror.h"
#include "platform/db/oracle/translationerror.h"

using norda::db::DatabaseError;
using norda::db::oracle::Target;
using norda::db::oracle::translate;
using norda::db::oracle::TranslationError;

TEST(OracleTranslation, WritesTheSharedSpellings) {
  struct Case {
    const char* oracle;
    const char* sqlite;
  };
  const std::vector<Case> cases{
      {"select NORDA.PKG_NORDA.Get_Empresa EMPRESA from dual", "SELECT norda__pkg_norda__get_empresa() AS EMPRESA"},
      {"SELECT NORDA.PERMISSAO_EMPRESA( e.codigo ) X FROM NORDA_FIS.EMPRESA e",
       "SELECT norda__permissao_empresa(e.codigo) AS X FROM NORDA_FIS.EMPRESA AS e"},
      {"SELECT SYSDATE \"Data\", USER FROM DUAL", "SELECT ora_sysdate() AS \"Data\", ora_user()"},
      {"SELECT D.DUMMY, T.A FROM DUAL D, NORDA.T", "SELECT D.DUMMY, T.A FROM (SELECT 'X' AS DUMMY) AS D, NORDA.T"},
      {"SELECT EMPRESA.CODIGO FROM NORDA_FIS.EMPRESA", "SELECT EMPRESA.CODIGO FROM NORDA_FIS.EMPRESA"},
      {"SELECT T.C FROM TABLE(NORDA_PCP.PKG_LOTE.F(:A)) T", "SELECT T.C FROM norda_pcp__pkg_lote__f(:A) AS T"},
      {"DELETE NORDA.T WHERE CHAVE = :Chave", "DELETE FROM NORDA.T WHERE CHAVE = :Chave"},
      // A table each connection keeps for itself: its own temporary table, found by the bare name.
      {"DELETE NORDA.CLAUSULA_IN WHERE CHAVE = :Chave", "DELETE FROM CLAUSULA_IN WHERE CHAVE = :Chave"},
      {"SELECT C.NUMERO FROM NORDA.CLAUSULA_IN C, NORDA_VEN.ESTOQUE_PRODUTO_PEDIDO_TMP",
       "SELECT C.NUMERO FROM CLAUSULA_IN AS C, ESTOQUE_PRODUTO_PEDIDO_TMP"},
      {"BEGIN NORDA.P; NORDA.PKG.Q(:a, 1); DELETE NORDA.T; END;",
       "SELECT norda__p();\nSELECT norda__pkg__q(:a, 1);\nDELETE FROM NORDA.T"},
      {"SELECT NVL(a, 0) FROM T WHERE b LIKE 'A%' AND c NOT LIKE :p",
       "SELECT coalesce(a, 0) FROM T WHERE ora_like(b, 'A%') AND NOT ora_like(c, :p)"},
      {"SELECT a FROM t WHERE b LIKE :p ESCAPE '\\'", "SELECT a FROM t WHERE ora_like(b, :p, '\\')"},
      {"SELECT A.ACTION, A.\"Key\" FROM A /*+RULE*/ -- note", "SELECT A.\"ACTION\", A.\"Key\" FROM A"},
      {"SELECT a FROM t WHERE NOT (x = 1 OR y = 2) AND -(a - b) < 0",
       "SELECT a FROM t WHERE NOT (x = 1 OR y = 2) AND -(a - b) < 0"},
      {"UPDATE NORDA.T SET A = A - (1 - 2), B = '' WHERE C <> 'it''s'",
       "UPDATE NORDA.T SET A = A - (1 - 2), B = NULL WHERE C <> 'it''s'"},
      // A bind compared with a numeric expression is converted as Oracle converts a
      // character value; against a column, a text or another bind it stays as it is.
      {"SELECT a FROM t WHERE NVL(a, 0) = :p AND b = :q AND c BETWEEN :d AND 2 AND e IN (:f, 1) AND :g = 'x'",
       "SELECT a FROM t WHERE coalesce(a, 0) = ora_to_number(:p) AND b = :q AND c BETWEEN ora_to_number(:d) AND 2"
       " AND e IN (ora_to_number(:f), 1) AND :g = 'x'"},
      {"SELECT a FROM t UNION SELECT a FROM u INTERSECT SELECT a FROM v MINUS SELECT a FROM w",
       "SELECT a FROM t UNION SELECT a FROM u INTERSECT SELECT a FROM v EXCEPT SELECT a FROM w"},
      {"SELECT a FROM t WHERE ROWNUM <= 10", "SELECT a FROM t LIMIT 10"},
      {"SELECT a FROM t LEFT JOIN u ON u.k = t.k", "SELECT a FROM t LEFT JOIN u ON u.k = t.k"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.oracle)->sql, c.sqlite) << c.oracle;
}

// The same neutral tree spelled for PostgreSQL: Oracle's built-ins and operators as
// norda_rt functions where PostgreSQL's own differ, routines as functions of their
// schema, keywords quoted in lower case, $n binds counted per statement, set
// operators kept in Oracle's left-to-right order, ROWNUM as LIMIT.
TEST(OracleTranslation, WritesThePostgresSpellings) {
  struct Case {
    const char* oracle;
    const char* postgres;
  };
  const std::vector<Case> cases{
      {"select NORDA.PKG_NORDA.Get_Empresa EMPRESA, SYSDATE, USER from dual",
       "SELECT norda.pkg_norda__get_empresa() AS EMPRESA, norda_rt.sysdate(), norda_rt.login()"},
      {"SELECT T.C FROM TABLE(NORDA_PCP.PKG_LOTE.F(:A)) T, (SELECT 1 X FROM DUAL)",
       "SELECT T.C FROM norda_pcp.pkg_lote__f($1) AS T, (SELECT 1 AS X) AS norda_rows1"},
      {"SELECT a || NVL(b, 'x') || 1, a / 2, d + 1, d - e, -(a - b) * 2 FROM t",
       "SELECT nullif(concat(a, coalesce(b, 'x'), 1), ''), norda_rt.div(a, 2), norda_rt.add(d, 1),"
       " norda_rt.subtract(d, e), -norda_rt.subtract(a, b) * 2 FROM t"},
      {"SELECT TO_CHAR(TRUNC(d), 'DD/MM/YYYY'), ROUND(x, 2), DECODE(a, NULL, 'n', 'v') FROM t",
       "SELECT norda_rt.to_char(norda_rt.trunc(d), 'DD/MM/YYYY'), norda_rt.round(x, 2),"
       " CASE WHEN a IS NOT DISTINCT FROM NULL THEN 'n' ELSE 'v' END FROM t"},
      {"SELECT t.limit, t.\"Do\", t.user_id FROM t WHERE b LIKE 'A%' AND NVL(c, 0) = :p",
       "SELECT t.\"limit\", t.\"Do\", t.user_id FROM t WHERE norda_rt.like(b, 'A%')"
       " AND coalesce(c, norda_rt.converted('0', c)) = norda_rt.to_number($1)"},
      {"BEGIN NORDA.PKG.P(:b, :a); DELETE NORDA.T WHERE K = :A; END;",
       "SELECT norda.pkg__p($1, $2);\nDELETE FROM NORDA.T WHERE K = $1"},
      {"SELECT a FROM t UNION SELECT a FROM u INTERSECT SELECT a FROM v MINUS SELECT a FROM w ORDER BY 1",
       "(SELECT a FROM t UNION SELECT a FROM u) INTERSECT SELECT a FROM v EXCEPT SELECT a FROM w ORDER BY 1 NULLS LAST"},
      {"SELECT a FROM t WHERE ROWNUM < :n AND a > 0 ORDER BY a",
       "SELECT a FROM t WHERE a > 0 ORDER BY a NULLS LAST LIMIT norda_rt.subtract($1, 1)"},
      {"SELECT a FROM t WHERE 1 = ROWNUM UNION ALL SELECT a FROM u",
       "SELECT * FROM (SELECT a FROM t LIMIT 1) AS norda_rows1 UNION ALL SELECT a FROM u"},
      // the server would type a DISTINCT part's bare NULLs as text before the parts meet
      {"SELECT a, b, d FROM t UNION ALL SELECT DISTINCT NULL, c, '' FROM u UNION SELECT DISTINCT a, NULL, COUNT(*) FROM v",
       "SELECT a, b, d FROM t UNION ALL SELECT NULL, c, NULL FROM u GROUP BY 2 UNION SELECT DISTINCT a, NULL, count(*) FROM v"},
      {"SELECT a FROM t INNER JOIN u ON u.k = t.k LEFT OUTER JOIN v ON v.k = u.k CROSS JOIN w",
       "SELECT a FROM t JOIN u ON u.k = t.k LEFT JOIN v ON v.k = u.k CROSS JOIN w"},
      // JOIN binds tighter than a comma: the tables before an outer join are cross-joined
      {"SELECT a.x FROM a, b, c WHERE a.k = b.k AND c.k(+) = a.k",
       "SELECT a.x FROM a CROSS JOIN b LEFT JOIN c ON c.k = a.k WHERE a.k = b.k"},
      // a character value compared with a column takes the column's type, as in Oracle
      {"SELECT 1 FROM t WHERE t.sif IN (NVL(SUBSTR(:s, 1, 3), '0')) AND t.c = 'x' AND UPPER(t.d) = t.e",
       "SELECT 1 FROM t WHERE t.sif IN (norda_rt.converted(coalesce(norda_rt.substr($1, 1, 3), '0'), t.sif))"
       " AND t.c = 'x' AND norda_rt.converted(norda_rt.upper(t.d), t.e) = t.e"},
      // a name quoted in capitals is the unquoted name, which the server keeps in lower case
      {"SELECT \"CODIGO\", \"Data\" FROM t ORDER BY \"CODIGO\"",
       "SELECT \"codigo\", \"Data\" FROM t ORDER BY \"codigo\" NULLS LAST"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.oracle, Target::PostgreSQL)->sql, c.postgres) << c.oracle;
}

// Each statement of a block numbers its own $n binds; the whole text lists every bind once.
TEST(OracleTranslation, PostgresStatementsCarryTheirOwnBinds) {
  const auto t = translate("BEGIN NORDA.P(:x); UPDATE NORDA.T SET A = :y WHERE B = :X; END;", Target::PostgreSQL);
  ASSERT_EQ(t->statements.size(), 2u);
  EXPECT_EQ(t->statements[0].sql, "SELECT norda.p($1)");
  EXPECT_EQ(t->statements[0].binds, (std::vector<std::string>{"x"}));
  EXPECT_EQ(t->statements[1].sql, "UPDATE NORDA.T SET A = $1 WHERE B = $2");
  EXPECT_EQ(t->statements[1].binds, (std::vector<std::string>{"y", "X"}));
  EXPECT_EQ(t->binds, (std::vector<std::string>{"x", "y"}));
}

TEST(OracleTranslation, BindsInOrderOfFirstUse) {
  const auto t = translate("SELECT :a, :B FROM DUAL WHERE :A = :1 OR '(:x)' = :b");
  EXPECT_EQ(t->binds, (std::vector<std::string>{"a", "B", "1"}));
}

// The columns of a query as Oracle names them (the alias, in capitals unless quoted;
// a column's own name; otherwise the item's text in capitals without blanks and
// comments), and whether the translator can tell that they hold dates.
TEST(OracleTranslation, NamesAndDatesOfTheResultColumns) {
  const auto unknownColumns = [](const norda::db::oracle::TableColumn&) { return std::optional<bool>(); };
  const auto described = [&](const std::string& oracle) {
    std::vector<std::string> columns;
    for (const auto& c : translate(oracle)->columns)
      columns.push_back(c.star ? "*"
                               : c.name + (holdsDate(c.date, unknownColumns) ? " (date)" : "") +
                                     (c.bind.empty() ? "" : " :" + c.bind));
    return columns;
  };
  const struct {
    const char* oracle;
    std::vector<std::string> columns;
  } cases[] = {
      {"SELECT sysdate, user, 1 + 2 total, r.data \"Data\", r.codigo FROM t r",
       {"SYSDATE (date)", "USER", "TOTAL", "Data", "CODIGO"}},
      {"select nvl( r.data , sysdate ) /* hoje */, count(*), 'abc' || x, :dia, :Dia + 1 from t r",
       {"NVL(R.DATA,SYSDATE) (date)", "COUNT(*)", "'ABC'||X", ":DIA :dia", ":DIA+1"}},
      {"SELECT trunc(sysdate) - 1 ontem, sysdate - data dias, to_date(:d, 'dd/mm/yyyy'), add_months(data, 1),"
       " decode(a, 1, sysdate), case when a = 1 then 'x' end FROM t",
       {"ONTEM (date)", "DIAS", "TO_DATE(:D,'DD/MM/YYYY') (date)", "ADD_MONTHS(DATA,1) (date)",
        "DECODE(A,1,SYSDATE) (date)", "CASEWHENA=1THEN'X'END"}},
      {"SELECT t.*, sysdate FROM t UNION ALL SELECT u.*, data FROM u", {"*", "SYSDATE (date)"}},
      {"DELETE FROM t", {}},
      {"BEGIN NORDA.P; END;", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(described(c.oracle), c.columns) << c.oracle;
}

TEST(OracleTranslation, BlockRunsCallsAndStatementsInOrder) {
  norda::db::oracle::test::SqliteOracleFixture db;
  db.exec("CREATE TABLE log(entry); CREATE TABLE T(k); INSERT INTO T VALUES (1), (2);");
  // A host procedure double that writes its argument into log through SQL of its own.
  sqlite3_create_function(
      db.handle(), "norda__pkg__registra", 1, SQLITE_UTF8, nullptr,
      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        sqlite3* h = sqlite3_context_db_handle(ctx);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO log SELECT ?1 || ':' || COUNT(*) FROM T", -1, &stmt, nullptr);
        sqlite3_bind_value(stmt, 1, argv[0]);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
      },
      nullptr, nullptr);
  db.rows("BEGIN  NORDA.PKG.REGISTRA('before');  DELETE T WHERE k = 1;  NORDA.PKG.REGISTRA('after');END;");
  EXPECT_EQ(db.rows("SELECT entry FROM log ORDER BY entry DESC"), (std::vector<std::string>{"before:2", "after:1"}));
}

TEST(OracleTranslation, UnknownConstructsAreErrorsWithTheirPlace) {
  struct Case {
    std::string oracle;
    std::string message;
    int line;
    int column;
  };
  const std::vector<Case> cases{
      {"SELECT a FROM t CONNECT BY a = b", "Unsupported construct \"CONNECT\"", 1, 17},
      {"SELECT a\nFROM t, u\nWHERE t.a = u.b(+) OR t.c = 1", "(+) inside OR", 3, 7},
      {"SELECT FOO(1) FROM DUAL", "Unknown function \"FOO\"", 1, 8},
      {"SELECT NORDA_X.F(1) FROM DUAL", "Unknown function \"F\"", 1, 8},
      {"SELECT 'abc FROM DUAL", "Unterminated string literal", 1, 8},
      {"SELECT a FROM t WHERE ROWNUM > 1", "ROWNUM other than ROWNUM <= n", 1, 23},
      {"SELECT a FROM t WHERE ROWNUM <= 2 OR a = 1", "ROWNUM outside a WHERE condition", 1, 23},
      {"SELECT ROWNUM, a FROM t", "ROWNUM outside a WHERE condition", 1, 8},
      {"SELECT COUNT(*) FROM t WHERE ROWNUM <= 5", "ROWNUM in a query that groups", 1, 30},
      {"SELECT a FROM t WHERE ROWNUM <= 5 AND ROWNUM <= 4", "A second ROWNUM condition", 1, 39},
      {"SELECT 1 FROM t, u LEFT JOIN v ON v.a = u.a WHERE t.a = u.b(+)", "(+) in a query that also uses ANSI", 1, 30},
      {"SELECT a FROM t NATURAL JOIN u", "Unsupported construct \"NATURAL\"", 1, 17},
      {"SELECT a FROM t JOIN u USING (a)", "Expected ON", 1, 24},
      {"SELECT a FROM t LEFT u ON t.a = u.a", "Unsupported construct \"u\"", 1, 22},
      {"SELECT 1 FROM t, u WHERE t.a(+) = u.b(+)", "(+) on columns of two tables", 1, 35},
      {"SELECT 1 FROM s, t, u WHERE s.a = t.a AND t.a = u.b(+) AND u.c = t.d(+)",
       "Two tables outer-joined to each other", 1, 1},
      {"SELECT 1 FROM t, u WHERE a(+) = u.b", "(+) on a column not qualified", 1, 26},
      {"SELECT a(+) FROM t", "(+) outside a join condition", 1, 8},
      {"SELECT * FROM t, u WHERE t.a(+) = u.b", "SELECT * over an outer join", 1, 1},
      {"SELECT a FROM t WHERE a = 1 ORDER BY a NULLS FIRST", "Unsupported construct \"NULLS\"", 1, 40},
      {"SELECT SUBSTR(a) FROM t", "Wrong number of arguments for SUBSTR", 1, 8},
      {"SELECT a FROM t WHERE b = ?", "Unexpected character", 1, 27},
      {"BEGIN END;", "Empty block", 1, 11},
      {"BEGIN NORDA.P END;", "Expected \";\"", 1, 15},
      {"SELECT " + std::string(5000, '(') + "1" + std::string(5000, ')') + " FROM DUAL", "Nesting deeper than", 1, 0},
      {"SELECT 1" + std::string(20000, '+') + " FROM DUAL", "Nesting deeper than", 1, 0},
      {[] {
         std::string s = "SELECT 1";
         for (int i = 0; i < 5000; ++i) s += " - 1";
         return s + " FROM DUAL";
       }(),
       "Expression nested deeper than", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oracle.substr(0, 80));
    try {
      translate(c.oracle);
      ADD_FAILURE() << "translated";
    } catch (const TranslationError& e) {
      EXPECT_NE(e.message().toStdString().find(c.message), std::string::npos) << e.message().toStdString();
      EXPECT_EQ(e.line(), c.line);
      if (c.column) {
        EXPECT_EQ(e.column(), c.column);
      }
      EXPECT_EQ(e.statement().toStdString(), c.oracle);
      const DatabaseError& asDatabaseError = e;
      EXPECT_TRUE(asDatabaseError.message().contains(QStringLiteral("line ")));
    }
  }
}

// The statement is outside input: a huge line or terminal escape codes must not reach
// the message, which quotes a short window around the position with controls escaped.
TEST(OracleTranslation, ErrorsQuoteABoundedPrintableWindow) {
  const std::string padding(1 << 20, 'x');
  const struct {
    std::string oracle;
    std::string quote;
  } cases[] = {
      {"SELECT " + padding + " FROM t WHERE b = ? AND c = 1 " + padding,
       "..." + std::string(22, 'x') + " FROM t WHERE b = ? AND c = 1 " + std::string(28, 'x') + "...\""},
      {"SELECT a FROM t WHERE b = '\x1b]0;owned\x07\x1b[2J", "SELECT a FROM t WHERE b = '\\x1B]0;owned\\x07\\x1B[2J"},
      {"SELECT a FROM t WHERE b = ? -- \xc3\xa7\xc3\xa3o " + std::string(60, 'y'), "b = ? -- \xc3\xa7\xc3\xa3o y"},
  };
  for (const auto& c : cases) {
    try {
      translate(c.oracle);
      ADD_FAILURE() << "translated";
    } catch (const TranslationError& e) {
      const std::string message = e.message().toStdString();
      EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
      EXPECT_NE(message.find(c.quote), std::string::npos) << message.substr(0, 300);
      EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) { return ch >= 0 && ch < 0x20; }));
      EXPECT_EQ(e.message().toUtf8().toStdString(), message);  // valid UTF-8 all through
    }
  }
}

TEST(OracleTranslation, CacheTranslatesEachTextOnce) {
  const std::string text = "SELECT a FROM cache_probe WHERE b = :b";
  const auto first = translate(text);
  EXPECT_EQ(translate(text), first);
  EXPECT_NE(translate(text + " "), first);
  EXPECT_THROW(translate("SELECT"), TranslationError);
  EXPECT_THROW(translate("SELECT"), TranslationError);
  const auto forServer = translate(text, Target::PostgreSQL);
  EXPECT_EQ(translate(text, Target::PostgreSQL), forServer);
  EXPECT_EQ(forServer->sql, "SELECT a FROM cache_probe WHERE b = $1");
}
