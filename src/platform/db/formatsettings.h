// The module-wide number and date formats (the original platform's global format
// settings): separators come from the user's locale, the short date format is set by
// the module at load. Text forms of numbers and dates everywhere go through here:
// windows, reports, dot-matrix jobs and the command line.
#pragma once

#include <QString>

namespace norda::db {

struct FormatSettings {
  QChar decimalSeparator;
  QChar thousandSeparator;
  QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

// Initialised on first use from the user's locale. A process left in the C or POSIX
// locale (no choice made: a fresh server, cron, a container) takes Brazilian
// Portuguese, the language this business runs in, so its numbers read "1.234,50" as
// on the clerk's machine.
FormatSettings& formatSettings();

// Shortest text of up to 15 significant digits, decimal separator of the settings,
// no thousands separators ("1234,5" under a comma separator; "1E20" beyond).
QString formatFloat(double value);

// Reads a number written with the settings' decimal separator (an optional sign,
// digits, one separator, an optional exponent); blanks around it are ignored.
bool parseFloat(const QString& text, double& value);

}  // namespace norda::db
