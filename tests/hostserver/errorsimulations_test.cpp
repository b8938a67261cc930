// The host window's error simulations on each engine: the planned failure reaches the
// module's error window, once, over the manifest window's load list, and leaves no
// manifest window behind; a window opened afterwards lists without error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "host/app/hostapplication.h"
#include "host/createdatabase.h"
#include "host/serverdatabase.h"
#include "platform/db/datetime.h"
#include "support/pgtestserver.h"
#include "support/scripteddialogs.h"

namespace norda::host {
namespace {

// Every manifest window that exists, shown or not.
int manifestWindowsAlive() {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("F_Rel_Expedicao")) ++count;
  return count;
}

class ErrorSimulations : public ::testing::TestWithParam<db::Engine> {
 protected:
  // A small demo database whose loads start today, the day the manifest window lists first.
  HostLocation demoDatabase() {
    DemoOptions demo;
    demo.size = 1;
    demo.today = db::today();
    if (GetParam() == db::Engine::SQLite) {
      CreateOptions create;
      create.directory = folder_.path();
      create.demo = demo;
      createHostDatabase(create);
      return {folder_.path(), {}};
    }
    ServerCreateOptions create;
    create.server = test::freshPgDatabase(QStringLiteral("norda_errorsimulations"));
    create.demo = demo;
    createServerDatabase(create);
    return {{}, create.server};
  }

  QTemporaryDir folder_;
};

TEST_P(ErrorSimulations, ReachTheErrorWindowOnceAndLeaveNoWindowBehind) {
  if (GetParam() == db::Engine::PostgreSQL) NORDA_REQUIRE_PGSERVER();
  HostRunOptions options;
  options.database = demoDatabase();
  options.modulePath = QStringLiteral(NORDA_MODULE_PATH);
  test::ScriptedDialogs dialogs;
  HostApplication host(options, dialogs);
  const test::ModalWindowCloser user;
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(host.window().callModule(QStringLiteral("Simular erro de banco"),
                                         [&] { host.failNextLoadList("ORA-00942: table or view does not exist"); }));
    EXPECT_EQ(manifestWindowsAlive(), 0);
  }
  EXPECT_EQ(user.closed().toStdString(), "F_Erro F_Rel_Expedicao F_Erro F_Rel_Expedicao");
  // The failure was used up: a window opened now lists without error.
  EXPECT_TRUE(host.window().callModule(QStringLiteral("Romaneio para Carregamento (não modal)"),
                                       [&] { host.openManifest(false); }));
  EXPECT_EQ(user.closed().toStdString(), "F_Erro F_Rel_Expedicao F_Erro F_Rel_Expedicao");
}

INSTANTIATE_TEST_SUITE_P(OnEachEngine, ErrorSimulations, ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                         [](const ::testing::TestParamInfo<db::Engine>& engine) {
                           return engine.param == db::Engine::SQLite ? "Embedded" : "Server";
                         });

}  // namespace
}  // namespace norda::host
