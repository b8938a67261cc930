// norda-host init --server builds on a PostgreSQL server the host database that
// init --db builds for the same size and day: every table with the same rows, and the
// host's routines with the same results. --force replaces it in one transaction, and
// a password is never taken from the command line nor shown.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/hostconnection.h"
#include "host/hostfixture.h"
#include "platform/db/datetime.h"
#include "platform/db/oracle/routinename.h"
#include "platform/db/schemas.h"
#include "support/pgtestserver.h"

namespace norda::host {
namespace {

// The exit status and the standard error text of one host run, which is what each test checks.
struct Outcome {
  int status = -1;
  QString error;
};

// An empty environment leaves QProcess's inherited one in place. The exit code and stderr are read
// after up to five minutes of waiting, whether the wait ended by exit or by timeout.
Outcome runHost(const QStringList& arguments, const QProcessEnvironment& environment = {}) {
  QProcess process;
  if (!environment.isEmpty()) process.setProcessEnvironment(environment);
  process.start(QStringLiteral(NORDA_HOST_PROGRAM), arguments);
  process.waitForFinished(300000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// init on the given server with size 3 and the fixture's day, formatted dd/mm/yyyy, so the server
// holds the same demo as the embedded directory it is compared with.
QStringList initArguments(const QString& server) {
  return {QStringLiteral("init"),   QStringLiteral("--server"), server,
          QStringLiteral("--size"), QStringLiteral("3"),        QStringLiteral("--today"),
          db::formatDateTime(QStringLiteral("dd/mm/yyyy"), test::kDemoToday)};
}

// A cell as both engines can show it: numbers by value, dates to the second, pictures
// in hexadecimal, NULL marked.
const QString kNull = QStringLiteral("<null>");

// Fifteen significant digits, so a value kept as an integer on one engine and as numeric or float
// on the other prints alike; for example, 3 and 3.0 both give "3".
QString numberText(double value) { return QString::number(value, 'g', 15); }

// Formats one SQLite cell as serverCell formats the server's. Blobs become \x plus lowercase hex,
// the way PostgreSQL shows bytea as text, and numbers go through numberText.
QString sqliteCell(sqlite3_stmt* row, int column, bool isDate) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
      return kNull;
    case SQLITE_BLOB:
      return QStringLiteral("\\x") +
             QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(row, column)),
                                            sqlite3_column_bytes(row, column))
                                     .toHex());
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, column);
      if (!isDate) return numberText(value);
      // A date is a day count with a fraction. Rounding to whole seconds (86400 per day) drops
      // float noise before formatting; for example, a fraction of 0.5 gives 12:00:00.
      return db::formatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), std::round(value * 86400.0) / 86400.0);
    }
    default:
      // Text, and any type not handled above, is read as UTF-8.
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
  }
}

// NULL is checked first, because PQgetvalue gives an empty string for it. The listed type codes
// are reformatted through numberText; every other type keeps the server's own text.
QString serverCell(const PGresult* rows, int row, int column) {
  if (PQgetisnull(rows, row, column)) return kNull;
  const QString value = QString::fromUtf8(PQgetvalue(rows, row, column));
  switch (PQftype(rows, column)) {
    case 20: case 21: case 23: case 700: case 701: case 1700:  // integers, floats, numeric
      return numberText(value.toDouble());
    default:
      return value;
  }
}

// Rows as sorted lines, so that the engines' orders of equal keys do not matter.
using Lines = std::vector<std::string>;

