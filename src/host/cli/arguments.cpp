/*
 * Parses the arguments in one pass. Each token must be a known flag, or a known valued option
 * followed by its value, which is appended to a list so that repeats are kept in order. A
 * duplicate flag fails during parsing. A duplicate single-valued option fails only when it is read
 * through value, required or wholeNumber, while values returns every one.
 */
#include "host/cli/arguments.h"

namespace norda::host::cli {

Arguments::Arguments(const QStringList& arguments, const QSet<QString>& valued, const QSet<QString>& flags) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (flags.contains(argument)) {
      if (flags_.contains(argument)) throw UsageError(QStringLiteral("%1 deve ser informado uma só vez").arg(argument));
      flags_.insert(argument);
    } else if (valued.contains(argument)) {
      if (i + 1 >= arguments.size()) throw UsageError(QStringLiteral("%1 deve ser seguido de um valor").arg(argument));
      // ++i consumes the value, so it is never checked as an option itself: "--db --force" gives
      // --db the value "--force".
      values_[argument] << arguments[++i];
    } else {
      throw UsageError(QStringLiteral("argumento desconhecido: %1").arg(argument));
    }
  }
}

QString Arguments::value(const QString& option, const QString& fallback) const {
  const QStringList given = values_.value(option);
  if (given.size() > 1) throw UsageError(QStringLiteral("%1 deve ser informado uma só vez").arg(option));
  return given.isEmpty() ? fallback : given.first();
}

QString Arguments::required(const QString& option) const {
  const QString given = value(option);
  if (given.isEmpty()) throw UsageError(QStringLiteral("%1 é obrigatório").arg(option));
  return given;
}

int Arguments::wholeNumber(const QString& option, int fallback, int min, int max) const {
  const QString given = value(option);
  if (given.isEmpty()) return fallback;
  bool ok = false;
  // toInt rejects text such as "1.5" or "10x", so with min 1 and max 1000, these as well as "0"
  // and "1001" all throw the same message.
  const int number = given.toInt(&ok);
  if (!ok || number < min || number > max)
    throw UsageError(QStringLiteral("%1 deve ser um número inteiro de %2 a %3").arg(option).arg(min).arg(max));
  return number;
}

QStringList Arguments::values(const QString& option) const { return values_.value(option); }

}  // namespace norda::host::cli
