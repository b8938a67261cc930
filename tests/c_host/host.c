/* A host written in plain C: it owns a database connection, writes the hand-over
 * rows, loads the module at run time, binds it, releases it, unloads it, and then
 * goes on using its connection. Prints "N passed, N failed" and exits non-zero on
 * any failure. With --no-display it only loads and unloads the module. */
#include <dlfcn.h>
#include <sqlite3.h>
#include <stdio.h>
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

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "--no-display") == 0) return loadWithoutDisplay();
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
