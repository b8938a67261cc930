#include "platform/db/formatsettings.h"

#include <QLocale>

namespace norda::db {

namespace {

QLocale userLocale() {
  const QLocale system = QLocale::system();
  return system.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : system;
}

}  // namespace

FormatSettings& formatSettings() {
  static FormatSettings settings = [] {
    FormatSettings s;
    const QLocale locale = userLocale();
    s.decimalSeparator = locale.decimalPoint().at(0);
    s.thousandSeparator = locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0);
    return s;
  }();
  return settings;
}

QString formatFloat(double value) {
  QString text = QString::number(value, 'g', 15).toUpper();
  if (text.contains(QLatin1Char('E'))) text.remove(QLatin1Char('+'));
  const QChar separator = formatSettings().decimalSeparator;
  if (separator != QLatin1Char('.')) text.replace(QLatin1Char('.'), separator);
  return text;
}

bool parseFloat(const QString& text, double& value) {
  QString normal = text.trimmed();
  const QChar separator = formatSettings().decimalSeparator;
  if (separator != QLatin1Char('.')) {
    if (normal.contains(QLatin1Char('.'))) return false;
    normal.replace(separator, QLatin1Char('.'));
  }
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  value = c.toDouble(normal, &ok);
  return ok;
}

}  // namespace norda::db
