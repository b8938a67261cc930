#include "host/hostsession.h"

#include <QSettings>

namespace norda::host {

namespace {

QString setting(const QSettings& file, const char* variable, const char* key) {
  const QByteArray fromEnvironment = qgetenv(variable);
  if (!fromEnvironment.isEmpty()) return QString::fromUtf8(fromEnvironment);
  return file.value(QLatin1String(key)).toString();
}

}  // namespace

HostSettings HostSettings::fromEnvironment() {
  const QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norda"),
                       QStringLiteral("norda-host"));
  HostSettings settings;
  const QString login = setting(file, "NORDA_LOGIN", "login").trimmed().toUpper();
  if (!login.isEmpty()) settings.login = login;
  bool ok = false;
  const double offset = setting(file, "NORDA_SERVER_CLOCK_OFFSET", "clock_offset_days").toDouble(&ok);
  if (ok) settings.clockOffsetDays = offset;
  settings.rolePassword = setting(file, "NORDA_ROLE_PASSWORD", "role_password");
  return settings;
}

}  // namespace norda::host
