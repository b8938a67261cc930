/*
 * Converts values both ways between the module's variants and libpq's text forms. toParam makes a
 * Param to send, readTextAs later rewrites an untyped text once the statement's expected type is
 * known, and resultColumns with appendRow read a result back onto a row-major deque of cells, one
 * per column. Date-times pass through timestampText and timestampValue to the whole second.
 */
#include "platform/db/pgvalues.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <cmath>

#include "platform/db/datetime.h"
#include "platform/db/dberror.h"
#include "platform/db/rowcells.h"

namespace norda::db::pg {
namespace {

// Gives the shortest text that reads back as the same double, so 0.1 is written as "0.1" rather
// than as seventeen digits.
QByteArray numberText(double value) { return QByteArray::number(value, 'g', QLocale::FloatingPointShortest); }

// timestamp(0): the day count to the nearest second.
QByteArray timestampText(DateTime value) {
  // For example, 0.75 days gives 64800 seconds and 18:00:00; the date and the time are both
  // decoded from the same rounded value, so they agree.
  const double seconds = std::round(value * 86400.0);
  const DateTime rounded = seconds / 86400.0;
  const CalendarDate date = decodeDate(rounded);
  const TimeOfDay time = decodeTime(rounded);
  return QStringLiteral("%1-%2-%3 %4:%5:%6")
      .arg(date.year, 4, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.day, 2, 10, QLatin1Char('0'))
      .arg(time.hour, 2, 10, QLatin1Char('0'))
      .arg(time.minute, 2, 10, QLatin1Char('0'))
      .arg(time.second, 2, 10, QLatin1Char('0'))
      .toLatin1();
}

// "2024-03-05", "2024-03-05 14:07:09", "2024-03-05 14:07:09.5+01": fractions of a
// second and the session's time zone of a timestamptz are left out.
DateTime timestampValue(const char* text, int length) {
  // Reads fixed positions: the date from the first 10 characters, and hour, minute and second from
  // offsets 11, 14 and 17. Anything past the 19th character is ignored, and a date that does not
  // parse gives day 0.
  const QLatin1StringView view(text, length);
  const QDate date = QDate::fromString(view.left(10), QStringLiteral("yyyy-MM-dd"));
  if (!date.isValid()) return 0.0;
  if (length < 19) return encodeDate(date.year(), date.month(), date.day());
  return encodeDateTime(date.year(), date.month(), date.day(), view.sliced(11, 2).toInt(),
                        view.sliced(14, 2).toInt(), view.sliced(17, 2).toInt());
}

bool isDateType(Oid type) { return type == kDate || type == kTimestamp || type == kTimestampTz; }

bool isNumberType(Oid type) {
  return type == kNumeric || type == kInt2 || type == kInt4 || type == kInt8 || type == kFloat4 || type == kFloat8;
}

void appendCell(std::deque<Variant>& cells, std::size_t columnCount, const char* text, int length, Oid type) {
  switch (type) {
    case kBool:
      // libpq sends a boolean in text form as "t" or "f".
      cells.push_back(Variant::fromBool(length > 0 && text[0] == 't'));
      break;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
      // Every integer, float and numeric type, oid included, is read as a double.
      cells.push_back(Variant::fromDouble(QByteArray(text, length).toDouble()));
      break;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
      cells.push_back(Variant::fromDateTime(timestampValue(text, length)));
      break;
    case kBytea:  // hex form: \x0a1b...
      // Expects the server's hex output: mid(2) drops the leading \x before the hex pairs are
      // decoded.
      cells.push_back(Variant::fromBytes(QByteArray::fromHex(QByteArray(text, length).mid(2))));
      break;
    default:
      appendText(cells, columnCount, QUtf8StringView(text, length));
      break;
  }
}

}  // namespace

// Starts as a NULL of no type, which is what an empty or null variant sends; every other kind
// clears null and picks its type below.
Param toParam(const Variant& value) {
  Param param;
  if (value.isEmptyOrNull()) return param;
  param.null = false;
  switch (value.kind()) {
    case VariantKind::Boolean:
      param.type = kNumeric;
      param.value = value.toBool() ? "1" : "0";
      break;
    case VariantKind::DateTime:
      param.type = kTimestamp;
      param.value = timestampText(value.toDateTime());
      break;
    case VariantKind::Bytes:
      param.type = kBytea;
      param.value = value.toBytes();
      param.binary = true;
      break;
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Currency:
      param.type = kNumeric;
      param.value = numberText(value.toDouble());
      break;
    default:
      if (value.isText()) {
        param.value = value.toText().toUtf8();
        // An empty text is made NULL here, since isEmptyOrNull did not catch it, and it keeps no
        // type.
        param.null = param.value.isEmpty();
      } else {
        param.type = kNumeric;
        param.value = QByteArray::number(static_cast<qlonglong>(value.toInt()));
      }
      break;
  }
  return param;
}

void readTextAs(Param& param, Oid expected, const QString& statement) {
  // Only a non-null parameter of no type is rewritten; typed parameters already carry the server's
  // form.
  if (param.type != kUnknown || param.null) return;
  if (isDateType(expected)) {
    DateTime value = 0;
    if (!parseDateTime(QString::fromUtf8(param.value), value))
      throw DatabaseError(QStringLiteral("ORA-01861: literal does not match format string"), statement);
    // The parsed date is resent in the ISO form that timestampText writes.
    param.value = timestampText(value);
  } else if (isNumberType(expected)) {
    // For example, " 1,5 " becomes "1.5". The normalized text is sent rather than the double, so
    // numeric keeps every digit, and a value that is not finite is refused.
    const QByteArray number = param.value.trimmed().replace(',', '.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw DatabaseError(QStringLiteral("ORA-01722: invalid number"), statement);
    param.value = number;
  }
}

std::vector<Column> resultColumns(const PGresult* result) {
  std::vector<Column> columns;
  for (int i = 0; i < PQnfields(result); ++i)
    columns.push_back({QString::fromUtf8(PQfname(result, i)), isDateType(PQftype(result, i))});
  return columns;
}

void appendRow(const PGresult* result, int row, std::deque<Variant>& cells) {
  const int count = PQnfields(result);
  for (int i = 0; i < count; ++i) {
    // A NULL still pushes one cell, so every row adds exactly count cells to the row-major deque.
    if (PQgetisnull(result, row, i))
      cells.push_back(Variant::null());
    else
      appendCell(cells, static_cast<std::size_t>(count), PQgetvalue(result, row, i), PQgetlength(result, row, i),
                 PQftype(result, i));
  }
}

}  // namespace norda::db::pg
