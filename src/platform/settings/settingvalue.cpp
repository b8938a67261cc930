#include "platform/settings/settingvalue.h"

#include <QSettings>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace norda::settings {

QString textSetting(const QSettings& file, const char* variable, const QString& key) {
  const QByteArray fromEnvironment = qgetenv(variable);
  if (!fromEnvironment.isEmpty()) return QString::fromUtf8(fromEnvironment);
  return file.value(key).toString();
}

double numberSetting(const QSettings& file, const char* variable, const QString& key, double fallback, double min,
                     double max) {
  const QString value = textSetting(file, variable, key).trimmed();
  if (value.isEmpty()) return fallback;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number))
    throw std::runtime_error(QStringLiteral("%1 (%2) deve ser um número finito, não '%3'")
                                 .arg(QLatin1String(variable), key, value)
                                 .toStdString());
  if (number < min || number > max)
    throw std::runtime_error(QStringLiteral("%1 (%2) deve ser um número de %3 a %4, não '%5'")
                                 .arg(QLatin1String(variable), key)
                                 .arg(min, 0, 'g', 15)
                                 .arg(max, 0, 'g', 15)
                                 .arg(value)
                                 .toStdString());
  return number;
}

double busyTimeoutSeconds(const QSettings& file, const QString& key) {
  const double seconds = numberSetting(file, "NORDA_BUSY_TIMEOUT", key, kDefaultBusyTimeoutSeconds);
  if (seconds < 0)
    throw std::runtime_error(QStringLiteral("NORDA_BUSY_TIMEOUT (%1) não pode ser negativo").arg(key).toStdString());
  return seconds;
}

int busyTimeoutMilliseconds(double seconds) { return static_cast<int>(std::min(seconds * 1000, 2e9)); }

}  // namespace norda::settings
