// The host database's tables and views as SQL text, one text per Oracle schema. Every
// name is qualified with its schema, so each text runs on a connection that has the
// schema files attached. Dates are DATE columns holding day counts from 1899-12-30,
// numbers NUMERIC, texts TEXT, pictures BLOB.
#pragma once

#include <vector>

struct sqlite3;

namespace norda::host {

struct SchemaDdl {
  const char* schema;  // attached name, e.g. "NORDA_VEN"
  const char* sql;     // CREATE statements separated by ';'
};

// In creation order.
const std::vector<SchemaDdl>& schemaDdl();

// Runs every schema text on a connection with the schema files attached. Throws
// DatabaseError.
void createSchemas(sqlite3* handle);

extern const char* const kNordaDdl;
extern const char* const kNordaVenDdl;
extern const char* const kNordaFinDdl;
extern const char* const kNordaMatDdl;
extern const char* const kNordaFisDdl;
extern const char* const kNordaPcpDdl;
extern const char* const kNordaRhDdl;
extern const char* const kNordaPecDdl;

}  // namespace norda::host
