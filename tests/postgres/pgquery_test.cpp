// The query component on a server: the module's way of running statements (Oracle's
// dialect, named parameters, navigation, forward-only reads, the statement-fault hook)
// works unchanged when the database component opens a PostgreSQL server.
#include <libpq-fe.h>

#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/pgcursor.h"
#include "platform/db/query.h"
#include "platform/db/statementfault.h"
#include "support/pgtestserver.h"

namespace norda::db {
namespace {

// Binder for statements that take no parameters: any parameter lookup throws a DatabaseError that
// names the parameter, so a statement with a stray placeholder fails instead of running.
const Binder kNoBinds = [](const QString& name) -> const Variant& {
  throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
};

class PgQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    // The static local means the database is created once per test program and shared by every
    // test in the fixture; SetUp still rebuilds the schema and rows each time.
    static const QString server = test::freshPgDatabase(QStringLiteral("norda_pgquery"));
    database.setDatabaseName(QStringLiteral("Pg_Base"));
    database.setParams({QStringLiteral("SERVER NAME=") + server});
    // Counts each (re)connection; the lost-connection test expects 2, this open plus the
    // reconnect.
    database.afterConnect = [this](Database&) { ++connects; };
    database.open();
    // Each test starts from exactly 450 rows: NUMERO i from 1 to 450, DATA 2026-03-01 plus i days,
    // NOME 'carga i'. For example, row 5 has DATA 2026-03-06.
    database.connection().execute({{"DROP SCHEMA IF EXISTS norda CASCADE", {}},
                                   {"CREATE SCHEMA norda", {}},
                                   {"CREATE TABLE norda.carga(numero numeric, data timestamp(0), nome text)", {}},
                                   {"INSERT INTO norda.carga SELECT i, timestamp '2026-03-01' + i * interval '1 day',"
                                    " 'carga ' || i FROM generate_series(1, 450) i",
                                    {}}},
                                  kNoBinds, {});
  }

  Database database;
  int connects = 0;
};

TEST_F(PgQuery, RunsOraclesDialectWithNamedParameters) {
  // The lower-case name still reaches the database named Pg_Base in SetUp.
  Query q(QStringLiteral("pg_base"));
  q.sql() << QStringLiteral("SELECT NUMERO, DATA, NVL(NOME, 'x') NOME, DATA + 1 AMANHA FROM NORDA.CARGA")
          << QStringLiteral(" WHERE NUMERO BETWEEN :de AND :ate AND DATA >= :desde ORDER BY NUMERO DESC");
  // Parameter names match regardless of case: "DE" binds :de.
  q.paramByName(QStringLiteral("DE")).setAsInteger(3);
  q.paramByName(QStringLiteral("ate")).setAsFloat(5);
  q.paramByName(QStringLiteral("desde")).setAsDateTime(encodeDate(2026, 3, 5));
  q.open();
  // BETWEEN 3 AND 5 keeps rows 3 to 5, and DATA >= 2026-03-05 drops row 3 (dated 2026-03-04). Rows
  // 5 and 4 are left, in descending order, so the first row is 5.
  ASSERT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName(QStringLiteral("numero")).asInteger(), 5);
  EXPECT_TRUE(q.fieldByName(QStringLiteral("DATA")).isDate());
  EXPECT_EQ(q.fieldByName(QStringLiteral("DATA")).asDateTime(), encodeDate(2026, 3, 6));
  // DATA + 1 adds one day to 2026-03-06.
  EXPECT_EQ(q.fieldByName(QStringLiteral("AMANHA")).asDateTime(), encodeDate(2026, 3, 7));
  EXPECT_EQ(q.fieldByName(QStringLiteral("Nome")).asString(), QStringLiteral("carga 5"));
  q.last();
  EXPECT_EQ(q.fieldByName(QStringLiteral("numero")).asInteger(), 4);
}

