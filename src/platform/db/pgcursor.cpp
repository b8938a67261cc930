#include "platform/db/pgcursor.h"

#include "platform/db/dberror.h"

namespace norda::db::pg {

Cursor::Cursor(const std::shared_ptr<Session>& session, const std::string& sql, const std::vector<Param>& params,
               QString statement)
    : session_(session), name_(session->takeCursorName()), statement_(std::move(statement)) {
  try {
    session->run("DECLARE " + name_ + " NO SCROLL CURSOR WITH HOLD FOR " + sql, params, statement_);
    fetch(*session);
  } catch (...) {
    close();
    throw;
  }
  columns_ = resultColumns(batch_.get());
}

Cursor::~Cursor() { close(); }

void Cursor::fetch(Session& session) {
  batch_ = session.command("FETCH FORWARD " + std::to_string(kBatch) + " FROM " + name_, statement_);
  row_ = 0;
}

bool Cursor::next(std::deque<Variant>& cells) {
  if (name_.empty()) return false;
  if (row_ == PQntuples(batch_.get())) {
    const std::shared_ptr<Session> session = session_.lock();
    if (!session) throw DatabaseError(QStringLiteral("A conexão de uma leitura sequencial foi fechada"), statement_);
    if (row_ == kBatch) fetch(*session);
    if (row_ == PQntuples(batch_.get())) {
      close();
      return false;
    }
  }
  appendRow(batch_.get(), row_, cells);
  ++row_;
  return true;
}

// Closing is cleanup: a lost or closed connection has no cursor left to close.
void Cursor::close() {
  if (name_.empty()) return;
  batch_.reset();
  if (const std::shared_ptr<Session> session = session_.lock()) {
    if (!session->lost()) {
      try {
        session->command("CLOSE " + name_, statement_);
      } catch (const DatabaseError&) {
        // a cursor that a rolled-back transaction took with it
      }
    }
    session->giveBackCursorName(name_);
  }
  name_.clear();
}

}  // namespace norda::db::pg
