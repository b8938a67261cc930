// Numbers documents as the system would have numbered them when they were made: the
// demo writes them in the order convenient for building them, then gives them new
// keys 1, 2, ... in order of time.
#pragma once

#include <vector>

struct sqlite3;

namespace norda::host {

struct Renumbering {
  const char* table;                    // "SCHEMA.TABLE"
  const char* key;                      // its key column
  const char* order;                    // ORDER BY of the new numbers
  std::vector<const char*> references;  // "SCHEMA.TABLE.COLUMN" holding the key elsewhere
};

void renumber(sqlite3* handle, const Renumbering& renumbering);

}  // namespace norda::host
