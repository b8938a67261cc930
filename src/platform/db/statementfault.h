// A test hook that makes one statement on a connection fail with a database error, to
// prove what a run does when the database fails at any of its statements. While one
// lives, it records the statements run on its connection (each query open and each
// execution is one statement) with their bound values, from the moment it was made;
// the statement it was told to fail throws, from inside the query component, the
// DatabaseError the engine's own refusal would give. The benchmarks replay the record
// to time a run's statements alone. The product never makes one: unused, it costs one
// pointer check per statement.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/db/variant.h"

namespace norda::db {

class Query;

// One statement as a query ran it.
struct RanStatement {
  QString databaseName;
  QStringList lines;
  std::vector<std::pair<QString, Variant>> values;  // each parameter's name and bound value
  bool readsRows = false;                            // opened, not executed
  bool forwardOnly = false;
};

class StatementFault {
 public:
  // connection: the engine's handle (Connection::nativeHandle(), an sqlite3*).
  // failAt: the statement to fail, counted from 1; 0 only counts. One at a time.
  StatementFault(const void* connection, int failAt);
  ~StatementFault();
  StatementFault(const StatementFault&) = delete;
  StatementFault& operator=(const StatementFault&) = delete;

  int count() const { return static_cast<int>(ran_.size()); }
  const std::vector<RanStatement>& ran() const { return ran_; }  // in order
  QStringList statements() const;                                // their texts, in order

  // The message of the failing statement's error.
  static const QString kMessage;

  // Called by the query component before each statement runs.
  static void beforeStatement(const void* connection, const Query& query, bool readsRows) {
    if (active_) active_->record(connection, query, readsRows);
  }

 private:
  void record(const void* connection, const Query& query, bool readsRows);

  static StatementFault* active_;
  const void* connection_;
  int failAt_;
  std::vector<RanStatement> ran_;
};

}  // namespace norda::db