// Returns each row as its cells joined by '|', with the lines sorted. dateColumns flags columns by
// position, and any column past its size is not a date. A failed prepare leaves statement null, so
// no step runs, rc stays SQLITE_ROW and the second expectation fails too.
Lines sqliteRows(sqlite3* handle, const QString& sql, const std::vector<bool>& dateColumns = {}) {
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
      << sqlite3_errmsg(handle) << "\n" << sql.toStdString();
  Lines lines;
  int rc = SQLITE_ROW;
  while (statement && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    QStringList cells;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
      cells << sqliteCell(statement, column,
                          static_cast<std::size_t>(column) < dateColumns.size() && dateColumns[column]);
    lines.push_back(cells.join(QLatin1Char('|')).toStdString());
  }
  EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(handle) << "\n" << sql.toStdString();
  sqlite3_finalize(statement);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// One libpq connection to the test database. It is closed by the destructor and cannot be copied,
// so it is finished exactly once.
class Server {
 public:
  explicit Server(const QString& conninfo) : connection_(PQconnectdb(conninfo.toUtf8().constData())) {
    EXPECT_EQ(PQstatus(connection_), CONNECTION_OK) << PQerrorMessage(connection_);
    // USER as the embedded connection of the tests answers it.
    run(QStringLiteral("SET norda.login = 'NORDA'"));
  }
  ~Server() { PQfinish(connection_); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // The error message; empty on success.
  QString run(const QString& sql) {
    // PQexec runs every statement in sql. Any status other than command-ok or tuples-ok counts as
    // an error, and the result is cleared on both paths.
    PGresult* result = PQexec(connection_, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    const QString error = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
                              ? QString()
                              : QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    return error;
  }

  // The server side of sqliteRows: the query must return rows, each cell goes through serverCell,
  // and the lines are joined and sorted the same way, so equal lists mean equal rows whatever
  // order each engine returns.
  Lines rows(const QString& sql) {
    PGresult* result = PQexec(connection_, sql.toUtf8().constData());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQresultErrorMessage(result) << "\n" << sql.toStdString();
    Lines lines;
    for (int row = 0; row < PQntuples(result); ++row) {
      QStringList cells;
      for (int column = 0; column < PQnfields(result); ++column) cells << serverCell(result, row, column);
      lines.push_back(cells.join(QLatin1Char('|')).toStdString());
    }
    PQclear(result);
    std::sort(lines.begin(), lines.end());
    return lines;
  }

 private:
  PGconn* connection_;
};

// One embedded table as the comparison selects it: its columns in declared order and, for each
// column, whether its declared type is DATE, which sqliteCell needs in order to format it.
struct Table {
  QString name;  // SCHEMA.TABLE
  QStringList columns;
  std::vector<bool> isDate;
};

std::vector<Table> embeddedTables(sqlite3* handle) {
  std::vector<Table> tables;
  for (const QString& schema : db::schemaNames()) {
    for (const std::string& name :
         sqliteRows(handle, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(schema))) {
      Table table{schema + QLatin1Char('.') + QString::fromStdString(name), {}, {}};
      for (const std::string& line :
           sqliteRows(handle, QStringLiteral("SELECT cid + 1000, name, type FROM pragma_table_info('%1', '%2')")
                                  .arg(QString::fromStdString(name), schema))) {
        const QString column = QString::fromStdString(line);
        table.columns << column.section(QLatin1Char('|'), 1, 1);
        // Only the exact declared type DATE marks a date column.
        table.isDate.push_back(column.section(QLatin1Char('|'), 2, 2) == QLatin1String("DATE"));
      }
      tables.push_back(table);
    }
  }
  return tables;
}

// Each test gets a fresh server database filled by a separate init run, compared against the
// prebuilt embedded demo. SetUp first requires a test server.
class InitServer : public ::testing::Test {
 protected:
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    conninfo = norda::test::freshPgDatabase(QStringLiteral("norda_initserver"));
    const Outcome init = runHost(initArguments(conninfo));
    ASSERT_EQ(init.status, 0) << init.error.toStdString();
  }

  QString conninfo;
  // Opened when the fixture is constructed, before SetUp runs.
  HostConnection embedded{test::demoDirectory(), test::testSettings()};
};

TEST_F(InitServer, EveryTableHoldsTheRowsOfTheEmbeddedDemo) {
  Server server(conninfo);
  const std::vector<Table> tables = embeddedTables(embedded.handle());
  // More than 50 tables guards against a short or empty listing, which would leave the loop
  // comparing almost nothing.
  ASSERT_GT(tables.size(), 50u);
  int rows = 0;
  for (const Table& table : tables) {
    // Both engines get the same column list in the embedded order, so the server's own column
    // order does not matter.
    const QString select = QStringLiteral("SELECT %1 FROM %2").arg(table.columns.join(QStringLiteral(", ")), table.name);
    const Lines expected = sqliteRows(embedded.handle(), select, table.isDate);
    EXPECT_EQ(server.rows(select), expected) << table.name.toStdString();
    rows += expected.size();
  }
  // Over a thousand rows in all shows the demo was filled, not just created.
  EXPECT_GT(rows, 1000);
  // The view reads the tables of its own schema.
  EXPECT_EQ(server.rows(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, REGIAO_NOME FROM NORDA_VEN.V_ROMANEIO")),
            sqliteRows(embedded.handle(),
                       QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, REGIAO_NOME FROM NORDA_VEN.V_ROMANEIO")));
}

// Each routine over every key its table holds, on both engines.
TEST_F(InitServer, RoutinesGiveTheEmbeddedResults) {
  // Each case names a routine by its parts and gives a query for the keys, in column K, to call it
  // with.
  const struct {
    std::vector<std::string> routine;
    const char* keys;  // one column K
  } cases[] = {
      {{"NORDA_VEN", "CODIGO_NATUREZA"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_VEN", "DESCRICAO_NATUREZA"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_VEN", "F_DATAS_VENCIMENTO_NOTA_SAIDA"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_FIS", "BASE_ICMS"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_FIS", "VALOR_ICMS"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_FIS", "VALOR_IPI"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_FIS", "BASE_ICMS_SUBSTITUICAO"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_FIS", "VALOR_ICMS_SUBSTITUICAO"}, "SELECT SEQUENCIAL_NOTA_SAIDA K FROM NORDA_MAT.NOTA_SAIDA"},
      {{"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_AGENTE"}, "SELECT SEQUENCIAL_ROMANEIO K FROM NORDA_VEN.ROMANEIO"},
      {{"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_OBSERVACAO_TODAS"},
       "SELECT SEQUENCIAL_ROMANEIO K FROM NORDA_VEN.ROMANEIO"},
      {{"NORDA_FIN", "PKG_CLIENTE", "SIF_BLOQUEADO"}, "SELECT ID_LINHA_CLIENTE K FROM NORDA_VEN.LINHA_CLIENTE"},
      {{"NORDA", "PERMISSAO_EMPRESA"}, "SELECT CODIGO_EMPRESA K FROM NORDA_FIS.EMPRESA UNION ALL SELECT 99"},
      {{"NORDA", "PKG_ERRO", "MENSAGEM_ERRO"},
       "SELECT 'ORA-20015: Pedido bloqueado por limite de crédito.' K UNION ALL SELECT 'ORA-00054: resource busy'"
       " UNION ALL SELECT 'UNIQUE constraint failed: CLAUSULA_IN.CHAVE' UNION ALL SELECT 'ORA-00942: no such table:"
       " NORDA_VEN.ROMANEIOS' UNION ALL SELECT '  disk I/O error ' UNION ALL SELECT ''"},
  };
  Server server(conninfo);
  for (const auto& c : cases) {
    // Each key is passed to the routine from a subquery aliased KEYS. Each engine names the same
    // routine its own way: routineFunctionName on the embedded side and serverRoutineName on the
    // server.
    const QString select = QStringLiteral("SELECT K, %1(K) FROM (%2) KEYS");
    const Lines expected = sqliteRows(
        embedded.handle(), select.arg(QString::fromStdString(db::oracle::routineFunctionName(c.routine)),
                                      QLatin1String(c.keys)));
    const QString name = QString::fromStdString(db::oracle::serverRoutineName(c.routine));
    EXPECT_EQ(server.rows(select.arg(name, QLatin1String(c.keys))), expected) << name.toStdString();
    // A case whose every result is NULL would compare nothing.
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const std::string& line) {
      return !QString::fromStdString(line).endsWith(QLatin1String("|") + kNull);
    })) << name.toStdString();
       
  }
}

// The stock calculation refills the work tables with what the embedded one writes, and
// the boxes of every load are those the embedded table function gives.
TEST_F(InitServer, StockRoutinesGiveTheEmbeddedResults) {
  Server server(conninfo);
  // The work tables by their names alone, as the module names them.
  ASSERT_EQ(server.run(QStringLiteral("SET search_path TO norda_ven")), "");
  // The box function is joined to every load through R's key. Only the embedded side needs the
  // date flags, and they mark DATA_PRODUCAO and DATA_VALIDADE by position.
  const QString boxes = QStringLiteral(
      "SELECT R.SEQUENCIAL_ROMANEIO, B.CODIGO_PRODUTO, B.DATA_PRODUCAO, B.DATA_VALIDADE, B.TOTAL_CAIXAS,"
      "       B.PESO_DATA_PRODUCAO FROM NORDA_VEN.ROMANEIO R, %1(R.SEQUENCIAL_ROMANEIO) B");
  const std::vector<std::string> boxesOfLoad{"NORDA_PCP", "PKG_LOTE_ENTRADA", "PPL_CAIXA_EXPEDIDA"};
  const Lines embeddedBoxes =
      sqliteRows(embedded.handle(), boxes.arg(QString::fromStdString(db::oracle::routineFunctionName(boxesOfLoad))),
                 {false, false, true, true});
  // More than 20 box rows keeps the comparison from passing over an empty or near-empty result.
  EXPECT_GT(embeddedBoxes.size(), 20u);
  EXPECT_EQ(server.rows(boxes.arg(QString::fromStdString(db::oracle::serverRoutineName(boxesOfLoad)))),
            embeddedBoxes);

  const std::vector<std::string> calculation{"NORDA_VEN", "CALCULA_ESTOQUE_EMBARQUE"};
  // Three calculations: company 1 from today only, company 1 from two days earlier, and company 2
  // from one day earlier. The order argument stays 0 in all three.
  const struct {
    int company, daysBefore, order;
  } runs[] = {{1, 0, 0}, {1, 2, 0}, {2, 1, 0}};
  // The three work tables each run refills. Only the first has a date column to flag.
  const struct {
    const char* sql;
    std::vector<bool> dates;
  } workTables[] = {
      {"SELECT ID_ESTOQUE_PRODUTO_PEDIDO, SEQUENCIAL_PRODUTO, DATA_PRODUCAO, CODIGO_SIF, QUANTIDADE, PESO"
       "  FROM ESTOQUE_PRODUTO_PEDIDO_TMP",
       {false, false, true}},
      {"SELECT ID_EMBARQUE_PEDIDOS_REST, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE"
       "  FROM EMBARQUE_PEDIDOS_RESTRICAO_TMP",
       {}},
      {"SELECT ID_EMBARQUE_PEDIDOS_REST, ID_ESTOQUE_PRODUTO_PEDIDO, QUANTIDADE_ALOCADA FROM ESTOQUE_ALOCADO_EMBARQUE_TMP",
       {}},
  };
  int allocations = 0;
  for (const auto& run : runs) {
    const db::DateTime from = test::kDemoToday - run.daysBefore;
    // The embedded function takes the dates as their numeric values. The server's function takes
    // them quoted as yyyy-mm-dd.
    const QString embeddedCall =
        QStringLiteral("SELECT %1(%2, %3, %4, %5, 0)")
            .arg(QString::fromStdString(db::oracle::routineFunctionName(calculation)))
            .arg(run.company)
            .arg(from)
            .arg(test::kDemoToday)
            .arg(run.order);
    const QString serverCall =
        QStringLiteral("SELECT %1(%2, '%3', '%4', %5, 0)")
            .arg(QString::fromStdString(db::oracle::serverRoutineName(calculation)))
            .arg(run.company)
            .arg(db::formatDateTime(QStringLiteral("yyyy-mm-dd"), from),
                 db::formatDateTime(QStringLiteral("yyyy-mm-dd"), test::kDemoToday))
            .arg(run.order);
    // Both calls must succeed before any table is compared, or the comparison would be over stale
    // contents.
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(embedded.handle(), embeddedCall.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << error;
    ASSERT_EQ(server.run(serverCall), "");
    for (const auto& table : workTables) {
      const Lines expected = sqliteRows(embedded.handle(), QLatin1String(table.sql), table.dates);
      EXPECT_EQ(server.rows(QLatin1String(table.sql)), expected) << table.sql << " " << serverCall.toStdString();
      // Only the third table, the allocations, is counted, recognised by address since the loop
      // runs by reference. A total above zero shows that some run allocated stock, so the tables
      // do not match merely by being empty.
      if (&table == &workTables[2]) allocations += int(expected.size());
    }
  }
  EXPECT_GT(allocations, 0);
}

// The session's company, and the accounting check that records the postings of that
// company which cannot be accounted.
TEST_F(InitServer, SessionCompanyAndAccountingCheckAsOnTheEmbeddedDatabase) {
  Server server(conninfo);
  // The records are the session's own table, which this bare connection lacks: the
  // shared one stands in for it.
  ASSERT_EQ(server.run(QStringLiteral("SET search_path TO norda_fis")), "");
  // The records the check writes for company 1, the company left set when it runs.
  const QString check = QStringLiteral("SELECT CHAVE, DOCUMENTO, DESCRICAO_ERRO FROM"
                                       " INCONSISTENCIA_CONTABILIZACAO WHERE CODIGO_EMPRESA = 1");
  // Builds a routine call under the chosen engine's name. The arguments are spliced in as SQL
  // text, so "NULL" passes an SQL NULL and "" makes a call without arguments.
  const auto call = [](bool onServer, std::vector<std::string> routine, const char* arguments) {
    const std::string name =
        onServer ? db::oracle::serverRoutineName(routine) : db::oracle::routineFunctionName(routine);
    return QStringLiteral("SELECT %1(%2)").arg(QString::fromStdString(name), QLatin1String(arguments));
  };
  // Indexed by the bool: results[0] holds the embedded rows and results[1] the server's.
  Lines results[2];
  for (const bool onServer : {false, true}) {
    // Gives the statement's error text, or an empty string on success, on either engine, so both
    // can be checked with the same expectations.
    const auto execute = [&](const QString& sql) {
      if (onServer) return server.run(sql);
      char* error = nullptr;
      sqlite3_exec(embedded.handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
      const QString message = QString::fromUtf8(error);
      sqlite3_free(error);
      return message;
    };
    const auto rows = [&](const QString& sql) {
      return onServer ? server.rows(sql) : sqliteRows(embedded.handle(), sql);
    };
    // The work runs inside a transaction that is rolled back, so the shared embedded demo, and the
    // server for the second statement group, are left as they were.
    ASSERT_EQ(execute(QStringLiteral("BEGIN")), "");
    // Setting 2 and then 1 shows that each call takes effect, and leaves company 1 set for the
    // check query that filters on it.
    EXPECT_EQ(execute(call(onServer, {"NORDA", "PKG_NORDA", "SET_EMPRESA"}, "2")), "");
    EXPECT_EQ(rows(call(onServer, {"NORDA", "PKG_NORDA", "GET_EMPRESA"}, "")), Lines{"2"});
    EXPECT_EQ(execute(call(onServer, {"NORDA", "PKG_NORDA", "SET_EMPRESA"}, "1")), "");
    EXPECT_EQ(rows(call(onServer, {"NORDA", "PKG_NORDA", "GET_EMPRESA"}, "")), Lines{"1"});
    // Clears the records before writing them, so the rows read are only those this call records.
    EXPECT_EQ(execute(call(onServer, {"NORDA_FIS", "PKG_INCONSISTENCIA_CONTABIL", "ZERA_INCONSISTENCIA"}, "")), "");
    EXPECT_EQ(execute(call(onServer, {"NORDA_FIS", "PKG_INCONSISTENCIA_CONTABIL", "GRAVA_INCONSISTENCIA"}, "")),
              "");
    // Read inside the transaction, before the rollback discards the records.
    results[onServer] = rows(check);
    EXPECT_EQ(execute(QStringLiteral("ROLLBACK")), "");
    // A fresh transaction for the NULL company, whose raised error would otherwise leave a server
    // transaction aborted for anything that follows.
    ASSERT_EQ(execute(QStringLiteral("BEGIN")), "");
    EXPECT_TRUE(execute(call(onServer, {"NORDA", "PKG_NORDA", "SET_EMPRESA"}, "NULL"))
                    .contains(QString::fromUtf8("ORA-20001: Empresa não informada.")));
    EXPECT_EQ(execute(QStringLiteral("ROLLBACK")), "");
  }
  // The embedded side must record something, or two empty lists would compare equal.
  EXPECT_FALSE(results[0].empty());
  EXPECT_EQ(results[1], results[0]);
}

// A failed replacement leaves the database as it was; a replacement gives the demo
// anew; without --force an existing one is kept.
TEST_F(InitServer, ForceReplacesTheDemoInOneTransaction) {
  Server server(conninfo);
  const QString count = QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO");
  const Lines loads = server.rows(count);
  // Removing one load makes the database differ from a fresh demo, so a count that returns to
  // loads shows a replacement happened.
  ASSERT_EQ(server.run(QStringLiteral("DELETE FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1")), "");

  // Without --force, init keeps the existing database, exits with status 2 and names the option.
  const Outcome refused = runHost(initArguments(conninfo));
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.error.contains(QLatin1String("--force"))) << refused.error.toStdString();

  // Another workstation reads the loads: the replacement cannot drop them in time.
  Server reader(conninfo);
  // The reader's open transaction, after its read, holds a lock on ROMANEIO until it commits, and
  // the replacement's drop has to wait for that lock.
  ASSERT_EQ(reader.run(QStringLiteral("BEGIN")), "");
  ASSERT_EQ(reader.rows(QStringLiteral("SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO")).size(), 1u);
  QProcessEnvironment impatient = QProcessEnvironment::systemEnvironment();
  // PGOPTIONS gives the host's server sessions a lock_timeout of 300 milliseconds, so the blocked
  // replacement fails quickly instead of waiting.
  impatient.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=300"));
  const Outcome blocked = runHost(initArguments(conninfo) << QStringLiteral("--force"), impatient);
  EXPECT_EQ(blocked.status, 2);
  EXPECT_TRUE(blocked.error.contains(QLatin1String("lock"))) << blocked.error.toStdString();
  // After the reader commits, the count still lacks the deleted load and the routine exists
  // exactly once, which shows the failed run changed neither tables nor routines.
  ASSERT_EQ(reader.run(QStringLiteral("COMMIT")), "");
  EXPECT_NE(server.rows(count), loads) << "the failed replacement changed the database";
  EXPECT_EQ(server.rows(QStringLiteral("SELECT COUNT(*) FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
                                       " WHERE N.nspname = 'norda_ven' AND P.proname = 'codigo_natureza'")),
            Lines{"1"});

  // With no reader holding a lock, --force succeeds and the count is back to the fresh demo's.
  const Outcome replaced = runHost(initArguments(conninfo) << QStringLiteral("--force"));
  EXPECT_EQ(replaced.status, 0) << replaced.error.toStdString();
  EXPECT_EQ(server.rows(count), loads);
}

TEST(InitServerInput, APasswordIsNeverTakenFromTheCommandLineNorShown) {
  const QString secret = QStringLiteral("s3cr3t-Pw");
  // Two addresses carry the password, one as a URL and one in keyword form; one address cannot
  // connect and one is malformed. Each must fail with status 2 and its own message.
  const struct {
    QString server;
    const char* says;
  } cases[] = {
      {QStringLiteral("postgresql://norda:%1@localhost/norda").arg(secret), "não pode trazer a senha"},
      {QStringLiteral("host=/nonexistent dbname=norda password=%1").arg(secret), "não pode trazer a senha"},
      {QStringLiteral("host=/nonexistent dbname=norda user=norda"), "Não foi possível conectar ao servidor PostgreSQL"},
      {QStringLiteral("postgresql://[bad"), "Endereço de servidor PostgreSQL inválido"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = runHost(initArguments(c.server));
    EXPECT_EQ(outcome.status, 2) << c.server.toStdString();
    EXPECT_TRUE(outcome.error.contains(QString::fromUtf8(c.says))) << outcome.error.toStdString();
    // The secret must appear in no message, and each message must be a single line ending in one
    // newline.
    EXPECT_FALSE(outcome.error.contains(secret)) << outcome.error.toStdString();
    EXPECT_EQ(outcome.error.count(QLatin1Char('\n')), 1) << outcome.error.toStdString();
  }
}

}  // namespace
}  // namespace norda::host
