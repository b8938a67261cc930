// Values between the module's variants and PostgreSQL's text forms. Numbers go to the
// server as numeric, date-times as timestamp to the second (the day count converted
// to a calendar date and time), bytes as bytea, texts with no type of their own, so
// that the server reads them as the type the statement expects, as Oracle converts
// implicitly. An empty text is NULL, as in Oracle.
#pragma once

#include <libpq-fe.h>

#include <QByteArray>
#include <QString>
#include <deque>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/variant.h"

namespace norda::db::pg {

// Type numbers of the server's built-in types.
enum TypeOid : Oid {
  kUnknown = 0,
  kBool = 16,
  kBytea = 17,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kText = 25,
  kOid = 26,
  kFloat4 = 700,
  kFloat8 = 701,
  kDate = 1082,
  kTimestamp = 1114,
  kTimestampTz = 1184,
  kNumeric = 1700,
};

struct Param {
  Oid type = kUnknown;
  QByteArray value;  // text form, or the bytes of a bytea (sent in binary)
  bool null = true;
  bool binary = false;
};

Param toParam(const Variant& value);

// A text (a parameter of no type) where the statement expects a date or a number, read
// as Oracle reads it under the module's formats, which is how the module writes
// them: a date as dd/mm/yyyy with an optional hh:nn[:ss], a number with a decimal
// comma or point. Throws DatabaseError ORA-01861 or ORA-01722, naming the statement,
// for a text that is no such date or number. A text where the statement expects another
// type goes as it is.
void readTextAs(Param& param, Oid expected, const QString& statement);

// The columns of a result (in text form), and the cells of one of its rows, each read
// as its column's type gives it: numbers as doubles, dates and timestamps as
// date-times, bytea as bytes, anything else as text.
std::vector<Column> resultColumns(const PGresult* result);
void appendRow(const PGresult* result, int row, std::deque<Variant>& cells);

}  // namespace norda::db::pg
