#include "host/demo/documents.h"

#include <vector>

namespace norda::host {

namespace {

// Modulo-11 check digit over the digits with the given weights.
QChar checkDigit(const QString& digits, const std::vector<int>& weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += digits[static_cast<qsizetype>(i)].digitValue() * weights[i];
  const int rest = sum % 11;
  return QChar('0' + (rest < 2 ? 0 : 11 - rest));
}

const std::vector<int> kCnpjFirst{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const std::vector<int> kCnpjSecond{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const std::vector<int> kCpfFirst{10, 9, 8, 7, 6, 5, 4, 3, 2};
const std::vector<int> kCpfSecond{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

QString withTwoDigits(QString digits, const std::vector<int>& first, const std::vector<int>& second) {
  digits += checkDigit(digits, first);
  digits += checkDigit(digits, second);
  return digits;
}

bool allDigits(const QString& text, qsizetype length) {
  if (text.size() != length) return false;
  for (const QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

QString cnpjWithCheckDigits(const QString& firstTwelveDigits) {
  return withTwoDigits(firstTwelveDigits, kCnpjFirst, kCnpjSecond);
}

QString cpfWithCheckDigits(const QString& firstNineDigits) {
  return withTwoDigits(firstNineDigits, kCpfFirst, kCpfSecond);
}

bool hasValidCnpjDigits(const QString& digits) {
  return allDigits(digits, 14) && cnpjWithCheckDigits(digits.left(12)) == digits;
}

bool hasValidCpfDigits(const QString& digits) {
  return allDigits(digits, 11) && cpfWithCheckDigits(digits.left(9)) == digits;
}

QString punctuate(const QString& digits) {
  if (digits.size() == 14)
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(digits.mid(0, 2), digits.mid(2, 3), digits.mid(5, 3), digits.mid(8, 4), digits.mid(12, 2));
  if (digits.size() == 11)
    return QStringLiteral("%1.%2.%3-%4").arg(digits.mid(0, 3), digits.mid(3, 3), digits.mid(6, 3), digits.mid(9, 2));
  return digits;
}

}  // namespace norda::host
