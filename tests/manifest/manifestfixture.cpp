#include "manifest/manifestfixture.h"

#include "host/hostfixture.h"
#include "module/frame/lifecycle.h"
#include "platform/ui/moduleapplication.h"

namespace norda::test {

void ModuleOverDemo::SetUp() {
  connection = std::make_unique<host::HostConnection>(host::test::demoDirectory(), host::test::testSettings());
  exec(QStringLiteral("BEGIN"));
  module::loadLibrary();
  module::bindToHost(handle());
  ui::ModuleApplication& application = *module::moduleApplication();
  application.setDialogs(&dialogs);
  application.setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
}

void ModuleOverDemo::TearDown() {
  module::releaseModule();
  exec(QStringLiteral("ROLLBACK"));
  connection.reset();
}

void ModuleOverDemo::exec(const QString& sql) {
  const QString error = host::test::run(handle(), sql);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString() << " in " << sql.toStdString();
}

}  // namespace norda::test
