#include "platform/db/variant.h"

#include "platform/db/formatsettings.h"

#include <cmath>
#include <stdexcept>

namespace norda::db {
namespace {

[[noreturn]] void cannotConvert(VariantKind from, const char* to) {
  throw std::runtime_error(std::string("Could not convert variant of type (") + variantKindName(from) +
                           ") into type (" + to + ")");
}

}  // namespace

Variant Variant::null() { return Variant(VariantKind::Null, std::monostate{}); }
Variant Variant::fromBool(bool value) { return Variant(VariantKind::Boolean, value); }

Variant Variant::fromInt(std::int64_t value, VariantKind kind) { return Variant(kind, value); }
Variant Variant::fromUInt(std::uint64_t value, VariantKind kind) { return Variant(kind, value); }
Variant Variant::fromDouble(double value, VariantKind kind) { return Variant(kind, value); }

Variant Variant::fromCurrency(double value) {
  return Variant(VariantKind::Currency, std::round(value * 10000.0) / 10000.0);
}

Variant Variant::fromDateTime(DateTime value) { return Variant(VariantKind::DateTime, value); }
Variant Variant::fromString(const QString& value, VariantKind kind) { return Variant(kind, value); }
Variant Variant::fromBytes(const QByteArray& value) { return Variant(VariantKind::Bytes, value); }
Variant Variant::fromArray(std::vector<Variant> items) { return Variant(VariantKind::Array, std::move(items)); }

bool Variant::isNumber() const {
  return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_) ||
         (std::holds_alternative<double>(value_) && kind_ != VariantKind::DateTime);
}

bool Variant::isText() const { return std::holds_alternative<QString>(value_); }

bool Variant::toBool() const {
  if (kind_ == VariantKind::Boolean) return std::get<bool>(value_);
  if (isText()) {
    const QString& text = std::get<QString>(value_);
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  }
  return toDouble() != 0.0;
}

std::int64_t Variant::toInt() const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
  if (const auto* u = std::get_if<std::uint64_t>(&value_)) return static_cast<std::int64_t>(*u);
  const double d = toDouble();
  if (!std::isfinite(d) || std::fabs(d) > 9.2e18) cannotConvert(kind_, "Int64");
  return std::llround(d);
}

double Variant::toDouble() const {
  switch (kind_) {
    case VariantKind::Empty:
      return 0.0;
    case VariantKind::Null:
      cannotConvert(kind_, "Double");
    default:
      break;
  }
  if (const auto* b = std::get_if<bool>(&value_)) return *b ? -1.0 : 0.0;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*u);
  if (const auto* d = std::get_if<double>(&value_)) return *d;
  if (const auto* s = std::get_if<QString>(&value_)) {
    double value = 0;
    if (parseFloat(*s, value)) return value;
    DateTime date = 0;
    if (parseDateTime(*s, date)) return date;
    throw std::runtime_error("'" + s->toStdString() + "' is not a valid floating point value");
  }
  cannotConvert(kind_, "Double");
}

DateTime Variant::toDateTime() const {
  if (const auto* s = std::get_if<QString>(&value_)) {
    DateTime date = 0;
    if (parseDateTime(*s, date)) return date;
    throw std::runtime_error("'" + s->toStdString() + "' is not a valid date");
  }
  return toDouble();
}

QByteArray Variant::toBytes() const {
  if (const auto* b = std::get_if<QByteArray>(&value_)) return *b;
  if (isEmptyOrNull()) return {};
  return toText().toUtf8();
}

const std::vector<Variant>& Variant::items() const {
  if (const auto* a = std::get_if<std::vector<Variant>>(&value_)) return *a;
  cannotConvert(kind_, "Array");
}

QString Variant::toText() const {
  if (isEmptyOrNull()) return {};
  if (const auto* b = std::get_if<bool>(&value_)) return *b ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return QString::number(*i);
  if (const auto* u = std::get_if<std::uint64_t>(&value_)) return QString::number(*u);
  if (const auto* s = std::get_if<QString>(&value_)) return *s;
  if (const auto* bytes = std::get_if<QByteArray>(&value_)) return QString::fromUtf8(*bytes);
  if (const auto* d = std::get_if<double>(&value_)) {
    if (kind_ != VariantKind::DateTime) return formatFloat(*d);
    const FormatSettings& f = formatSettings();
    if (decodeTime(*d).hour == 0 && decodeTime(*d).minute == 0 && decodeTime(*d).second == 0)
      return formatDateTime(f.shortDateFormat, *d);
    return formatDateTime(f.shortDateFormat + QLatin1Char(' ') + f.longTimeFormat, *d);
  }
  cannotConvert(kind_, "String");
}

bool Variant::operator==(const Variant& other) const { return kind_ == other.kind_ && value_ == other.value_; }

const char* variantKindName(VariantKind kind) {
  switch (kind) {
    case VariantKind::Empty: return "Empty";
    case VariantKind::Null: return "Null";
    case VariantKind::Boolean: return "Boolean";
    case VariantKind::Int8: return "ShortInt";
    case VariantKind::Int16: return "SmallInt";
    case VariantKind::Int32: return "Integer";
    case VariantKind::Int64: return "Int64";
    case VariantKind::UInt8: return "Byte";
    case VariantKind::UInt16: return "Word";
    case VariantKind::UInt32: return "LongWord";
    case VariantKind::UInt64: return "UInt64";
    case VariantKind::Single: return "Single";
    case VariantKind::Double: return "Double";
    case VariantKind::Currency: return "Currency";
    case VariantKind::DateTime: return "Date";
    case VariantKind::AnsiString: return "String";
    case VariantKind::UnicodeString: return "UnicodeString";
    case VariantKind::OleString: return "OleStr";
    case VariantKind::Bytes: return "Bytes";
    case VariantKind::Array: return "Array";
  }
  return "Unknown";
}

}  // namespace norda::db
