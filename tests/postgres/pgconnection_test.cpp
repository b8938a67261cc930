// The server engine over the test run's private PostgreSQL server, driven through the
// engine seam with native statements: logging in, values both ways, statements
// prepared once, forward-only reads in batches, blocks as one unit, a connection
// lost halfway, and locks that another connection holds.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/db/datetime.h"
#include "platform/db/dberror.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgcursor.h"
#include "platform/db/serveraddress.h"
#include "platform/db/sqliteconnection.h"
#include "support/pgtestserver.h"

namespace norda::db {
namespace {

// A binder for statements without parameters. Any request for a value throws DatabaseError naming
// the parameter, so a statement that asks for one fails visibly.
const Binder kNoBinds = [](const QString& name) -> const Variant& {
  throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
};

// The map is copied into the lambda, so each reference returned points into that copy and stays
// valid while the Binder lives. An unknown name makes at() throw std::out_of_range, not
// DatabaseError.
Binder binds(const std::map<QString, Variant>& values) {
  return [values](const QString& name) -> const Variant& { return values.at(name); };
}

// Turns a braced list into the vector that execute, read and stream take, so a block can be
// written inline.
std::vector<NativeStatement> native(std::initializer_list<NativeStatement> statements) { return statements; }

class PgEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    // The function-local static creates the database once per test process, so all PgEngine tests
    // share it. Dropping and recreating t in each SetUp is what gives every test an empty table.
    static const QString database = test::freshPgDatabase(QStringLiteral("norda_pgengine"));
    conninfo = database;
    connection = PgConnection::open(ServerAddress(conninfo, {}, {}));
    connection->execute(native({{"DROP TABLE IF EXISTS t", {}}, {"CREATE TABLE t(n numeric, s text)", {}}}),
                        kNoBinds, {});
  }

  // What another session sees: the number of rows of t.
  int committedRows() const {
    // A second session sees only committed rows, so this count tells whether work on `connection`
    // was committed or rolled back. The extra connection closes when `other` leaves scope.
    const auto other = PgConnection::open(ServerAddress(conninfo, {}, {}));
    return static_cast<int>(other->read(native({{"SELECT count(*) FROM t", {}}}), kNoBinds, {}, {}).cells[0].toDouble());
  }

  QString conninfo;
  std::unique_ptr<PgConnection> connection;
};

// ---- logging in -----------------------------------------------------------------------

QString connectError(const QStringList& params) {
  // Returns the message of the DatabaseError that opening throws, or an empty string when the
  // login succeeds.
  Database database;
  database.setParams(params);
  try {
    database.open();
  } catch (const DatabaseError& e) {
    return e.message();
  }
  return {};
}

TEST(PgLogin, FailuresNameTheServerAndNeverThePassword) {
  NORDA_REQUIRE_PGSERVER();
  const QString socket = test::pgSocket();
  const QString login = QStringLiteral("host=%1 dbname=postgres user=norda_login").arg(socket);
  const QString refused = QStringLiteral("password authentication failed");
  const struct {
    const char* what;
    QStringList params;
    QString secret;
    QString named;
    QString cause;
  } cases[] = {
      {"wrong password in the parameters",
       {QStringLiteral("SERVER NAME=") + login, QStringLiteral("PASSWORD=wrong-Secret-71")},
       QStringLiteral("wrong-Secret-71"),
       QStringLiteral("user=norda_login"),
       refused},
      {"wrong password in the URI",
       {QStringLiteral("SERVER NAME=postgresql://norda_login:Uri-Secret-72@/postgres?host=") + socket},
       QStringLiteral("Uri-Secret-72"),
       QStringLiteral("host=") + socket,
       refused},
      {"no server on that socket",
       {QStringLiteral("SERVER NAME=host=/nonexistent/norda dbname=norda"), QStringLiteral("USER NAME=ana"),
        QStringLiteral("PASSWORD=Down-Secret-73")},
       QStringLiteral("Down-Secret-73"),
       QStringLiteral("host=/nonexistent/norda"),
       QStringLiteral("/nonexistent/norda")},
  };
  for (const auto& c : cases) {
    const QString message = connectError(c.params);
    EXPECT_TRUE(message.contains(c.named)) << c.what << ": " << message.toStdString();
    EXPECT_TRUE(message.contains(c.cause)) << c.what << ": " << message.toStdString();
    EXPECT_FALSE(message.contains(c.secret)) << c.what << ": " << message.toStdString();
  }
}

