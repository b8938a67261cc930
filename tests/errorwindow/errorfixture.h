// Shared fixture of the error window tests: the module loaded and bound to a demo
// host database (built once per test program, size 2), each test inside a transaction
// that is rolled back, scripted dialogs on the module's application object, and
// helpers to raise an error in an event handler and to replace a host routine.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "host/hostconnection.h"
#include "support/scripteddialogs.h"

struct sqlite3_context;
struct sqlite3_value;

namespace norda::test {

// A host routine's test double: it returns `result` (a text) or, when `fails`, raises
// it as its error, and counts its calls.
struct RoutineDouble {
  QByteArray result;
  bool fails = false;
  int calls = 0;
};

class ErrorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  sqlite3* handle() const { return host_->handle(); }
  host::HostSession& session() const { return host_->session(); }
  int count(const QString& sql);  // first column of the first row
  void exec(const QString& sql);

  // Throws a database error with `message` from an event handler run through the guard.
  void raise(const QString& message);

  const RoutineDouble& replaceRoutine(const char* name, int argCount, const QString& result, bool fails);

  // A folder of the test output for pictures and PDF files.
  static QString outputFolder();

  ScriptedDialogs dialogs;

 private:
  std::unique_ptr<host::HostConnection> host_;
  std::vector<std::unique_ptr<RoutineDouble>> doubles_;
};

}  // namespace norda::test
