// A forward-only read on the server: the statement runs behind a cursor and its rows
// come in batches of kBatch, so that the client holds one batch whatever the size of
// the result. The cursor is held over commits (WITH HOLD), so that the statements a
// caller runs between rows, on the same connection and in or out of a transaction,
// neither end nor disturb it. It is closed when its rows end or the read is dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/pgsession.h"

namespace norda::db::pg {

class Cursor final : public RowStream {
 public:
  // Declares the cursor and reads the first batch; throws DatabaseError.
  Cursor(const std::shared_ptr<Session>& session, const std::string& sql, const std::vector<Param>& params,
         QString statement);
  ~Cursor() override;

  bool next(std::deque<Variant>& cells) override;

  static constexpr int kBatch = 200;

 private:
  void fetch(Session& session);
  void close();

  std::weak_ptr<Session> session_;
  std::string name_;
  QString statement_;
  Result batch_;
  int row_ = 0;
};

}  // namespace norda::db::pg
