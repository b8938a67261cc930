#include "support/hostfixture.h"

#include "platform/db/oracle/runtime.h"

#include <stdexcept>

namespace norda::test {
namespace {

void getEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_int(ctx, *static_cast<int*>(sqlite3_user_data(ctx)));
}

void setEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  *static_cast<int*>(sqlite3_user_data(ctx)) = sqlite3_value_int(argv[0]);
  sqlite3_result_null(ctx);
}

}  // namespace

HostFixture::HostFixture() {
  sqlite3_open(":memory:", &handle_);
  exec("ATTACH ':memory:' AS NORDA; ATTACH ':memory:' AS NORDA_FIS;"
       "CREATE TABLE NORDA.NORDA_SESSION(NAME TEXT, N_VALUE NUMERIC, C_VALUE TEXT);"
       "CREATE TABLE NORDA.CLAUSULA_IN(CHAVE INTEGER, NUMERO NUMERIC, DATA DATE, CARACTER TEXT);"
       "CREATE TABLE NORDA.CONFIG_NORDA(CALCULO_FATURAMENTO NUMERIC, CODIGO_PAIS_EMPRESA NUMERIC);"
       "CREATE TABLE NORDA_FIS.EMPRESA(CODIGO_EMPRESA NUMERIC, RAZAO_SOCIAL TEXT, LOGOTIPO BLOB,"
       " RAMO_ATIVIDADE TEXT);");
  norda::db::oracle::registerRuntime(handle_);
  sqlite3_create_function(handle_, "norda__pkg_norda__get_empresa", 0, SQLITE_UTF8, &company_, getEmpresa,
                          nullptr, nullptr);
  sqlite3_create_function(handle_, "norda__pkg_norda__set_empresa", 1, SQLITE_UTF8, &company_, setEmpresa,
                          nullptr, nullptr);
}

HostFixture::~HostFixture() { sqlite3_close(handle_); }

void HostFixture::exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message + " in: " + sql);
  }
}

int HostFixture::count(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    n = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return n;
}

}  // namespace norda::test
