#include "host/hostsession.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "platform/settings/privatefile.h"
#include "platform/settings/settingvalue.h"

namespace norda::host {

namespace {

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
  const QString login = settings::textSetting(file, "NORDA_LOGIN", QStringLiteral("login")).trimmed().toUpper();
  if (!login.isEmpty()) settings.login = login;
  // A century either way keeps the server's date a date that every routine can show.
  settings.clockOffsetDays =
      settings::numberSetting(file, "NORDA_SERVER_CLOCK_OFFSET", QStringLiteral("clock_offset_days"),
                              settings.clockOffsetDays, -kMaxClockOffsetDays, kMaxClockOffsetDays);
  settings.rolePassword = settings::textSetting(file, "NORDA_ROLE_PASSWORD", QStringLiteral("role_password"));
  settings.busyTimeoutSeconds = settings::busyTimeoutSeconds(file, QStringLiteral("busy_timeout_seconds"));
  return settings;
}

}  // namespace norda::host
