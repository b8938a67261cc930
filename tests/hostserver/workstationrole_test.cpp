// The workstations' role that norda-host init --server makes: a login role in it prints
// what the database's owner prints (the loading sheet with its stock calculation, the
// summary, the dot-matrix sheet, the mirrors), keeps the accounting check's rows its
// own, and a write the module never makes is refused with the server's permission error.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "host/app/hostapplication.h"
#include "host/hostfixture.h"
#include "hostserver/demoprints.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/pgtestserver.h"
#include "support/program.h"
#include "support/scripteddialogs.h"

namespace norda::host {
namespace {

using norda::test::Outcome;

QStringList initArguments(const QString& server) {
  return QStringList{QStringLiteral("init"), QStringLiteral("--server"), server} + demoArguments();
}

// A statement's outcome on a connection of its own: the SQLSTATE, empty on success.
struct Answer {
  QString sqlState;
  QString message;
  QString firstCell;
};

Answer ask(const QString& conninfo, const QString& sql, const QStringList& params = {}) {
  PGconn* connection = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(connection) != CONNECTION_OK) {
    const Answer lost{QStringLiteral("(no connection)"), QString::fromUtf8(PQerrorMessage(connection)), {}};
    PQfinish(connection);
    return lost;
  }
  std::vector<QByteArray> texts;
  std::vector<const char*> values;
  for (const QString& param : params) texts.push_back(param.toUtf8());
  for (const QByteArray& text : texts) values.push_back(text.constData());
  PGresult* result = PQexecParams(connection, sql.toUtf8().constData(), static_cast<int>(values.size()), nullptr,
                                  values.data(), nullptr, nullptr, 0);
  Answer answer;
  const ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    answer.sqlState = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    answer.message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
  } else if (PQntuples(result) > 0 && PQnfields(result) > 0) {
    answer.firstCell = QString::fromUtf8(PQgetvalue(result, 0, 0));
  }
  PQclear(result);
  PQfinish(connection);
  return answer;
}

class WorkstationRole : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (norda::test::pgServer().isEmpty()) return;
    folder_ = new QTemporaryDir;
    owner_ = new QString(norda::test::freshPgDatabase(QStringLiteral("norda_workstationrole")));
    // As a careful DBA leaves it: nobody may connect or make temporary tables unless told.
    const Answer closed = ask(*owner_, QStringLiteral("DO $$BEGIN EXECUTE format('REVOKE ALL ON DATABASE %I FROM "
                                                      "PUBLIC', current_database()); END$$"));
    ASSERT_EQ(closed.sqlState, QString()) << closed.message.toStdString();
    const Outcome init = runHost(initArguments(*owner_));
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    // The private server trusts its socket: the login role needs no password.
    login_ = new QString(QStringLiteral("norda_estacao_%1").arg(QCoreApplication::applicationPid()));
    ask(norda::test::pgServer(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(*login_));
    const Answer made = ask(norda::test::pgServer(),
                            QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(*login_, QLatin1String(kRole)));
    ASSERT_EQ(made.sqlState, QString()) << made.message.toStdString();
  }
  static void TearDownTestSuite() {
    if (login_) ask(norda::test::pgServer(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(*login_));
    delete login_;
    login_ = nullptr;
    delete owner_;
    owner_ = nullptr;
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    NORDA_REQUIRE_PGSERVER();
    ASSERT_NE(login_, nullptr);
  }

  static QString workstation() { return *owner_ + QStringLiteral(" user=") + *login_; }

  // The run's output file; a failed run is a test failure.
  static QByteArray print(const QString& server, const QStringList& arguments, const QString& file) {
    const QString output = folder_->filePath(file);
    QFile::remove(output);
    const Outcome run = runHost(
        QStringList{QStringLiteral("print")} + arguments +
        QStringList{QStringLiteral("--server"), server, QStringLiteral("--module"), QStringLiteral(NORDA_MODULE_PATH)} +
        QStringList{QStringLiteral("--") + file.section(QLatin1Char('.'), -1), output});
    EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    return printed(output);
  }

  static constexpr const char* kRole = "norda_expedicao";
  static QTemporaryDir* folder_;
  static QString* owner_;  // the database as its owner reaches it
  static QString* login_;  // the workstation's login role, in kRole
};

