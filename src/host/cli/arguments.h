// The options of a norda-host verb: "--name value" pairs, repeatable ones such as
// --param, and flags such as --force. Anything else is an error naming it, and so is
// a flag given twice or a single-valued option given twice (which one was meant?).
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace norda::host::cli {

// A usage or input error: reported as one line, exit status 2.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class Arguments {
 public:
  // valued: options that take a value; flags: options that take none.
  Arguments(const QStringList& arguments, const QSet<QString>& valued, const QSet<QString>& flags);

  // The one value given; throws UsageError when the option was given more than once.
  QString value(const QString& option, const QString& fallback = {}) const;
  QString required(const QString& option) const;
  QStringList values(const QString& option) const;  // every one, in order
  // The option as a whole number from min to max; fallback when it is not given.
  int wholeNumber(const QString& option, int fallback, int min, int max) const;
  bool flag(const QString& option) const { return flags_.contains(option); }

 private:
  QMap<QString, QStringList> values_;
  QSet<QString> flags_;
};

}  // namespace norda::host::cli
