// The server engine of the dialect tests: a schema of its own (dropped at the end) in
// the test process's database "oracle_dialect_PID" of the test server, Oracle's runtime
// (norda_rt) created, USER set to NORDA as the embedded runtime answers it.
#pragma once

#include <libpq-fe.h>

#include "oracle/oracle_fixture.h"

namespace norda::db::oracle::test {

class PostgresOracleFixture : public OracleFixture {
 public:
  PostgresOracleFixture();
  ~PostgresOracleFixture() override;
  PostgresOracleFixture(const PostgresOracleFixture&) = delete;
  PostgresOracleFixture& operator=(const PostgresOracleFixture&) = delete;

  void exec(const std::string& engineText) override;
  std::vector<std::string> rows(const std::string& oracleText) override;

 private:
  std::vector<std::string> run(const std::string& text);

  PGconn* connection_ = nullptr;
  std::string schema_;
};

}  // namespace norda::db::oracle::test
