#include "oracle/postgres_fixture.h"

#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "platform/db/oracle/postgresql/runtimescript.h"
#include "platform/db/oracle/translation.h"
#include "support/pgtestserver.h"

namespace norda::db::oracle::test {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// One database per test process (ctest runs the cases of one executable side by side);
// each fixture works in a schema of its own.
const std::string& database() {
  static const std::string conninfo =
      norda::test::freshPgDatabase(QStringLiteral("oracle_dialect_%1").arg(getpid())).toStdString();
  return conninfo;
}

}  // namespace

PostgresOracleFixture::PostgresOracleFixture() {
  static int fixtures = 0;
  schema_ = "dialect_case" + std::to_string(++fixtures);
  connection_ = PQconnectdb(database().c_str());
  if (PQstatus(connection_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(connection_));
  run("SET client_min_messages = warning");
  run(postgresRuntimeScript().toStdString());
  run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE; CREATE SCHEMA " + schema_ + "; SET search_path = " + schema_ +
      "; SELECT set_config('norda.login', 'NORDA', false)");
}

PostgresOracleFixture::~PostgresOracleFixture() {
  PQclear(PQexec(connection_, ("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE").c_str()));
  PQfinish(connection_);
}

void PostgresOracleFixture::exec(const std::string& engineText) { run(engineText); }

std::vector<std::string> PostgresOracleFixture::rows(const std::string& oracleText) {
  const auto translation = translate(oracleText, Target::PostgreSQL);
  std::vector<std::string> result;
  for (const StatementText& statement : translation->statements) {
    if (!statement.binds.empty()) throw std::logic_error("the dialect cases bind nothing: " + oracleText);
    result = run(statement.sql);
  }
  return result;
}

std::vector<std::string> PostgresOracleFixture::run(const std::string& text) {
  const Result result(PQexec(connection_, text.c_str()), PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
    throw std::runtime_error(std::string(PQresultErrorMessage(result.get())) + " in: " + text);
  std::vector<std::string> rows;
  for (int r = 0; r < PQntuples(result.get()); ++r) {
    std::string row;
    for (int c = 0; c < PQnfields(result.get()); ++c) {
      if (c) row += '|';
      row += PQgetisnull(result.get(), r, c) ? "NULL" : shortestNumber(PQgetvalue(result.get(), r, c));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace norda::db::oracle::test