QTemporaryDir* WorkstationRole::folder_ = nullptr;
QString* WorkstationRole::owner_ = nullptr;
QString* WorkstationRole::login_ = nullptr;

TEST_F(WorkstationRole, PrintsWhatTheOwnerPrints) {
  using namespace test::demoload;
  const QString loads = QStringLiteral("%1,%2,%3,%4,%5,%6")
                            .arg(kWaiting)
                            .arg(kPartlyExpedited)
                            .arg(kWithLots)
                            .arg(kSealed)
                            .arg(kFreeZone)
                            .arg(kWideOrders);
  const Outcome listed =
      runHost({QStringLiteral("query"), QStringLiteral("--server"), *owner_},
              "SELECT SEQUENCIAL_NOTA_SAIDA FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA IN (1, 2, 3) ORDER BY 1");
  ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  const QString invoices =
      listed.out.section(QLatin1Char('\n'), 1).trimmed().replace(QLatin1Char('\n'), QLatin1Char(','));
  ASSERT_FALSE(invoices.isEmpty());
  const struct {
    QStringList arguments;
    QString file;  // its extension names the destination option
  } cases[] = {
      {{QStringLiteral("sheet"), QStringLiteral("--loads"), loads, QStringLiteral("--resumo-linha")},
       QStringLiteral("sheet.pdf")},
      {{QStringLiteral("summary"), QStringLiteral("--loads"), loads}, QStringLiteral("summary.pdf")},
      {{QStringLiteral("manifest"), QStringLiteral("--loads"), loads}, QStringLiteral("manifest.escp")},
      {{QStringLiteral("mirror"), QStringLiteral("--layout"), QStringLiteral("dovesca"), QStringLiteral("--invoices"),
        invoices},
       QStringLiteral("mirror.text")},
      {{QStringLiteral("mirror"), QStringLiteral("--layout"), QStringLiteral("bruncato"), QStringLiteral("--invoices"),
        invoices},
       QStringLiteral("bruncato.text")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    const QByteArray byOwner = print(*owner_, c.arguments, c.file);
    const QByteArray byWorkstation = print(workstation(), c.arguments, c.file);
    EXPECT_FALSE(byOwner.isEmpty());
    EXPECT_EQ(firstDifference(byWorkstation, byOwner), "");
  }
}

// The accounting check's rows are the connection's own: two workstations run the
// blocks the error window runs, and the one that clears its rows (every row of the
// table, as the module does) leaves the other's; no shared row is written.
TEST_F(WorkstationRole, KeepsEachWorkstationsAccountingRowsItsOwn) {
  db::Database first, second;
  for (db::Database* database : {&first, &second}) {
    database->setDatabaseName(database == &first ? QStringLiteral("First") : QStringLiteral("Second"));
    database->setParams({QStringLiteral("SERVER NAME=") + workstation()});
    database->open();
  }
  const auto run = [](const db::Database& on, const QString& block) {
    db::Query query(on.databaseName());
    query.sql() << block;
    query.execSql();
  };
  const auto rows = [](const db::Database& on) {
    db::Query count(on.databaseName());
    count.sql() << QStringLiteral("SELECT COUNT(*) N FROM NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    count.open();
    return count.fieldByName(QStringLiteral("N")).asInteger();
  };
  const QString record = QStringLiteral("BEGIN NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
  run(first, record);
  run(second, record);
  const std::int64_t recorded = rows(first);
  EXPECT_GT(recorded, 0);
  EXPECT_EQ(rows(second), recorded);
  run(second, QStringLiteral("BEGIN NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia; "
                             "DELETE NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO; END;"));
  EXPECT_EQ(rows(second), 0);
  EXPECT_EQ(rows(first), recorded);
  EXPECT_EQ(ask(*owner_, QStringLiteral("SELECT count(*) FROM norda_fis.inconsistencia_contabilizacao")).firstCell,
            QStringLiteral("0"));
}

// The same, as the module does it: the host window's CTB_ONLINE simulation makes the
// error window run the accounting check, which shows the inconsistencies it wrote and
// clears them. The manifest window lists today's loads, so the database's day is today.
TEST_F(WorkstationRole, TheErrorWindowsAccountingCheckRunsUnderTheRole) {
  const QString today = norda::test::freshPgDatabase(QStringLiteral("norda_workstationrole_hoje"));
  const Outcome init = runHost(
      {QStringLiteral("init"), QStringLiteral("--server"), today, QStringLiteral("--size"), QStringLiteral("1")});
  ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
  HostRunOptions options;
  options.database = {{}, today + QStringLiteral(" user=") + *login_};
  options.modulePath = QStringLiteral(NORDA_MODULE_PATH);
  norda::test::ScriptedDialogs dialogs;
  HostApplication host(options, dialogs);
  const norda::test::ModalWindowCloser user;
  EXPECT_TRUE(host.window().callModule(QStringLiteral("Simular erro CTB_ONLINE"), [&] {
    host.failNextLoadList("ORA-20100: CTB_ONLINE - lançamento contábil on-line recusado");
  }));
  EXPECT_EQ(user.closed().toStdString(), "F_ProcessarContabilizacaoInconsistencia F_Rel_Expedicao");
  EXPECT_EQ(ask(today, QStringLiteral("SELECT count(*) FROM norda_fis.inconsistencia_contabilizacao")).firstCell,
            QStringLiteral("0"));
}

TEST_F(WorkstationRole, RefusesAWriteTheModuleNeverMakes) {
  // Through the module's query component, as a statement of the module would run.
  const struct {
    QByteArray statement;
    const char* table;
  } throughTheModule[] = {
      {"UPDATE NORDA_VEN.ROMANEIO SET OBSERVACOES = 'mudado' WHERE SEQUENCIAL_ROMANEIO = 17", "romaneio"},
      {"DELETE NORDA_FIN.CLIENTE", "cliente"},
      {"INSERT INTO NORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO) VALUES (999999)", "produto"},
  };
  for (const auto& c : throughTheModule) {
    const Outcome refused = runHost({QStringLiteral("query"), QStringLiteral("--server"), workstation()}, c.statement);
    EXPECT_EQ(refused.exitCode, 2) << c.statement.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("ORA-01031: insufficient privileges")) &&
                refused.err.contains(QStringLiteral("permission denied for table %1").arg(QLatin1String(c.table))))
        << c.statement.toStdString() << ": " << refused.err.toStdString();
  }
  EXPECT_EQ(
      ask(*owner_, QStringLiteral("SELECT count(*) FROM norda_ven.romaneio WHERE observacoes = 'mudado'")).firstCell,
      QStringLiteral("0"));

  // Straight through libpq: the shared definitions of the session's tables, the
  // schemas, the routines, and what the module does not do to the rows it writes.
  const char* straight[] = {
      "INSERT INTO norda.clausula_in (chave) VALUES (1)",
      "DELETE FROM norda_ven.estoque_produto_pedido_tmp",
      "UPDATE norda_fis.inconsistencia_contabilizacao SET chave = 0",
      "TRUNCATE norda_fis.inconsistencia_contabilizacao",
      "CREATE TABLE norda_ven.outra (n integer)",
      "CREATE OR REPLACE FUNCTION norda.pkg_norda__get_empresa() RETURNS numeric LANGUAGE sql AS 'SELECT 4'",
      "DROP VIEW norda_ven.v_romaneio",
      "CREATE SCHEMA outro",
  };
  for (const char* sql : straight) {
    const Answer refused = ask(workstation(), QString::fromUtf8(sql));
    EXPECT_EQ(refused.sqlState, QStringLiteral("42501")) << sql << ": " << refused.message.toStdString();
  }
}

// Roles belong to the whole server: a second database grants the role it finds, init
// --force grants it again, and a role named by --role is taken as written. The host's
// routines are the role's to call, and nobody else's.
TEST_F(WorkstationRole, InitGrantsARoleTheServerHasAlready) {
  const Outcome again = runHost(initArguments(*owner_) + QStringList{QStringLiteral("--force")});
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  const Outcome read = runHost({QStringLiteral("query"), QStringLiteral("--server"), workstation()},
                               "SELECT COUNT(*) FROM NORDA_VEN.ROMANEIO");
  EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();

  const QString named = QStringLiteral("Expedição \"B\"; DROP ROLE %1").arg(*login_);
  const QString second = norda::test::freshPgDatabase(QStringLiteral("norda_workstationrole_b"));
  for (const QString& role : {QString::fromLatin1(kRole), named}) {
    const Outcome init =
        runHost(initArguments(second) + QStringList{QStringLiteral("--force"), QStringLiteral("--role"), role});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    const Answer rights = ask(second,
                              QStringLiteral("SELECT concat_ws(' ', r.rolcanlogin, "
                                             "has_table_privilege(r.oid, 'norda_ven.romaneio', 'SELECT'), "
                                             "has_table_privilege(r.oid, 'norda_ven.romaneio', 'UPDATE'), "
                                             "has_function_privilege(r.oid, 'norda_ven.codigo_natureza(numeric)', "
                                             "'EXECUTE'), has_database_privilege(r.oid, current_database(), 'TEMP'), "
                                             "has_function_privilege('public', 'norda_ven.codigo_natureza(numeric)', "
                                             "'EXECUTE')) "
                                             "FROM pg_roles r WHERE r.rolname = $1"),
                              {role});
    EXPECT_EQ(rights.firstCell.toStdString(), "f t f t t f")
        << role.toStdString() << ": " << rights.message.toStdString();
  }
  EXPECT_EQ(ask(*owner_, QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = $1"), {*login_}).firstCell,
            QStringLiteral("1"));
  ask(norda::test::pgServer(),
      QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(second.section(QStringLiteral("dbname="), -1)));
  ask(norda::test::pgServer(),
      QStringLiteral("DROP ROLE IF EXISTS \"Expedição \"\"B\"\"; DROP ROLE %1\"").arg(*login_));

  const Outcome embedded =
      runHost({QStringLiteral("init"), QStringLiteral("--db"), folder_->filePath(QStringLiteral("db")),
               QStringLiteral("--role"), QString::fromLatin1(kRole)});
  EXPECT_EQ(embedded.exitCode, 2);
  EXPECT_TRUE(embedded.err.contains(QStringLiteral("--role só vale com --server"))) << embedded.err.toStdString();
}

// A database's owner who may not make roles gets the role a DBA made beforehand, and is
// told so while there is none.
TEST_F(WorkstationRole, AnOwnerWhoMayNotMakeRolesUsesOneTheDbaMade) {
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QString owner = QStringLiteral("norda_dono_") + pid, role = QStringLiteral("norda_grupo_") + pid,
                database = QStringLiteral("norda_workstationrole_dono_") + pid;
  for (const QString& sql :
       {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database),
        QStringLiteral("DROP ROLE IF EXISTS %1").arg(role), QStringLiteral("DROP ROLE IF EXISTS %1").arg(owner),
        QStringLiteral("CREATE ROLE %1 LOGIN").arg(owner),
        QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(database, owner)})
    ASSERT_EQ(ask(norda::test::pgServer(), sql).sqlState, QString()) << sql.toStdString();
  const QString asOwner = norda::test::pgServer() + QStringLiteral(" dbname=%1 user=%2").arg(database, owner);
  const QStringList init = initArguments(asOwner) + QStringList{QStringLiteral("--role"), role};

  const Outcome refused = runHost(init);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("o papel %1 não existe e não pôde ser criado").arg(role)) &&
              refused.err.contains(QStringLiteral("CREATE ROLE \"%1\" NOLOGIN").arg(role)))
      << refused.err.toStdString();
  EXPECT_EQ(ask(asOwner, QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'norda'")).firstCell,
            QStringLiteral("0"));

  ASSERT_EQ(ask(norda::test::pgServer(), QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(role)).sqlState, QString());
  const Outcome made = runHost(init);
  EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
  EXPECT_EQ(
      ask(asOwner, QStringLiteral("SELECT has_table_privilege($1, 'norda_ven.romaneio', 'SELECT')"), {role}).firstCell,
      QStringLiteral("t"));

  for (const QString& sql :
       {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database),
        QStringLiteral("DROP ROLE IF EXISTS %1").arg(role), QStringLiteral("DROP ROLE IF EXISTS %1").arg(owner)})
    ask(norda::test::pgServer(), sql);
}

}  // namespace
}  // namespace norda::host
