// A decimal number as Oracle's NUMBER holds it: a sign, the significant digits and the
// position of the decimal point (value = 0.d1d2d3... x 10^exponent). Doubles enter with
// 15 significant digits, the most a double carries faithfully, so the binary
// 2.67499999999999982... that SQLite holds for 2.675 is the decimal 2.675 again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norda::db::oracle::runtime {

class Decimal {
 public:
  Decimal() = default;                      // zero
  static Decimal fromDouble(double value);  // value must be finite
  static Decimal fromInteger(long long value);
  static Decimal fromScaled(long long mantissa, int places);  // mantissa / 10^places
  // Oracle's number text: blanks around, optional sign, digits with an optional point,
  // optional exponent ("-1.5", ".5", "2E3"). No value when the text is not a number or
  // lies outside NUMBER's range.
  static std::optional<Decimal> parse(std::string_view text);

  Decimal rounded(long long places) const;    // half away from zero; places < 0 rounds left of the point
  Decimal truncated(long long places) const;  // toward zero
  Decimal negated() const;

  bool isZero() const { return digits_.empty(); }
  bool isNegative() const { return negative_; }
  int integerDigits() const { return exponent_ > 0 ? exponent_ : 0; }  // 0 when |value| < 1
  int fractionDigits() const;
  int digitAt(int power) const;  // the digit that counts 10^power

  std::string toText() const;  // TO_CHAR without a mask: 0.5 -> ".5", -0.5 -> "-.5"
  double toDouble() const;
  std::optional<long long> toInteger() const;                // when whole and within 64 bits
  std::optional<long long> scaledInteger(int places) const;  // value x 10^places, same conditions

 private:
  Decimal(bool negative, std::string digits, long long exponent);
  Decimal withDigits(std::string digits, long long exponent) const { return {negative_, std::move(digits), exponent}; }

  bool negative_ = false;
  std::string digits_;  // no leading or trailing zeros; empty for zero
  int exponent_ = 0;
};

}  // namespace norda::db::oracle::runtime