// A text bind that the statement only tests for NULL before using it (DECODE against
// '') gives the server no type to infer: it goes as text, and the caller's transaction
// goes on as if nothing had been retried.
TEST_F(PgQuery, ATextBindWhoseTypeTheServerCannotInferGoesAsText) {
  // The INSERT below stays uncommitted, so the counts see row 451 only if they run inside this
  // same transaction.
  database.connection().startTransaction();
  Query insert(QStringLiteral("pg_base"));
  insert.sql() << QStringLiteral("INSERT INTO NORDA.CARGA(NUMERO, NOME) VALUES (451, 'nova')");
  insert.execSql();
  Query q(QStringLiteral("pg_base"));
  q.sql() << QStringLiteral("SELECT COUNT(*) N FROM NORDA.CARGA")
          << QStringLiteral(" WHERE NOME = DECODE(:NOME, '', NOME, :NOME) AND NUMERO >= :DE");
  const struct {
    QString nome;
    int rows;
  } cases[] = {{QStringLiteral("carga 7"), 1}, {QString(), 451 - 6}, {QStringLiteral("nova"), 1}};
  for (const auto& c : cases) {
    q.paramByName(QStringLiteral("NOME")).setAsString(c.nome);
    q.paramByName(QStringLiteral("DE")).setAsString(QStringLiteral("7"));  // a text against a number column
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("N")).asInteger(), c.rows) << c.nome.toStdString();
  }
  // Had the transaction been lost along the way, row 451 would be gone after this commit and the
  // check below would fail.
  database.connection().commit();
  Query after(QStringLiteral("pg_base"));
  after.sql() << QStringLiteral("SELECT NOME FROM NORDA.CARGA WHERE NUMERO = 451");
  after.open();
  EXPECT_EQ(after.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("nova"));
}

TEST_F(PgQuery, AForwardOnlyQueryReadsEveryRowWhileOthersRun) {
  Query rows(QStringLiteral("pg_base"));
  rows.setUniDirectional(true);
  rows.sql() << QStringLiteral("SELECT NUMERO FROM NORDA.CARGA ORDER BY NUMERO");
  rows.open();
  int read = 0;
  while (!rows.eof()) {
    ++read;
    ASSERT_EQ(rows.fieldByName(QStringLiteral("NUMERO")).asInteger(), read);
    // A second statement runs on the same connection between every two reads of the forward-only
    // one.
    Query other(QStringLiteral("pg_base"));
    other.sql() << QStringLiteral("SELECT COUNT(*) N FROM NORDA.CARGA WHERE NUMERO <= :n");
    other.paramByName(QStringLiteral("n")).setAsInteger(read);
    other.open();
    ASSERT_EQ(other.fieldByName(QStringLiteral("N")).asInteger(), read);
    rows.next();
  }
  EXPECT_EQ(read, 450);
  // 450 rows are more than two batches, so the forward read crosses batch boundaries while other
  // statements run between its rows.
  EXPECT_GT(read, 2 * pg::Cursor::kBatch);
}

TEST_F(PgQuery, TheStatementFaultHookFailsTheStatementItWasToldTo) {
  // Here the first statement runs and the second throws, and the hook has counted both.
  StatementFault fault(database.connection().nativeHandle(), 2);
  Query q(QStringLiteral("pg_base"));
  q.sql() << QStringLiteral("SELECT COUNT(*) N FROM NORDA.CARGA");
  q.open();
  EXPECT_THROW(q.open(), DatabaseError);
  EXPECT_EQ(fault.count(), 2);
}

TEST_F(PgQuery, ALostConnectionIsNamedLetGoAndTheNextQueryConnectsAnew) {
  // The server process behind the test's own connection, read from its native handle.
  const int pid = PQbackendPID(static_cast<PGconn*>(const_cast<void*>(database.connection().nativeHandle())));
  {
    PGconn* other = PQconnectdb(test::pgServer().toUtf8().constData());
    // Ends that backend from a separate connection, so the test's connection is dead without
    // knowing it.
    PQclear(PQexec(other, ("SELECT pg_terminate_backend(" + std::to_string(pid) + ")").c_str()));
    PQfinish(other);
  }
  Query q(QStringLiteral("pg_base"));
  // An Oracle-style DELETE with no FROM. It must not reach the server.
  q.sql() << QStringLiteral("DELETE NORDA.CARGA");
  try {
    q.execSql();
    FAIL() << "the statement ran";
  } catch (const DatabaseError& e) {
    // The error carries the Oracle end-of-communication code and names the database it lost.
    EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-03113"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("dbname=norda_pgquery"))) << e.message().toStdString();
  }
  // After the failure the connection is let go, and the next open must connect again.
  EXPECT_FALSE(database.connected());
  q.sql() = QStringList{QStringLiteral("SELECT COUNT(*) N FROM NORDA.CARGA")};
  q.open();
  EXPECT_EQ(q.fieldByName(QStringLiteral("N")).asInteger(), 450);  // the DELETE was not tried again
  EXPECT_EQ(connects, 2);
}

}  // namespace
}  // namespace norda::db
