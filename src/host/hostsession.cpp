#include "host/hostsession.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <stdexcept>

#include "platform/settings/privatefile.h"

namespace norda::host {

namespace {

QString setting(const QSettings& file, const char* variable, const char* key) {
  const QByteArray fromEnvironment = qgetenv(variable);
  if (!fromEnvironment.isEmpty()) return QString::fromUtf8(fromEnvironment);
  return file.value(QLatin1String(key)).toString();
}

// An empty value keeps the fallback; anything but a finite number is refused.
double numberSetting(const QSettings& file, const char* variable, const char* key, double fallback) {
  const QString value = setting(file, variable, key).trimmed();
  if (value.isEmpty()) return fallback;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number))
    throw std::runtime_error(QStringLiteral("%1 (%2) must be a finite number, not '%3'")
                                 .arg(QLatin1String(variable), QLatin1String(key), value)
                                 .toStdString());
  return number;
}

QString settingsFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Norda/norda-host.ini"));
}

}  // namespace

HostSettings HostSettings::fromEnvironment() {
  const QString path = settingsFilePath();
  settings::requirePrivateFile(path);
  const QSettings file(path, QSettings::IniFormat);
  HostSettings settings;
  const QString login = setting(file, "NORDA_LOGIN", "login").trimmed().toUpper();
  if (!login.isEmpty()) settings.login = login;
  settings.clockOffsetDays =
      numberSetting(file, "NORDA_SERVER_CLOCK_OFFSET", "clock_offset_days", settings.clockOffsetDays);
  settings.rolePassword = setting(file, "NORDA_ROLE_PASSWORD", "role_password");
  settings.busyTimeoutSeconds =
      numberSetting(file, "NORDA_BUSY_TIMEOUT", "busy_timeout_seconds", settings.busyTimeoutSeconds);
  if (settings.busyTimeoutSeconds < 0) throw std::runtime_error("NORDA_BUSY_TIMEOUT must not be negative");
  return settings;
}

}  // namespace norda::host
