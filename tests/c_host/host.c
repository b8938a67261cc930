/* A host written in plain C: it owns a database connection, writes the hand-over
 * rows, loads the module at run time, binds it, releases it, unloads it, and then
 * goes on using its connection. Prints "N passed, N failed" and exits non-zero on
 * any failure. With --no-display it only loads and unloads the module; with
 * --server FILE it does all this on a PostgreSQL connection, FILE holding the libpq
 * connection string of a server on which it may create a database. */
#include <dlfcn.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "norda/expedicao.h"

static int passed = 0, failed = 0;

static void check(int condition, const char* what) {
  if (condition) {
    ++passed;
  } else {
    ++failed;
    fprintf(stderr, "FAILED: %s\n", what);
  }
}

static int countRows(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = NULL;
  int n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, NULL) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    n = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return n;
}

/* Without a display the module cannot create its windows: loading it must still leave
 * the host running (the first export then reports why). */
static int loadWithoutDisplay(void) {
  void* module = dlopen(NORDA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  check(module != NULL, "the module loads without a display, and the host lives on");
  if (module) {
    LibExitFunction libExit = NULL;
    *(void**)&libExit = dlsym(module, "LibExit");
    check(libExit != NULL, "LibExit is exported");
    if (libExit) libExit();
    check(dlclose(module) == 0, "the module unloads");
  }
  printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

static int serverCount(PGconn* db, const char* sql) {
  PGresult* result = PQexec(db, sql);
  const int n =
      PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1 ? atoi(PQgetvalue(result, 0, 0)) : -1;
  PQclear(result);
  return n;
}

static int serverRun(PGconn* db, const char* sql) {
  PGresult* result = PQexec(db, sql);
  const int ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  if (!ok) fprintf(stderr, "%s", PQerrorMessage(db));
  PQclear(result);
  return ok;
}

/* The connection string in the file, followed by " dbname=NAME" when name is given. */
static int readConninfo(const char* path, const char* name, char* conninfo, size_t size) {
  FILE* file = fopen(path, "r");
  if (!file) return 0;
  const int read = fgets(conninfo, (int)size, file) != NULL;
  fclose(file);
  if (!read) return 0;
  conninfo[strcspn(conninfo, "\n")] = '\0';
  if (name) snprintf(conninfo + strlen(conninfo), size - strlen(conninfo), " dbname=%s", name);
  return 1;
}

/* A database of its own on the server, with the one table the binding reads: the
 * connection's own, which the module names without its schema. */
static PGconn* serverDatabase(const char* conninfoFile) {
  char conninfo[1024];
  if (!readConninfo(conninfoFile, NULL, conninfo, sizeof conninfo)) return NULL;
  PGconn* admin = PQconnectdb(conninfo);
  const int made = PQstatus(admin) == CONNECTION_OK && serverRun(admin, "DROP DATABASE IF EXISTS norda_c_host") &&
                   serverRun(admin, "CREATE DATABASE norda_c_host");
  PQfinish(admin);
  if (!made || !readConninfo(conninfoFile, "norda_c_host", conninfo, sizeof conninfo)) return NULL;
  PGconn* db = PQconnectdb(conninfo);
  if (PQstatus(db) != CONNECTION_OK ||
      !serverRun(db,
                 "CREATE TEMPORARY TABLE norda_session(name text, n_value numeric, c_value text);"
                 "INSERT INTO norda_session VALUES ('*BDE*LANGUAGE', 1, '2'),"
                 " ('*BDE*DEFAULT COMPANY', 2, '3'), ('OUTRA', 3, 'x');")) {
    fprintf(stderr, "%s", PQerrorMessage(db));
    PQfinish(db);
    return NULL;
  }
  return db;
}

/* The hand-over through ex_vincula_banco on a PostgreSQL connection: the module binds,
 * refuses what it cannot bind to, takes back what it prepared and leaves the
 * connection open and usable. */
static int bindOnServer(const char* conninfoFile) {
  PGconn* db = serverDatabase(conninfoFile);
  check(db != NULL, "the host connects to its server and writes the hand-over rows");
  if (!db) {
    printf("%d passed, %d failed\n", passed, failed);
    return 1;
  }
  void* module = dlopen(NORDA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  check(module != NULL, "the module loads");
  if (!module) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  ExVinculaBancoFunction bind = NULL;
  LibExitFunction libExit = NULL;
  *(void**)&bind = dlsym(module, "ex_vincula_banco");
  *(void**)&libExit = dlsym(module, "LibExit");
  check(bind != NULL && libExit != NULL, "ex_vincula_banco and LibExit are exported by name");
  if (bind && libExit) {
    check(bind(99, db) != NULL, "an unknown engine is refused with a message");
    check(bind(NORDA_BANCO_POSTGRESQL, NULL) != NULL, "a missing connection is refused with a message");
    check(serverCount(db, "SELECT COUNT(*) FROM norda_session WHERE name LIKE '*BDE*%'") == 2,
          "a refused bind leaves the hand-over rows");
    const char* refusal = bind(NORDA_BANCO_POSTGRESQL, db);
    check(refusal == NULL, "the module binds to the PostgreSQL connection");
    if (refusal) fprintf(stderr, "%s\n", refusal);
    check(serverCount(db, "SELECT COUNT(*) FROM norda_session WHERE name LIKE '*BDE*%'") == 0,
          "the hand-over rows are deleted");
    check(serverCount(db, "SELECT COUNT(*) FROM norda_session") == 1, "other session rows stay");
    check(PQtransactionStatus(db) == PQTRANS_IDLE, "the module leaves no transaction open");
    libExit();
  }
  check(dlclose(module) == 0, "the module unloads");
  check(serverCount(db, "SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'norda%'") == 0,
        "the module takes back the statements it prepared on the host's connection");
  check(serverRun(db, "INSERT INTO norda_session VALUES ('depois', 4, 'y')"),
        "the host's connection is still open and usable");
  PQfinish(db);
  printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "--no-display") == 0) return loadWithoutDisplay();
  if (argc > 2 && strcmp(argv[1], "--server") == 0) return bindOnServer(argv[2]);
  sqlite3* db = NULL;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db,
               "ATTACH ':memory:' AS NORDA;"
               "CREATE TABLE NORDA.NORDA_SESSION(NAME TEXT, N_VALUE NUMERIC, C_VALUE TEXT);"
               "INSERT INTO NORDA.NORDA_SESSION VALUES ('*BDE*LANGUAGE', 1, '2'),"
               " ('*BDE*DEFAULT COMPANY', 2, '3'), ('OUTRA', 3, 'x');",
               NULL, NULL, NULL);

  void* module = dlopen(NORDA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  check(module != NULL, "the module loads");
  if (!module) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  DBSyncFunction dbSync = NULL;
  LibExitFunction libExit = NULL;
  *(void**)&dbSync = dlsym(module, "DBSync"); /* the POSIX idiom for function pointers */
  *(void**)&libExit = dlsym(module, "LibExit");
  check(dbSync != NULL && libExit != NULL, "DBSync and LibExit are exported by name");
  if (dbSync && libExit) {
    dbSync(0, db, 0);
    check(countRows(db, "SELECT COUNT(*) FROM NORDA.NORDA_SESSION WHERE NAME LIKE '*BDE*%'") == 0,
          "the hand-over rows are deleted");
    check(countRows(db, "SELECT COUNT(*) FROM NORDA.NORDA_SESSION") == 1, "other session rows stay");
    libExit();
    libExit(); /* a second call is harmless */
  }
  check(dlclose(module) == 0, "the module unloads");

  check(sqlite3_exec(db, "INSERT INTO NORDA.NORDA_SESSION VALUES ('depois', 4, 'y')", NULL, NULL, NULL) == SQLITE_OK,
        "the host's connection is still open and usable");
  check(sqlite3_close(db) == SQLITE_OK, "the host closes its own connection");

  printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
