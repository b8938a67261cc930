// Digit-string arithmetic for the few operations the runtime needs: conversion from and
// to doubles and text, rounding and truncation at a decimal place.
#include "platform/db/oracle/runtime/decimal.h"

#include <charconv>
#include <cmath>

namespace norda::db::oracle::runtime {
namespace {

constexpr int kSignificantDigits = 15;  // what a double holds without binary noise
constexpr int kMaxExponent = 130;       // NUMBER holds magnitudes from 1E-130 to below 1E126

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view takeDigits(std::string_view& text) {
  size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

}  // namespace

Decimal::Decimal(bool negative, std::string digits, long long exponent) {
  size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return;
  negative_ = negative;
  digits_ = std::move(digits);
  exponent_ = static_cast<int>(exponent - static_cast<long long>(lead));
}

Decimal Decimal::fromDouble(double value) {
  // "d.dddddddddddddde+XX": 15 significant digits and the power of the first one.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                 kSignificantDigits - 1)
                       .ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t e = text.find('e');
  std::string digits{text.substr(0, 1)};
  digits += text.substr(2, e - 2);
  int power = 0;
  const std::string_view exponent = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  return {value < 0, std::move(digits), power + 1LL};
}

Decimal Decimal::fromInteger(long long value) {
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  if (negative) digits.erase(0, 1);
  const long long exponent = static_cast<long long>(digits.size());
  return {negative, std::move(digits), exponent};
}

Decimal Decimal::fromScaled(long long mantissa, int places) {
  Decimal d = fromInteger(mantissa);
  if (!d.isZero()) d.exponent_ -= places;
  return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::string_view whole = takeDigits(text);
  std::string_view fraction;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    fraction = takeDigits(text);
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  int power = 0;
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), power);
    if (ec != std::errc() || ptr == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(ptr - text.data()));
  }
  if (!text.empty()) return std::nullopt;
  Decimal d(negative, std::string(whole) + std::string(fraction), static_cast<long long>(whole.size()) + power);
  if (d.exponent_ > kMaxExponent || d.exponent_ < -kMaxExponent) return std::nullopt;
  return d;
}

Decimal Decimal::rounded(long long places) const {
  const long long keep = exponent_ + places;  // digits that stay
  if (keep >= static_cast<long long>(digits_.size())) return *this;
  if (keep < 0) return {};
  std::string digits = digits_.substr(0, static_cast<size_t>(keep));
  if (digits_[static_cast<size_t>(keep)] < '5') return withDigits(std::move(digits), exponent_);
  // Carry the rounding up through trailing nines: 0.995 -> 1.00.
  while (!digits.empty() && digits.back() == '9') digits.pop_back();
  if (digits.empty()) return withDigits("1", exponent_ + 1LL);
  ++digits.back();
  return withDigits(std::move(digits), exponent_);
}

Decimal Decimal::truncated(long long places) const {
  const long long keep = exponent_ + places;
  if (keep >= static_cast<long long>(digits_.size())) return *this;
  if (keep <= 0) return {};
  return withDigits(digits_.substr(0, static_cast<size_t>(keep)), exponent_);
}

Decimal Decimal::negated() const {
  Decimal d = *this;
  if (!d.isZero()) d.negative_ = !negative_;
  return d;
}

int Decimal::fractionDigits() const {
  const int n = static_cast<int>(digits_.size()) - exponent_;
  return n > 0 ? n : 0;
}

int Decimal::digitAt(int power) const {
  const long long index = static_cast<long long>(exponent_) - 1 - power;
  if (index < 0 || index >= static_cast<long long>(digits_.size())) return 0;
  return digits_[static_cast<size_t>(index)] - '0';
}

std::string Decimal::toText() const {
  if (isZero()) return "0";
  std::string text = negative_ ? "-" : "";
  const int size = static_cast<int>(digits_.size());
  if (exponent_ <= 0) {
    text += '.';
    text.append(static_cast<size_t>(-exponent_), '0');
    text += digits_;
  } else if (exponent_ >= size) {
    text += digits_;
    text.append(static_cast<size_t>(exponent_ - size), '0');
  } else {
    text += digits_.substr(0, static_cast<size_t>(exponent_));
    text += '.';
    text += digits_.substr(static_cast<size_t>(exponent_));
  }
  return text;
}

double Decimal::toDouble() const {
  if (isZero()) return 0.0;
  const std::string text = (negative_ ? "-0." : "0.") + digits_ + "e" + std::to_string(exponent_);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<long long> Decimal::toInteger() const { return scaledInteger(0); }

std::optional<long long> Decimal::scaledInteger(int places) const {
  if (isZero()) return 0LL;
  const long long length = static_cast<long long>(exponent_) + places;  // digits of the scaled integer
  if (length < static_cast<long long>(digits_.size()) || length > 19) return std::nullopt;
  std::string text = negative_ ? "-" : "";
  text += digits_;
  text.append(static_cast<size_t>(length) - digits_.size(), '0');
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace norda::db::oracle::runtime
