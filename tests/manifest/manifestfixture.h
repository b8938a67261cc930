// The module bound to a connection over the shared demo database, as the host binds
// it: loaded, attached with DBSync, its dialogs scripted and the exceptions of its
// windows recorded. Each test runs in a transaction that is rolled back, so the key
// lists and tables it changes are back as they were for the next one.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/hostconnection.h"
#include "support/scripteddialogs.h"

namespace norda::test {

class ModuleOverDemo : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  sqlite3* handle() const { return connection->handle(); }
  host::HostSession& session() const { return connection->session(); }
  void exec(const QString& sql);  // a failure fails the test
  // The numbers of key list `key` of NORDA.CLAUSULA_IN, in the order they were written.
  std::vector<std::int64_t> keyList(int key) const;

  std::unique_ptr<host::HostConnection> connection;
  ScriptedDialogs dialogs;
  QStringList errors;  // what reached the module's exception handler
};

}  // namespace norda::test
