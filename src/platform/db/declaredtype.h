// Declared column types of a SQLite connection: which columns hold dates.
#pragma once

#include <optional>

struct sqlite3;

namespace norda::db {

namespace oracle {
struct TableColumn;
}

// A declared type such as DATE or TIMESTAMP; false for none.
bool isDateType(const char* declared);

// Whether the column of the table or view is declared as a date; nullopt when the
// table or the column does not exist, or the view computes the column.
std::optional<bool> declaredDate(sqlite3* db, const oracle::TableColumn& column);

}  // namespace norda::db
