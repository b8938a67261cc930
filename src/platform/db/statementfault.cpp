#include "platform/db/statementfault.h"

#include <stdexcept>

#include "platform/db/dberror.h"

namespace norda::db {

StatementFault* StatementFault::active_ = nullptr;

// Oracle's message for a connection lost while a statement runs.
const QString StatementFault::kMessage = QStringLiteral("ORA-03113: end-of-file on communication channel");

StatementFault::StatementFault(const void* connection, int failAt) : connection_(connection), failAt_(failAt) {
  if (active_) throw std::logic_error("a statement fault is already active");
  active_ = this;
}

StatementFault::~StatementFault() { active_ = nullptr; }

void StatementFault::count(const void* connection, const QStringList& lines) {
  if (connection != connection_) return;
  statements_ << lines.join(QLatin1Char('\n'));
  if (statements_.size() == failAt_) throw DatabaseError(kMessage, statements_.constLast());
}

}  // namespace norda::db