// The login works in a database where the superuser's connection has installed
// Oracle's runtime functions (a login may lack the right to create them).
TEST(PgLogin, ThePasswordComesFromTheParametersOrThePasswordFile) {
  NORDA_REQUIRE_PGSERVER();
  const QString database = test::freshPgDatabase(QStringLiteral("norda_pglogin"));
  // Per the comment above, this open as the default user prepares the fresh database before
  // norda_login logs in.
  PgConnection::open(ServerAddress(database, {}, {}));
  const QString login = QStringLiteral("SERVER NAME=") + database + QStringLiteral(" user=norda_login");
  EXPECT_EQ(connectError({login, QStringLiteral("PASSWORD=") + test::pgLoginPassword()}), QString());

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("pgpass"));
  QFile pgpass(file);
  ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
  // A password file line reads host:port:database:user:password, with '*' matching any value.
  pgpass.write(("*:*:*:norda_login:" + test::pgLoginPassword() + "\n").toUtf8());
  pgpass.close();
  // libpq ignores a password file that group or others can read, so the permissions are narrowed
  // to the owner alone.
  pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  qputenv("PGPASSFILE", file.toUtf8());
  const QString message = connectError({login});
  // Unsetting the variable before the last login means that login has neither a PASSWORD parameter
  // nor a file, so it must fail.
  qunsetenv("PGPASSFILE");
  EXPECT_EQ(message, QString());
  EXPECT_FALSE(connectError({login}).isEmpty());  // without either, no login
}

// ---- values ---------------------------------------------------------------------------

