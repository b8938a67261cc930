#include "module/forms/numbertext.h"

#include "platform/db/formatsettings.h"

namespace norda::module {

double numberFromText(const QString& text) {
  const QChar separator = db::formatSettings().decimalSeparator;
  QString accumulator = QStringLiteral("0");
  bool hasSeparator = false;
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      accumulator += c;
    } else if (c == separator && !hasSeparator) {
      accumulator += c;
      hasSeparator = true;
    }
  }
  if (accumulator.endsWith(separator)) accumulator.chop(1);  // "12," reads as 12
  double value = 0;
  db::parseFloat(accumulator, value);
  const bool negative = accumulator != QLatin1String("0") && text.startsWith(QLatin1Char('-'));
  return negative ? -value : value;
}

QString fixedNumberText(double value, int decimals) {
  if (value == 0) value = 0;  // no "-0,00" for a negative zero
  QString text = QString::number(value, 'f', decimals);
  text.replace(QLatin1Char('.'), db::formatSettings().decimalSeparator);
  return text;
}

QString groupedNumberText(double value, int decimals) {
  QString text = fixedNumberText(value, decimals);
  const QChar thousands = db::formatSettings().thousandSeparator;
  if (thousands.isNull()) return text;
  const int digitsStart = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  int digitsEnd = text.indexOf(db::formatSettings().decimalSeparator);
  if (digitsEnd < 0) digitsEnd = text.size();
  for (int position = digitsEnd - 3; position > digitsStart; position -= 3) text.insert(position, thousands);
  return text;
}

}  // namespace norda::module
