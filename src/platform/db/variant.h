// A variant value with the kinds of the original platform's variants, so that code
// can tell a 16-bit integer from a 64-bit one or an 8-bit string from a UTF-16 one
// (the key-list routine chooses its column by kind). Texts are held as QString
// whatever their kind; a date-time is a day count (see datetime.h).
#pragma once

#include "platform/db/datetime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace norda::db {

enum class VariantKind {
  Empty,
  Null,
  Boolean,
  Int8,
  Int16,
  Int32,
  Int64,
  UInt8,
  UInt16,
  UInt32,
  UInt64,
  Single,
  Double,
  Currency,  // fixed point, four decimals
  DateTime,
  AnsiString,     // 8-bit string
  UnicodeString,  // UTF-16 string
  OleString,
  Bytes,  // a byte array, as a blob column reads
  Array,
};

class Variant {
 public:
  Variant() = default;  // Empty
  static Variant null();
  static Variant fromBool(bool value);
  static Variant fromInt(std::int64_t value, VariantKind kind = VariantKind::Int32);
  static Variant fromUInt(std::uint64_t value, VariantKind kind = VariantKind::UInt32);
  static Variant fromDouble(double value, VariantKind kind = VariantKind::Double);
  static Variant fromCurrency(double value);  // rounded to four decimals
  static Variant fromDateTime(DateTime value);
  static Variant fromString(const QString& value, VariantKind kind = VariantKind::UnicodeString);
  static Variant fromBytes(const QByteArray& value);
  static Variant fromArray(std::vector<Variant> items);

  VariantKind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == VariantKind::Empty; }
  bool isNull() const { return kind_ == VariantKind::Null; }
  bool isEmptyOrNull() const { return isEmpty() || isNull(); }
  bool isNumber() const;
  bool isText() const;

  // Conversions follow the original platform: Empty reads as 0 or "", Null raises
  // std::runtime_error except in toText(), text converts with the module's formats.
  bool toBool() const;
  std::int64_t toInt() const;
  double toDouble() const;
  DateTime toDateTime() const;
  QByteArray toBytes() const;
  const std::vector<Variant>& items() const;

  // Standard text form: numbers with the module's decimal separator, dates in its
  // short date format (with the time when there is one), Booleans "True"/"False",
  // Empty and Null as "".
  QString toText() const;

  bool operator==(const Variant& other) const;

 private:
  using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, QString, QByteArray,
                               std::vector<Variant>>;
  Variant(VariantKind kind, Storage value) : kind_(kind), value_(std::move(value)) {}

  VariantKind kind_ = VariantKind::Empty;
  Storage value_;
};

const char* variantKindName(VariantKind kind);

}  // namespace norda::db