TEST_F(PgEngine, ValuesGoAndComeBackWithTheirTypes) {
  const DateTime when = encodeDateTime(2026, 3, 5, 14, 7, 9) + 0.4 / 86400;  // 0.4 s past: timestamp(0) drops it
  // Eight columns come from one statement. $2 appears three times, once cast to date. $2 - $2
  // yields an interval, which the flags below expect to be neither a date nor NULL.
  const Rows rows = connection->read(
      native({{"SELECT $1 AS n, $2 AS d, $3 AS s, $4 AS e, $5 AS b, $6 AS i, $2::date AS day, $2 - $2 AS z",
               {"n", "d", "s", "e", "b", "i"}}}),
      binds({{"n", Variant::fromDouble(0.1)},
             {"d", Variant::fromDateTime(when)},
             {"s", Variant::fromString(QStringLiteral("ção"))},
             {"e", Variant::fromString(QString())},
             {"b", Variant::fromBytes(QByteArray("\x00\xff", 2))},
             {"i", Variant::fromInt(-42)}}),
      {}, {});
  ASSERT_EQ(rows.count, 1);
  // One flag per selected column, true only for d and day.
  const std::vector<bool> dates{false, true, false, false, false, false, true, false};
  for (size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(rows.columns[i].isDate, dates[i]) << rows.columns[i].name.toStdString();
  // The round trip must preserve every value: 0.1 exactly as the same double, -42 as a number,
  // both bytes including the zero byte, and the timestamp without its 0.4 s.
  EXPECT_EQ(rows.cells[0].toDouble(), 0.1);
  EXPECT_EQ(rows.cells[1].toDateTime(), encodeDateTime(2026, 3, 5, 14, 7, 9));
  EXPECT_EQ(rows.cells[2].toText(), QStringLiteral("ção"));
  EXPECT_TRUE(rows.cells[3].isNull());  // an empty text is NULL
  EXPECT_EQ(rows.cells[4].toBytes(), QByteArray("\x00\xff", 2));
  EXPECT_EQ(rows.cells[5].toDouble(), -42);
  // Casting to date keeps only the day, so day equals encodeDate of the same date.
  EXPECT_EQ(rows.cells[6].toDateTime(), encodeDate(2026, 3, 5));
  EXPECT_FALSE(rows.cells[7].isNull());
}

TEST_F(PgEngine, DatesBeforeDayZeroKeepTheirTimeOfDay) {
  const DateTime before = encodeDateTime(1899, 12, 29, 6, 0, 0);  // -1.25
  // The server's text for the bound value shows which instant was stored. Reading it back as a
  // date must give the same day count, time of day included.
  const Rows rows = connection->read(native({{"SELECT $1 AS d, $1::text AS t", {"d"}}}),
                                     binds({{"d", Variant::fromDateTime(before)}}), {}, {});
  EXPECT_EQ(rows.cells[1].toText(), QStringLiteral("1899-12-29 06:00:00"));
  EXPECT_EQ(rows.cells[0].toDateTime(), before);
}

// ---- statements -----------------------------------------------------------------------

TEST_F(PgEngine, AStatementIsPreparedOncePerText) {
  // Running the same text three times must leave one entry in this session's
  // pg_prepared_statements, found by exact text. Only a read on the same connection can see that
  // session's prepared statements.
  const NativeStatement insert{"INSERT INTO t(n) VALUES ($1)", {"n"}};
  for (int i = 0; i < 3; ++i)
    connection->execute({insert}, binds({{"n", Variant::fromInt(i)}}), {});
  const Rows prepared = connection->read(
      native({{"SELECT count(*) FROM pg_prepared_statements WHERE statement = $1", {"text"}}}),
      binds({{"text", Variant::fromString(QString::fromStdString(insert.sql))}}), {}, {});
  EXPECT_EQ(prepared.cells[0].toDouble(), 1);
  // Three rows seen from another session show that each execute outside a transaction was
  // committed on its own.
  EXPECT_EQ(committedRows(), 3);
}

TEST_F(PgEngine, ErrorsReadLikeOracles) {
  const struct {
    const char* sql;
    const char* oracle;
  } cases[] = {
      {"SELECT 1 / 0", "ORA-01476: divisor is equal to zero"},
      {"SELECT * FROM nowhere", "ORA-00942: table or view does not exist"},
      {"SELECT nothing FROM t", "ORA-00904: invalid identifier"},
      {"DO $$BEGIN RAISE EXCEPTION 'ORA-20001: como a rotina disse'; END$$", "ORA-20001: como a rotina disse"},
  };
  for (const auto& c : cases) {
    try {
      connection->execute(native({{c.sql, {}}}), kNoBinds, QString::fromUtf8(c.sql));
      ADD_FAILURE() << c.sql << " ran";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(e.message().startsWith(QLatin1String(c.oracle))) << e.message().toStdString();
      EXPECT_EQ(e.statement(), QString::fromUtf8(c.sql));
    }
  }
}

// ---- blocks and transactions ------------------------------------------------------------

TEST_F(PgEngine, ABlockThatFailsLeavesNothingDone) {
  // The second statement fails on division by zero after the first has inserted a row. The whole
  // block must be undone, with no transaction left open.
  const auto block = native({{"INSERT INTO t(n) VALUES (1)", {}}, {"INSERT INTO t(n) VALUES (1 / 0)", {}}});
  EXPECT_THROW(connection->execute(block, kNoBinds, {}), DatabaseError);
  EXPECT_FALSE(connection->inTransaction());
  EXPECT_EQ(committedRows(), 0);

  // Inside the caller's transaction only the block is undone.
  connection->startTransaction();
  connection->execute(native({{"INSERT INTO t(n) VALUES (7)", {}}}), kNoBinds, {});
  // Inside the caller's transaction, the failing block takes back only its own insert, so the
  // earlier 7 survives the commit as the only row.
  EXPECT_THROW(connection->execute(block, kNoBinds, {}), DatabaseError);
  connection->commit();
  const Rows rows = connection->read(native({{"SELECT n FROM t", {}}}), kNoBinds, {}, {});
  ASSERT_EQ(rows.count, 1);
  EXPECT_EQ(rows.cells[0].toDouble(), 7);
}

TEST_F(PgEngine, ALostConnectionRollsBackAndIsNotTriedAgain) {
  // The middle statement ends this session's own server process, so the first insert is never
  // committed and the third never runs.
  const auto block = native({{"INSERT INTO t(n) VALUES (1)", {}},
                             {"SELECT pg_terminate_backend(pg_backend_pid())", {}},
                             {"INSERT INTO t(n) VALUES (2)", {}}});
  try {
    connection->execute(block, kNoBinds, QStringLiteral("the block"));
    FAIL() << "the block ran";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-03113"))) << e.message().toStdString();
    // The message must name the server by its socket, and the caller's label must come back as the
    // statement.
    EXPECT_TRUE(e.message().contains(QStringLiteral("host=") + test::pgSocket())) << e.message().toStdString();
    EXPECT_EQ(e.statement(), QStringLiteral("the block"));
  }
  EXPECT_TRUE(connection->lost());
  EXPECT_EQ(committedRows(), 0);
  // Once lost, the connection stays lost. A new statement fails instead of reconnecting, and the
  // count is checked again to show nothing reached the table.
  EXPECT_THROW(connection->execute(native({{"INSERT INTO t(n) VALUES (3)", {}}}), kNoBinds, {}), DatabaseError);
  EXPECT_EQ(committedRows(), 0);
}

TEST_F(PgEngine, TheComponentLetsALostConnectionGoAndConnectsAnew) {
  Database database;
  database.setParams({QStringLiteral("SERVER NAME=") + conninfo});
  int connects = 0;
  // afterConnect runs on each open, so a count of 2 shows the second open made a new connection
  // after dropLostConnection rather than keeping the killed session.
  database.afterConnect = [&connects](Database&) { ++connects; };
  database.open();
  EXPECT_THROW(database.connection().execute(native({{"SELECT pg_terminate_backend(pg_backend_pid())", {}}}),
                                             kNoBinds, {}),
               DatabaseError);
  database.dropLostConnection();
  EXPECT_FALSE(database.connected());
  database.open();
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(database.handle(), nullptr);  // no SQLite handle on a server
}

// ---- locks another connection holds ---------------------------------------------------

// How long a statement of a connection opened with that busy timeout waits for what
// `connection` holds, and the failure it ends with.
struct Wait {
  double seconds;
  QString failure;
};

// Opens its own Database with the given busy timeout, runs sql once, and returns the elapsed
// seconds with the error message, or an empty message if the statement completed.
Wait waitFor(const QString& conninfo, int busyTimeoutMs, const char* sql) {
  Database waiting;
  // The server ends a statement after 5 s whatever the busy timeout: a wait without
  // bound fails the test instead of hanging it.
  waiting.setParams({QStringLiteral("SERVER NAME=") + conninfo + QStringLiteral(" options='-c statement_timeout=5000'")});
  waiting.setBusyTimeoutMs(busyTimeoutMs);
  waiting.open();
  QElapsedTimer clock;
  clock.start();
  try {
    waiting.connection().execute(native({{sql, {}}}), kNoBinds, {});
  } catch (const DatabaseError& e) {
    return {clock.elapsed() / 1000.0, e.message()};
  }
  return {clock.elapsed() / 1000.0, QString()};
}

// A connection of its own waits the busy timeout for a row or a table that another
// holds, then fails saying so (a timeout of 0 does not wait, as on the embedded
// engine); a connection the host lends keeps the host's own bound.
TEST_F(PgEngine, ALockHeldElsewhereIsWaitedForUpToTheBusyTimeout) {
  // Run outside a transaction, this insert is committed, which gives each case one row to lock.
  connection->execute(native({{"INSERT INTO t(n) VALUES (1)", {}}}), kNoBinds, {});
  const struct {
    const char* held;
    const char* waiting;
    int busyTimeoutMs;
    const char* failure;
  } cases[] = {
      {"SELECT n FROM t FOR UPDATE", "UPDATE t SET s = 'x'", 400,
       "ORA-00054: resource busy: a row of t is held by another connection ("},
      {"SELECT n FROM t FOR UPDATE", "DELETE FROM t", 0,
       "ORA-00054: resource busy: a row of t is held by another connection ("},
      {"LOCK TABLE t IN ACCESS EXCLUSIVE MODE", "SELECT count(*) FROM t", 400,
       "ORA-00054: resource busy: a table or row the statement needs is held by another connection ("},
  };
  for (const auto& c : cases) {
    // The lock is taken in a transaction on `connection` and released by the rollback after the
    // wait, so each case starts with nothing held. The wait must last at least the busy timeout
    // and end less than 0.5 s after it. With a timeout of 0, the other connection fails at once.
    connection->startTransaction();
    connection->execute(native({{c.held, {}}}), kNoBinds, {});
    const Wait wait = waitFor(conninfo, c.busyTimeoutMs, c.waiting);
    connection->rollback();
    EXPECT_TRUE(wait.failure.startsWith(QLatin1String(c.failure))) << c.waiting << ": " << wait.failure.toStdString();
    EXPECT_GE(wait.seconds, c.busyTimeoutMs / 1000.0) << c.waiting;
    EXPECT_LT(wait.seconds, c.busyTimeoutMs / 1000.0 + 0.5) << c.waiting;
  }
  // With every lock released, the same update completes and the failure is empty.
  EXPECT_EQ(waitFor(conninfo, 400, "UPDATE t SET s = 'x'").failure, QString());

  // A connection opened here stands for one the host lends. Its own lock_timeout of 7s must
  // survive being attached to a Database whose busy timeout is 100 ms.
  PGconn* hosts = PQconnectdb(conninfo.toUtf8().constData());
  PQclear(PQexec(hosts, "SET lock_timeout = '7s'"));
  {
    Database lent;
    lent.setBusyTimeoutMs(100);
    lent.attach(Engine::PostgreSQL, hosts);
    const Rows bound = lent.connection().read(native({{"SHOW lock_timeout", {}}}), kNoBinds, {}, {});
    EXPECT_EQ(bound.cells[0].toText(), QStringLiteral("7s"));
  }
  PQfinish(hosts);
}

// ---- forward-only reads -----------------------------------------------------------------

TEST_F(PgEngine, AForwardOnlyReadStreamsInBatchesBesideOtherStatements) {
  // Two full batches plus 7 rows, so the stream fetches three times and the last batch is partial.
  const int total = 2 * pg::Cursor::kBatch + 7;
  std::unique_ptr<RowStream> rows = connection->stream(
      native({{"SELECT i, 'linha ' || i AS s FROM generate_series(1, $1) i", {"n"}}}),
      binds({{"n", Variant::fromInt(total)}}), {}, {});
  ASSERT_EQ(rows->columns().size(), 2u);
  // PostgreSQL keeps holdable cursors open across the commits of statements run between rows, and
  // the stream's cursor must be the only one.
  const auto openCursors = [this] {
    return connection->read(native({{"SELECT count(*) FROM pg_cursors WHERE is_holdable", {}}}), kNoBinds, {}, {}).cells[0].toDouble();
  };
  std::deque<Variant> cells;
  int read = 0;
  while (rows->next(cells)) {
    ++read;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].toDouble(), read);
    // Clearing after each row keeps the size check to that row's two cells.
    cells.clear();
    if (read % 97 == 0) {  // another statement between rows, as a report runs them
      connection->execute(native({{"INSERT INTO t(n) VALUES ($1)", {"n"}}}),
                          binds({{"n", Variant::fromInt(read)}}), {});
      EXPECT_EQ(openCursors(), 1);
    }
  }
  EXPECT_EQ(read, total);
  EXPECT_EQ(openCursors(), 0);  // closed when its rows ended
  // One insert for each 97 rows read, counted with integer division, each committed on its own
  // between fetches.
  EXPECT_EQ(committedRows(), total / 97);
}

