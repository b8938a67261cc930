// Inserts the generator's rows into one table through one prepared statement.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace norda::host {

// One value of a row: NULL, a number, a text ("" is NULL, as in Oracle) or bytes.
struct Cell {
  Cell() = default;
  Cell(std::nullptr_t) {}
  Cell(int v) : value(static_cast<std::int64_t>(v)) {}
  Cell(std::int64_t v) : value(v) {}
  Cell(double v) : value(v) {}
  Cell(const char* v) : value(QString::fromUtf8(v)) {}
  Cell(const QString& v) : value(v) {}
  Cell(const QByteArray& v) : value(v) {}
  std::variant<std::monostate, std::int64_t, double, QString, QByteArray> value;
};

class TableWriter {
 public:
  // table as "SCHEMA.TABLE"; columns in the order of the values given to insert().
  TableWriter(sqlite3* handle, const char* table, std::initializer_list<const char*> columns);
  ~TableWriter();
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  void insert(std::initializer_list<Cell> row);  // throws DatabaseError

 private:
  sqlite3* handle_;
  sqlite3_stmt* stmt_ = nullptr;
  QString table_;
};

// The number the statement gives (such as "SELECT MAX(key) FROM table"; 0 for NULL):
// parts written after the others number their rows from it.
std::int64_t maxOf(sqlite3* handle, const char* sql);

}  // namespace norda::host
