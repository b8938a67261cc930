#include "errorwindow/errorfixture.h"

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "host/createdatabase.h"
#include "module/exports/lifecycle.h"
#include "platform/db/datetime.h"
#include "platform/db/dberror.h"
#include "platform/ui/moduleapplication.h"

namespace norda::test {
namespace {

const QString& demoDirectory() {
  static QTemporaryDir directory;
  static const QString path = [] {
    host::CreateOptions options;
    options.directory = directory.path() + QStringLiteral("/demo");
    options.demo.size = 2;
    options.demo.today = db::encodeDate(2024, 3, 15);
    host::createHostDatabase(options);
    return options.directory;
  }();
  return path;
}

void routineDouble(sqlite3_context* context, int, sqlite3_value**) {
  auto* routine = static_cast<RoutineDouble*>(sqlite3_user_data(context));
  ++routine->calls;
  if (routine->fails)
    sqlite3_result_error(context, routine->result.constData(), -1);
  else
    sqlite3_result_text(context, routine->result.constData(), -1, SQLITE_TRANSIENT);
}

}  // namespace

void ErrorWindowTest::SetUp() {
  host_ = std::make_unique<host::HostConnection>(demoDirectory(), host::HostSettings{});
  exec(QStringLiteral("BEGIN"));
  module::loadLibrary();
  module::moduleApplication()->setDialogs(&dialogs);
  module::bindToHost(db::Engine::SQLite, handle());
}

void ErrorWindowTest::TearDown() {
  module::releaseModule();
  exec(QStringLiteral("ROLLBACK"));
  host_.reset();
}

int ErrorWindowTest::count(const QString& sql) {
  sqlite3_stmt* stmt = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    n = sqlite3_column_int(stmt, 0);
  else
    ADD_FAILURE() << sqlite3_errmsg(handle()) << " in " << sql.toStdString();
  sqlite3_finalize(stmt);
  return n;
}

void ErrorWindowTest::exec(const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
    ADD_FAILURE() << (error ? error : "error") << " in " << sql.toStdString();
  sqlite3_free(error);
}

void ErrorWindowTest::raise(const QString& message) {
  module::moduleApplication()->guard([&] { throw db::DatabaseError(message); });
}

const RoutineDouble& ErrorWindowTest::replaceRoutine(const char* name, int argCount, const QString& result,
                                                     bool fails) {
  doubles_.push_back(std::make_unique<RoutineDouble>(RoutineDouble{result.toUtf8(), fails}));
  EXPECT_EQ(sqlite3_create_function(handle(), name, argCount, SQLITE_UTF8, doubles_.back().get(), routineDouble,
                                    nullptr, nullptr),
            SQLITE_OK);
  return *doubles_.back();
}

QString ErrorWindowTest::outputFolder() {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/errorwindow");
  QDir().mkpath(folder);
  return folder;
}

}  // namespace norda::test