TEST_F(PgEngine, AStreamDroppedEarlyClosesItsCursorAndOneOutlivingItsConnectionFails) {
  const auto query = native({{"SELECT i FROM generate_series(1, 1000) i", {}}});
  {
    std::unique_ptr<RowStream> first = connection->stream(query, kNoBinds, {}, {});
    // Two streams of one query on one connection each get their own cursor. Destroying both at the
    // end of the block must close both, leaving no holdable cursor.
    std::unique_ptr<RowStream> second = connection->stream(query, kNoBinds, {}, {});  // a cursor of its own
    std::deque<Variant> cells;
    ASSERT_TRUE(first->next(cells));
    ASSERT_TRUE(second->next(cells));
  }
  EXPECT_EQ(connection->read(native({{"SELECT count(*) FROM pg_cursors WHERE is_holdable", {}}}), kNoBinds, {}, {}).cells[0].toDouble(), 0);

  std::unique_ptr<RowStream> orphan = connection->stream(query, kNoBinds, {}, {});
  // Resetting destroys the connection while the stream still lives. The rows of the batch it
  // already fetched still come back, and the next fetch, which needs the server, throws
  // DatabaseError.
  connection.reset();
  std::deque<Variant> cells;
  for (int i = 0; i < pg::Cursor::kBatch; ++i) ASSERT_TRUE(orphan->next(cells));  // the batch it holds
  EXPECT_THROW(orphan->next(cells), DatabaseError);
}

