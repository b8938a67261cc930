// The test run's private server: reachable on its socket, not over the network, and
// the password role refuses a wrong password.
#include <libpq-fe.h>

#include <gtest/gtest.h>

#include "support/pgtestserver.h"

namespace norda::test {
namespace {

TEST(TestServer, ListensOnItsSocketOnly) {
  NORDA_REQUIRE_PGSERVER();
  PGconn* conn = PQconnectdb(pgServer().toUtf8().constData());
  ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
  PGresult* result = PQexec(conn, "SHOW listen_addresses");
  ASSERT_EQ(PQresultStatus(result), PGRES_TUPLES_OK);
  EXPECT_STREQ(PQgetvalue(result, 0, 0), "");
  PQclear(result);
  PQfinish(conn);
}

TEST(TestServer, TheLoginRoleNeedsItsPassword) {
  NORDA_REQUIRE_PGSERVER();
  const QString base = pgServer() + QStringLiteral(" user=") + QLatin1String(kPgLoginRole);
  for (const auto& [password, accepted] : {std::pair{pgLoginPassword(), true}, std::pair{QStringLiteral("x"), false}}) {
    PGconn* conn = PQconnectdb((base + QStringLiteral(" password=") + password).toUtf8().constData());
    EXPECT_EQ(PQstatus(conn) == CONNECTION_OK, accepted) << PQerrorMessage(conn);
    PQfinish(conn);
  }
}

}  // namespace
}  // namespace norda::test
