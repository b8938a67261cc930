// A prepared statement that the host's routines run on the connection that called
// them: bind by position (from 1), step, read columns (from 0). Errors throw
// std::runtime_error with SQLite's message. The statement comes from the cache of the
// database component over the connection, when there is one, so that a routine called
// for every row of a query prepares its statements once.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/db/statementcache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace norda::host {

class SqlStatement {
 public:
  SqlStatement(sqlite3* handle, const char* sql);

  SqlStatement& bind(int index, double value);
  SqlStatement& bind(int index, std::int64_t value);
  SqlStatement& bind(int index, const QString& value);  // empty binds NULL
  SqlStatement& bindNull(int index);

  bool next();   // steps; true while there is a row
  void run();    // steps to the end
  void reset();  // ready to run again with new bindings

  bool isNull(int column) const;
  double asDouble(int column) const;
  std::int64_t asInteger(int column) const;
  QString asText(int column) const;

 private:
  sqlite3_stmt* statement() const { return lease_.statement(); }

  sqlite3* handle_;
  db::StatementCache::Lease lease_;
};

}  // namespace norda::host
