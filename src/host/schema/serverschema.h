// The host database's declarations (schemaddl.h) as statements for a PostgreSQL
// server, where each Oracle schema is a schema of the server. The tables, views and
// indexes are the same declarations the embedded database is created from, read into
// the server's forms: DATE columns become timestamp(0) (a day and a time to the
// second, as Oracle's DATE), BLOB becomes bytea, and an index, which PostgreSQL keeps
// in its table's schema, is named without the schema and created on the qualified
// table. SQLite's triggers are left out: they give SQLite the conversions the server
// makes by itself.
#pragma once

#include <string>
#include <vector>

#include "host/schema/schemaddl.h"

namespace norda::host {

// CREATE SCHEMA, then the schema's declarations in order. Unqualified names inside a
// view find the tables of its own schema, as they do on SQLite, through the
// search_path set before them.
std::vector<std::string> serverSchemaStatements(const SchemaDdl& ddl);

}  // namespace norda::host
