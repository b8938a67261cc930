#include "platform/db/statementfault.h"

#include <stdexcept>

#include "platform/db/dberror.h"
#include "platform/db/query.h"

namespace norda::db {

StatementFault* StatementFault::active_ = nullptr;

// Oracle's message for a connection lost while a statement runs.
const QString StatementFault::kMessage = QStringLiteral("ORA-03113: end-of-file on communication channel");

StatementFault::StatementFault(const void* connection, int failAt) : connection_(connection), failAt_(failAt) {
  if (active_) throw std::logic_error("a statement fault is already active");
  active_ = this;
}

StatementFault::~StatementFault() { active_ = nullptr; }

QStringList StatementFault::statements() const {
  QStringList texts;
  for (const RanStatement& statement : ran_) texts << statement.lines.join(QLatin1Char('\n'));
  return texts;
}

void StatementFault::record(const void* connection, const Query& query, bool readsRows) {
  if (connection != connection_) return;
  RanStatement& statement = ran_.emplace_back();
  statement.databaseName = query.databaseName();
  statement.lines = query.sql();
  for (const auto& param : query.params()) statement.values.emplace_back(param->name(), param->value());
  statement.readsRows = readsRows;
  statement.forwardOnly = query.uniDirectional();
  if (count() == failAt_) throw DatabaseError(kMessage, query.text());
}

}  // namespace norda::db
