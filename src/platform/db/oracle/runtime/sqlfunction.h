// The shape every runtime function has: it reads its SQL arguments through Args and
// returns a Value (NULL, integer, real or UTF-8 text). Arguments follow Oracle's
// implicit conversions: '' is NULL, numbers read as text take TO_CHAR's form, text read
// as a number must be one ("ORA-01722: invalid number"). Failures throw OracleError.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/db/oracle/runtime/decimal.h"

struct sqlite3_context;
struct sqlite3_value;

namespace norda::db::oracle::runtime {

// An error with Oracle's code and text, e.g. "ORA-01476: divisor is equal to zero".
class OracleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Value = std::variant<std::monostate, long long, double, std::string>;  // empty text is NULL

// A number as NUMERIC affinity would store it: whole values that fit are integers.
Value numberValue(double value);
Value numberValue(const Decimal& value);
Value textValue(const std::u32string& characters);

class Args {
 public:
  Args(int count, sqlite3_value** values) : count_(count), values_(values) {}

  int size() const { return count_; }
  bool isNull(int i) const;  // NULL or ''
  bool anyNull() const;
  bool isText(int i) const;     // stored as text (or blob)
  bool isInteger(int i) const;  // stored as an integer

  std::string text(int i) const;
  std::u32string characters(int i) const;  // the text as code points
  Decimal decimal(int i) const;
  double number(int i) const;
  long long integer(int i) const;  // the number truncated toward zero, saturated at 64 bits
  long long rawInteger(int i) const { return integerValue(i); }

 private:
  long long integerValue(int i) const;
  sqlite3_value* at(int i) const { return values_[i]; }

  int count_;
  sqlite3_value** values_;
};

using FunctionBody = Value (*)(const Args&);

struct FunctionEntry {
  const char* name;
  int argumentCount;  // -1: any number
  bool deterministic;
  FunctionBody body;
};

// SQLite's callback for every runtime function; its user data is the FunctionEntry.
void callFunction(sqlite3_context* context, int count, sqlite3_value** values);

}  // namespace norda::db::oracle::runtime