// ---- both engines -----------------------------------------------------------------------

TEST_F(PgEngine, SavepointsUndoTheirPartOnBothEngines) {
  sqlite3* handle = nullptr;
  sqlite3_open(":memory:", &handle);
  sqlite3_exec(handle, "CREATE TABLE t(n NUMERIC, s TEXT)", nullptr, nullptr, nullptr);
  SqliteConnection embedded(handle, true);
  for (Connection* engine : {static_cast<Connection*>(&embedded), static_cast<Connection*>(connection.get())}) {
    // The two engines write parameters differently, :n for SQLite and $1 for PostgreSQL, while the
    // bound name n stays the same.
    const std::string placeholder = engine->engine() == Engine::SQLite ? ":n" : "$1";
    const NativeStatement insert{"INSERT INTO t(n) VALUES (" + placeholder + ")", {"n"}};
    engine->startTransaction();
    EXPECT_TRUE(engine->inTransaction());
    engine->execute({insert}, binds({{"n", Variant::fromInt(1)}}), {});
    // Row 2 is inserted after the savepoint and undone by rolling back to it. Releasing the
    // savepoint and committing then keeps only row 1.
    engine->savepoint("parte");
    engine->execute({insert}, binds({{"n", Variant::fromInt(2)}}), {});
    engine->rollbackToSavepoint("parte");
    engine->releaseSavepoint("parte");
    engine->commit();
    EXPECT_FALSE(engine->inTransaction());
    const Rows rows = engine->read(native({{"SELECT n FROM t", {}}}), kNoBinds, {}, {});
    ASSERT_EQ(rows.count, 1);
    EXPECT_EQ(rows.cells[0].toDouble(), 1);
    // A savepoint name that is not a plain name is refused with DatabaseError on both engines.
    EXPECT_THROW(engine->savepoint("x; DROP TABLE t"), DatabaseError);
  }
}

}  // namespace
}  // namespace norda::db
