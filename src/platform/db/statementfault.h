// A test hook that makes one statement on a connection fail with a database error, to
// prove what a run does when the database fails at any of its statements. While one
// lives, it counts the statements run on its connection (each query open and each
// execution is one statement), from the moment it was made; the statement it was told
// to fail throws, from inside the query component, the DatabaseError the engine's own
// refusal would give. The product never makes one: unused, it costs one pointer check
// per statement.
#pragma once

#include <QString>
#include <QStringList>

namespace norda::db {

class StatementFault {
 public:
  // connection: the engine's handle (Connection::nativeHandle(), an sqlite3*).
  // failAt: the statement to fail, counted from 1; 0 only counts. One at a time.
  StatementFault(const void* connection, int failAt);
  ~StatementFault();
  StatementFault(const StatementFault&) = delete;
  StatementFault& operator=(const StatementFault&) = delete;

  int count() const { return statements_.size(); }
  const QStringList& statements() const { return statements_; }  // their texts, in order

  // The message of the failing statement's error.
  static const QString kMessage;

  // Called by the query component before each statement runs.
  static void beforeStatement(const void* connection, const QStringList& lines) {
    if (active_) active_->count(connection, lines);
  }

 private:
  void count(const void* connection, const QStringList& lines);

  static StatementFault* active_;
  const void* connection_;
  int failAt_;
  QStringList statements_;
};

}  // namespace norda::db
