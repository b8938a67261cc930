// A prepared statement that the host's routines run on the connection that called
// them: bind by position (from 1), step, read columns (from 0). Errors throw
// std::runtime_error with SQLite's message.
#pragma once

#include <QString>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace norda::host {

class SqlStatement {
 public:
  SqlStatement(sqlite3* handle, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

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
  sqlite3* handle_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace norda::host
