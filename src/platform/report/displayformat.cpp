// Number masks and field formats. A number is first written with 15 significant
// digits and then rounded half away from zero in decimal, as the original platform
// does, so 2.675 with "0.00" prints 2.68 although its binary value lies below.
#include "platform/report/displayformat.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/db/datetime.h"
#include "platform/db/formatsettings.h"

namespace norda::report {

namespace {

struct NumberMask {
  QString prefix;         // literal text before the first placeholder
  QString suffix;         // literal text after the last one
  int integerZeros = 0;   // digits always printed before the point
  int fractionZeros = 0;  // decimals always printed
  int fractionMax = 0;    // decimals printed when significant
  bool thousands = false;
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

QString literal(QStringView text) {
  QString out;
  for (QChar c : text)
    if (c != u'"' && c != u'\'') out += c;
  return out;
}

NumberMask parseMask(const QString& section) {
  NumberMask mask;
  qsizetype first = -1, last = -1;
  for (qsizetype i = 0; i < section.size(); ++i) {
    if (!isPlaceholder(section[i])) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) {
    mask.prefix = literal(section);
    return mask;
  }
  mask.prefix = literal(QStringView(section).left(first));
  mask.suffix = literal(QStringView(section).mid(last + 1));
  bool afterPoint = false;
  int fractionDigits = 0;
  bool zeroSeen = false;  // digits from the leftmost '0' to the point are always printed: "0#" prints 5 as "05"
  for (qsizetype i = first; i <= last; ++i) {
    const QChar c = section[i];
    if (c == u'.') {
      afterPoint = true;
    } else if (c == u',' && !afterPoint) {
      mask.thousands = true;
    } else if (afterPoint && (c == u'0' || c == u'#')) {
      ++fractionDigits;
      if (c == u'0') mask.fractionZeros = fractionDigits;
    } else if (c == u'0' || (c == u'#' && zeroSeen)) {
      zeroSeen = true;
      ++mask.integerZeros;
    }
  }
  mask.fractionMax = fractionDigits;
  return mask;
}

// The value's significant digits rounded to 15, and the power of ten of the first:
// 1234.5 gives "12345" and 3. When the shortest digits that read back as the value
// are at most 15, as a business value's are, they are that rounding; other values
// take the slower exact conversion.
struct Scientific {
  QString digits;
  int exponent = 0;
};

Scientific significantDigits(double value) {
  char buffer[32];
  const std::string_view shortest(  // "1.2345e+03"
      buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr);
  const auto e = shortest.find('e');
  if ((std::isnormal(value) || value == 0) && e <= 16) {
    const std::string_view mantissa = shortest.substr(0, e);
    const std::string_view power = shortest.substr(e + 1 + (shortest[e + 1] == '+'));
    Scientific result{QString::fromLatin1(mantissa.substr(0, 1)) +
                      QString::fromLatin1(mantissa.substr(std::min<std::size_t>(2, mantissa.size())))};
    std::from_chars(power.data(), power.data() + power.size(), result.exponent);
    return result;
  }
  const QString scientific = QString::number(value, 'e', 14);  // "1.23450000000000e+03"
  return {scientific.left(1) + scientific.mid(2, 14), scientific.mid(scientific.indexOf(u'e') + 1).toInt()};
}

// The digits of a non-negative value rounded to `decimals` places: integer digits
// (possibly empty for values below one) and exactly `decimals` fraction digits.
struct Digits {
  QString integer;
  QString fraction;
};

Digits roundedDigits(double value, int decimals) {
  auto [digits, exponent] = significantDigits(value);
  int pointPos = exponent + 1;  // digits before the point
  const int keep = pointPos + decimals;
  if (keep < 0) return {QString(), QString(decimals, u'0')};
  if (keep < digits.size()) {
    const bool roundUp = digits[keep] >= u'5';
    digits.truncate(keep);
    for (qsizetype i = digits.size() - 1; roundUp && i >= -1; --i) {
      if (i < 0) {
        digits.prepend(u'1');
        ++pointPos;
        break;
      }
      if (digits[i] != u'9') {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
      digits[i] = u'0';
    }
  }
  if (pointPos < 0) {
    digits.prepend(QString(-pointPos, u'0'));
    pointPos = 0;
  }
  digits = digits.leftJustified(pointPos + decimals, u'0');
  QString integer = digits.left(pointPos);
  while (integer.startsWith(u'0')) integer.remove(0, 1);
  return {integer, digits.mid(pointPos, decimals)};
}

QString groupThousands(const QString& integer, QChar separator) {
  QString out;
  for (qsizetype i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += separator;
    out += integer[i];
  }
  return out;
}

// The number without sign; empty digits mean the value rounds to zero.
QString applyMask(const NumberMask& mask, double magnitude, bool& isZero) {
  Digits d = roundedDigits(magnitude, mask.fractionMax);
  isZero = d.integer.isEmpty() && std::all_of(d.fraction.begin(), d.fraction.end(), [](QChar c) { return c == u'0'; });
  while (d.fraction.size() > mask.fractionZeros && d.fraction.endsWith(u'0')) d.fraction.chop(1);
  if (d.integer.size() < mask.integerZeros) d.integer = d.integer.rightJustified(mask.integerZeros, u'0');
  const db::FormatSettings& fs = db::formatSettings();
  QString number = mask.thousands ? groupThousands(d.integer, fs.thousandSeparator) : d.integer;
  if (!d.fraction.isEmpty()) number += fs.decimalSeparator + d.fraction;
  return mask.prefix + number + mask.suffix;
}

// A mask's sections: the negative and zero ones only where the mask gives them.
struct MaskSections {
  NumberMask positive;
  std::optional<NumberMask> negative;
  std::optional<NumberMask> zero;
};

// Each mask is parsed once per thread: a run formats thousands of values through the
// same few masks, which come from the code and the report definitions.
const MaskSections& maskSections(const QString& mask) {
  thread_local QHash<QString, MaskSections> parsed;
  if (const auto found = parsed.constFind(mask); found != parsed.cend()) return *found;
  if (parsed.size() >= 256) parsed.clear();  // bounds a caller that builds its masks
  const QStringList sections = mask.split(u';');
  MaskSections masks{parseMask(sections[0]), std::nullopt, std::nullopt};
  if (sections.size() > 1 && !sections[1].isEmpty()) masks.negative = parseMask(sections[1]);
  if (sections.size() > 2 && !sections[2].isEmpty()) masks.zero = parseMask(sections[2]);
  return *parsed.insert(mask, std::move(masks));
}

}  // namespace

QString formatNumber(const QString& mask, double value) {
  const MaskSections& masks = maskSections(mask);
  const bool negative = value < 0;
  const bool ownNegativeSection = negative && masks.negative;
  bool isZero = false;
  QString text = applyMask(ownNegativeSection ? *masks.negative : masks.positive, std::abs(value), isZero);
  if (isZero && masks.zero) return applyMask(*masks.zero, 0, isZero);
  if (negative && !ownNegativeSection && !isZero) text.prepend(u'-');
  return text;
}

// A format without digit placeholders is a date format; a number given to it is a
// day count (a computed date column such as TRUNC(DATA) reads as a number).
QString formatValue(const db::Variant& value, const QString& format) {
  if (format.isEmpty() || value.isEmptyOrNull()) return value.toText();
  const bool dateFormat = !format.contains(u'0') && !format.contains(u'#');
  if (value.kind() == db::VariantKind::DateTime || (dateFormat && value.isNumber()))
    return db::formatDateTime(format, value.toDouble());
  if (value.isNumber()) return formatNumber(format, value.toDouble());
  return value.toText();
}

}  // namespace norda::report
