// The private PostgreSQL server of a test run (tests/support/pgserver starts it before
// the tests that need it and stops it after them). Tests of the server engine call
// NORDA_REQUIRE_PGSERVER() first: without a server they are skipped, except under
// CI=true, where they fail.
#pragma once

#include <QString>
#include <gtest/gtest.h>

namespace norda::test {

// The libpq connection string of the server's superuser: NORDA_PGSERVER when set,
// otherwise the one the fixture wrote in the build tree. Empty when no server runs.
QString pgServer();

// The folder of the server's Unix socket (the host of pgServer()).
QString pgSocket();

// Creates a database of its own for this test process, named `name` and the process
// id (ctest runs the tests of one executable in processes of their own, side by side),
// and returns the connection string that reaches it as the superuser. `options` are
// CREATE DATABASE's (its locale, for instance).
QString freshPgDatabase(const QString& name, const QString& options = {});

// The fixture's role that logs in with a password only, and that password.
inline constexpr const char* kPgLoginRole = "norda_login";
QString pgLoginPassword();

bool onCi();

}  // namespace norda::test

#define NORDA_REQUIRE_PGSERVER()                                                          \
  do {                                                                                    \
    if (::norda::test::pgServer().isEmpty()) {                                            \
      if (::norda::test::onCi()) FAIL() << "no PostgreSQL test server runs";               \
      GTEST_SKIP() << "no PostgreSQL test server runs (tests/support/pgserver starts one)"; \
    }                                                                                     \
  } while (0)
