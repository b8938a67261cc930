// Load, binding to the host's connection, hand-over of its parameters, and release.
#include "module/exports/lifecycle.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "module/data/datamodule.h"
#include "module/errors/errorwindow.h"
#include "platform/db/dberror.h"
#include "platform/db/formatsettings.h"
#include "support/hostfixture.h"

using namespace norda::module;

namespace {

void writeRolePassword(const QString& path, const QString& password) {
  {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("connection/role_password"), password);
  }
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { loadLibrary(); }
  void TearDown() override { releaseModule(); }
  void handOver(const std::string& rows) {
    host.exec("DELETE FROM NORDA.NORDA_SESSION");
    if (!rows.empty()) host.exec("INSERT INTO NORDA.NORDA_SESSION(NAME, N_VALUE, C_VALUE) VALUES " + rows);
  }
  norda::test::HostFixture host;
};

}  // namespace

TEST_F(Lifecycle, LoadCreatesTheErrorWindowAndTheDataModuleUnconnected) {
  ASSERT_NE(F_Erro, nullptr);
  EXPECT_FALSE(F_Erro->isVisible());
  ASSERT_NE(DataModule_Library, nullptr);
  EXPECT_FALSE(DataModule_Library->Database1.connected());
  EXPECT_EQ(DataModule_Library->Database1.databaseName(), QStringLiteral("Data_Base"));
  EXPECT_EQ(DataModule_Library->Database1.paramValue(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("1"));
  EXPECT_EQ(norda::db::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

TEST_F(Lifecycle, BindingTakesOverTheHandOverRows) {
  handOver("('*BDE*USER NAME', 2, 'ana'), ('*BDE*LANGUAGE', 1, '3'), ('*BDE*X*BDE*Y', 3, 'z'), ('OUTRA', 4, 'fica')");
  bindToHost(norda::db::Engine::SQLite, host.handle());
  const norda::db::Database& db = DataModule_Library->Database1;
  EXPECT_EQ(db.params(), (QStringList{"LANGUAGE=3", "USER NAME=ana", "XY=z"}));
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
  EXPECT_TRUE(db.connected());
  EXPECT_FALSE(db.ownsConnection());
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.NORDA_SESSION"), 1);
  EXPECT_EQ(host.currentCompany(), 0);  // attaching never runs the connect statements

  // A second binding finds no rows: empty parameters, language 1.
  bindToHost(norda::db::Engine::SQLite, host.handle());
  EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(Lifecycle, LanguageFallsBackToPortuguese) {
  struct Case {
    const char* rows;
    int language;
  } cases[] = {
      {"('*BDE*LANGUAGE', 1, '2')", 2},   {"('*BDE*LANGUAGE', 1, '')", 1},    {"('*BDE*LANGUAGE', 1, 'en')", 1},
      {"('*BDE*LANGUAGE', 1, '2.5')", 1}, {"('*BDE*LANGUAGE', 1, '2,5')", 1}, {"", 1},
      {"('*BDE*OUTRO', 1, '2')", 1},
  };
  for (const Case& c : cases) {
    handOver(c.rows);
    bindToHost(norda::db::Engine::SQLite, host.handle());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.language) << c.rows;
  }
}

// The role is enabled through DBSync's SET_ROLE with the password of the module's
// settings as a bind, quoted on the server; the statement text never holds it.
TEST_F(Lifecycle, AfterConnectSetsRoleLanguageAndCompany) {
  QTemporaryDir folder;
  const QString settingsPath = folder.filePath("expedicao.ini");
  writeRolePassword(settingsPath, QStringLiteral("s3nha"));
  qputenv("NORDA_EXPEDICAO_SETTINGS", settingsPath.toUtf8());
  QStringList roleCommands;
  sqlite3_create_function(
      host.handle(), "dbms_session__set_role", 1, SQLITE_UTF8, &roleCommands,
      [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        static_cast<QStringList*>(sqlite3_user_data(ctx))
            ->append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))));
        sqlite3_result_null(ctx);
      },
      nullptr, nullptr);
  sqlite3_create_function(
      host.handle(), "norda__set_nls_parameters", 0, SQLITE_UTF8, nullptr,
      [](sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }, nullptr, nullptr);
  norda::db::Database& db = DataModule_Library->Database1;
  db.attach(host.handle());
  struct Case {
    QStringList params;
    int company;
  } cases[] = {{{"DEFAULT COMPANY=4"}, 4}, {{}, 1}, {{"DEFAULT COMPANY="}, 1}, {{"DEFAULT COMPANY=abc"}, 1}};
  for (const Case& c : cases) {
    db.detach();
    db.setParams(c.params);
    db.attach(host.handle());
    DataModule_Library->Database1AfterConnect(db);
    EXPECT_EQ(host.currentCompany(), c.company) << c.params.join(',').toStdString();
  }
  EXPECT_EQ(roleCommands, QStringList(4, QStringLiteral("NORDA_USER IDENTIFIED BY \"s3nha\"")));

  writeRolePassword(settingsPath, QStringLiteral("x\", DBA"));
  EXPECT_THROW(DataModule_Library->Database1AfterConnect(db), norda::db::DatabaseError);
  EXPECT_EQ(roleCommands.size(), 4);
  qunsetenv("NORDA_EXPEDICAO_SETTINGS");
  DataModule_Library->SetEmpresa(9);
  EXPECT_EQ(host.currentCompany(), 9);
}

TEST_F(Lifecycle, ReleaseClearsTheReferencesAndKeepsTheConnection) {
  handOver("('*BDE*LANGUAGE', 1, '2')");
  bindToHost(norda::db::Engine::SQLite, host.handle());
  releaseModule();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  releaseModule();  // a second call finds nothing to free
  EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.NORDA_SESSION"), 0);
}
