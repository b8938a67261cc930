// Argument conversion and result delivery shared by all runtime functions; the one
// place where C++ exceptions turn into SQLite errors.
#include "platform/db/oracle/runtime/sqlfunction.h"

#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <new>

namespace norda::db::oracle::runtime {
namespace {

constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53: doubles are exact integers up to here

void setResult(sqlite3_context* context, const Value& value) {
  if (const auto* i = std::get_if<long long>(&value)) return sqlite3_result_int64(context, *i);
  if (const auto* d = std::get_if<double>(&value)) return sqlite3_result_double(context, *d);
  const auto* text = std::get_if<std::string>(&value);
  if (text == nullptr || text->empty()) return sqlite3_result_null(context);
  sqlite3_result_text64(context, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Value numberValue(double value) {
  if (std::trunc(value) == value && std::fabs(value) <= kExactIntegerLimit) return static_cast<long long>(value);
  return value;
}

Value numberValue(const Decimal& value) {
  if (const auto whole = value.toInteger()) return *whole;
  return value.toDouble();
}

Value textValue(const std::u32string& characters) { return QString::fromStdU32String(characters).toStdString(); }

bool Args::isNull(int i) const {
  const int type = sqlite3_value_type(at(i));
  return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(at(i)) == 0);
}

bool Args::anyNull() const {
  for (int i = 0; i < count_; ++i)
    if (isNull(i)) return true;
  return false;
}

bool Args::isText(int i) const {
  const int type = sqlite3_value_type(at(i));
  return type == SQLITE_TEXT || type == SQLITE_BLOB;
}

bool Args::isInteger(int i) const { return sqlite3_value_type(at(i)) == SQLITE_INTEGER; }

long long Args::integerValue(int i) const { return sqlite3_value_int64(at(i)); }

std::string Args::text(int i) const {
  switch (sqlite3_value_type(at(i))) {
    case SQLITE_INTEGER:
      return std::to_string(integerValue(i));
    case SQLITE_FLOAT:
      return decimal(i).toText();
    case SQLITE_NULL:
      return {};
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(at(i)));
      return bytes == nullptr ? std::string() : std::string(bytes, static_cast<size_t>(sqlite3_value_bytes(at(i))));
    }
  }
}

std::u32string Args::characters(int i) const {
  const std::string bytes = text(i);
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdU32String();
}

Decimal Args::decimal(int i) const {
  if (isInteger(i)) return Decimal::fromInteger(integerValue(i));
  if (!isText(i)) {
    const double value = sqlite3_value_double(at(i));
    if (!std::isfinite(value)) throw OracleError("ORA-01426: numeric overflow");
    return Decimal::fromDouble(value);
  }
  if (const auto parsed = Decimal::parse(text(i))) return *parsed;
  throw OracleError("ORA-01722: invalid number");
}

double Args::number(int i) const {
  if (isText(i)) return decimal(i).toDouble();
  return sqlite3_value_double(at(i));
}

long long Args::integer(int i) const {
  if (isInteger(i)) return integerValue(i);
  constexpr double kLimit = 9e18;  // inside the 64-bit range, far beyond any position or count
  const double value = std::trunc(number(i));
  return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

void callFunction(sqlite3_context* context, int count, sqlite3_value** values) {
  const FunctionBody body = static_cast<const FunctionEntry*>(sqlite3_user_data(context))->body;
  try {
    setResult(context, body(Args(count, values)));
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  } catch (const std::exception& e) {
    sqlite3_result_error(context, e.what(), -1);
  }
}

}  // namespace norda::db::oracle::runtime
