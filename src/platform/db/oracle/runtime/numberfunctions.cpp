// Whole-number arguments stay exact 64-bit integers where the result allows it; other
// values go through Decimal. Any NULL argument gives NULL.
#include "platform/db/oracle/runtime/numberfunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace norda::db::oracle::runtime {
namespace {

Value roundOrTruncate(const Args& args, bool round) {
  if (args.anyNull()) return {};
  const long long places = args.size() > 1 ? args.integer(1) : 0;
  if (args.isInteger(0) && places >= 0) return args.rawInteger(0);
  const Decimal value = args.decimal(0);
  return numberValue(round ? value.rounded(places) : value.truncated(places));
}

// Numbers compare exactly: long double holds every 64-bit integer and every double.
long double comparable(const Args& args, int i) {
  return args.isInteger(i) ? static_cast<long double>(args.rawInteger(i)) : args.number(i);
}

Value extreme(const Args& args, bool greatest) {
  if (args.size() == 0) throw OracleError("ORA-00938: not enough arguments for function");
  if (args.anyNull()) return {};
  if (args.isText(0)) {
    std::string best = args.text(0);
    for (int i = 1; i < args.size(); ++i) {
      std::string candidate = args.text(i);
      if (greatest ? candidate > best : candidate < best) best = std::move(candidate);
    }
    return best;
  }
  int best = 0;
  for (int i = 1; i < args.size(); ++i) {
    const long double candidate = comparable(args, i), current = comparable(args, best);
    if (greatest ? candidate > current : candidate < current) best = i;
  }
  if (args.isInteger(best)) return args.rawInteger(best);
  return numberValue(args.number(best));
}

}  // namespace

Value oraTrunc(const Args& args) { return roundOrTruncate(args, false); }

Value oraRound(const Args& args) { return roundOrTruncate(args, true); }

Value oraMod(const Args& args) {
  if (args.anyNull()) return {};
  if (args.isInteger(0) && args.isInteger(1)) {
    const long long m = args.rawInteger(0), n = args.rawInteger(1);
    if (n == 0) return m;
    return n == -1 ? 0 : m % n;  // C++'s % truncates toward zero, as Oracle's MOD does
  }
  const Decimal m = args.decimal(0), n = args.decimal(1);
  if (n.isZero()) return numberValue(m);
  // Both scaled to whole numbers by the longer fraction: MOD(0.3, 0.1) is 0, where the
  // binary fmod would give 0.09999999999999998.
  const int places = std::max(m.fractionDigits(), n.fractionDigits());
  const auto scaledM = m.scaledInteger(places), scaledN = n.scaledInteger(places);
  if (scaledM && scaledN && *scaledN != -1) return numberValue(Decimal::fromScaled(*scaledM % *scaledN, places));
  return numberValue(std::fmod(m.toDouble(), n.toDouble()));
}

Value oraAbs(const Args& args) {
  if (args.isNull(0)) return {};
  if (args.isInteger(0) && args.rawInteger(0) != LLONG_MIN) return std::llabs(args.rawInteger(0));
  return numberValue(std::fabs(args.number(0)));
}

Value oraDiv(const Args& args) {
  if (args.anyNull()) return {};
  if (args.isInteger(0) && args.isInteger(1)) {
    const long long a = args.rawInteger(0), b = args.rawInteger(1);
    if (b != 0 && b != -1 && a % b == 0) return a / b;
  }
  const double divisor = args.number(1);
  if (divisor == 0) throw OracleError("ORA-01476: divisor is equal to zero");
  const double quotient = args.number(0) / divisor;
  if (!std::isfinite(quotient)) throw OracleError("ORA-01426: numeric overflow");
  // The decimal quotient: 0.3 / 0.1 is 3, not binary 2.9999999999999996.
  return numberValue(Decimal::fromDouble(quotient));
}

Value oraGreatest(const Args& args) { return extreme(args, true); }

Value oraLeast(const Args& args) { return extreme(args, false); }

}  // namespace norda::db::oracle::runtime
