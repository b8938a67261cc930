// norda-host query on a PostgreSQL server: the same statement prints the same text on
// the server as on the host database, the login's password comes from the password
// file, and a password on the command line is refused without being repeated.
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/db/dberror.h"
#include "platform/db/pgconnection.h"
#include "platform/db/serveraddress.h"
#include "support/pgtestserver.h"
#include "support/program.h"

namespace norda::db {
namespace {

using test::Outcome;

// Runs the norda-host program against a host database and against a server database holding the
// same rows. The server login's password comes only from a password file in the temporary
// directory.
class QueryVerbOnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    ASSERT_TRUE(directory.isValid());
    // The host database, and the same rows on the server.
    ASSERT_EQ(host({QStringLiteral("init"), QStringLiteral("--db"), db(), QStringLiteral("--size"), QStringLiteral("1")})
                  .exitCode,
              0);
    sqlite3* connection = nullptr;
    sqlite3_open(QString(db() + QStringLiteral("/norda.db")).toUtf8().constData(), &connection);
    // 15/03/2024 14:30 and 16/03/2024, as day counts from 30/12/1899.
    ASSERT_EQ(sqlite3_exec(connection,
                           "CREATE TABLE LISTA (CHAVE NUMERIC, NUMERO NUMERIC, DATA DATE, NOME TEXT);"
                           "INSERT INTO LISTA VALUES (9, 1, 45366.6041666667, 'um'), (9, 2.5, 45367, NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    const QString database = test::freshPgDatabase(QStringLiteral("norda_queryverb"));
    const Binder noBinds = [](const QString&) -> const Variant& { throw DatabaseError(QStringLiteral("no binds")); };
    // The table is created through a direct connection on the server's default credentials.
    // norda_login gets only read access to it.
    PgConnection::open(ServerAddress(database, {}, {}))
        ->execute({{"CREATE SCHEMA norda", {}},
                   {"CREATE TABLE norda.lista(chave numeric, numero numeric, data timestamp(0), nome text)", {}},
                   {"INSERT INTO norda.lista VALUES (9, 1, '2024-03-15 14:30', 'um'), (9, 2.5, '2024-03-16', NULL)", {}},
                   {"GRANT USAGE ON SCHEMA norda TO norda_login", {}},
                   {"GRANT SELECT ON norda.lista TO norda_login", {}}},
                  noBinds, {});
    // Keeps the text after the last "dbname=", the bare database name, for the URL below.
    const QString name = database.section(QStringLiteral("dbname="), -1);
    // The URL names the socket directory as host and carries no password.
    server = QStringLiteral("postgresql:///%1?host=%2&user=norda_login").arg(name, test::pgSocket());
    writePasswordFile(test::pgLoginPassword());
  }

  QString db() const { return directory.filePath(QStringLiteral("host")); }

  // Writes one line that matches any host, port and database for norda_login. Owner-only
  // permissions are needed because libpq ignores a password file that others can read.
  void writePasswordFile(const QString& password) {
    QFile file(passwordFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("*:*:*:norda_login:" + password + "\n").toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  QString passwordFile() const { return directory.filePath(QStringLiteral("pgpass")); }

  // PGPASSFILE points at the fixture's file and PGPASSWORD is removed, so the child process has no
  // other password source. The statement is passed as standard input.
  Outcome host(const QStringList& arguments, const QByteArray& input = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSFILE"), passwordFile());
    environment.remove(QStringLiteral("PGPASSWORD"));
    return test::runProgram(QStringLiteral(NORDA_HOST_PROGRAM), arguments, input, environment);
  }

  QTemporaryDir directory;
  QString server;
};

TEST_F(QueryVerbOnServer, PrintsWhatTheHostDatabasePrints) {
  const struct {
    const char* statement;
    QStringList params;
    QString out;
  } cases[] = {
      {"SELECT NUMERO, DATA, NVL(NOME, '-') NOME FROM NORDA.LISTA WHERE CHAVE = :chave ORDER BY NUMERO",
       {"chave=9"},
       "NUMERO\tDATA\tNOME\n1\t15/03/2024 14:30:00\tum\n2,5\t16/03/2024\t-\n"},
      {"SELECT chave, COUNT( * ), MAX(l.data) + 1 FROM NORDA.LISTA l GROUP BY chave;",
       {},
       "CHAVE\tCOUNT(*)\tMAX(L.DATA)+1\n9\t2\t17/03/2024\n"},
      // A text the statement only tests for NULL before using it.
      {"SELECT DECODE(:tipo, '', 'todos', :tipo) T FROM DUAL", {"tipo=Caixas"}, "T\nCaixas\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    QStringList params;
    for (const QString& param : c.params) params << QStringLiteral("--param") << param;
    const Outcome onServer = host(QStringList{"query", "--server", server} + params, c.statement);
    const Outcome onHost = host(QStringList{"query", "--db", db()} + params, c.statement);
    EXPECT_EQ(onServer.exitCode, 0) << onServer.err.toStdString();
    EXPECT_EQ(onServer.out.toStdString(), c.out.toStdString());
    EXPECT_EQ(onHost.out.toStdString(), c.out.toStdString()) << onHost.err.toStdString();
  }
}

TEST_F(QueryVerbOnServer, ThePasswordIsNeverOnTheCommandLineNorInAnError) {
  const QString password = test::pgLoginPassword();
  // The same URL with the password added as a query parameter.
  const QString withPassword =
      QString(server).replace(QStringLiteral("user=norda_login"), QStringLiteral("user=norda_login&password=") + password);
  const Outcome refused = host({"query", "--server", withPassword}, "SELECT 1 X FROM DUAL");
  // A refusal exits with 2 and prints nothing. The message points to PGPASSFILE and never echoes
  // the password.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, QString());
  EXPECT_TRUE(refused.err.contains(QStringLiteral("PGPASSFILE"))) << refused.err.toStdString();
  EXPECT_FALSE(refused.err.contains(password)) << refused.err.toStdString();

  // A wrong password in the file. The server's refusal reaches stderr naming the user, but not the
  // password read from the file.
  writePasswordFile(QStringLiteral("Wrong-Secret-74"));
  const Outcome wrong = host({"query", "--server", server}, "SELECT 1 X FROM DUAL");
  EXPECT_NE(wrong.exitCode, 0);
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("user=norda_login"))) << wrong.err.toStdString();
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("password authentication failed"))) << wrong.err.toStdString();
  EXPECT_FALSE(wrong.err.contains(QStringLiteral("Wrong-Secret-74"))) << wrong.err.toStdString();
}

}  // namespace
}  // namespace norda::db
