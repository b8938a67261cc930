/*
 * Finds the module's INI file and reads the connection settings and the colmeda layout's ICMS text
 * from it.
 */
#include "module/data/modulesettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/settings/privatefile.h"
#include "platform/settings/settingvalue.h"

namespace norda::module {

QString moduleSettingsPath() {
  // When the environment variable is set and not empty, it replaces the default path completely.
  const QString fromEnvironment = qEnvironmentVariable("NORDA_EXPEDICAO_SETTINGS");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("norda/expedicao.ini"));
}

ConnectionSettings loadConnectionSettings() {
  const QString path = moduleSettingsPath();
  // The privacy check comes before any value is read, so a file open to others stops the load with
  // its exception.
  settings::requirePrivateFile(path);
  const QSettings ini(path, QSettings::IniFormat);  // a missing file reads as empty
  return {ini.value(QStringLiteral("connection/server")).toString(),
          ini.value(QStringLiteral("connection/user")).toString(),
          ini.value(QStringLiteral("connection/password")).toString(),
          ini.value(QStringLiteral("connection/role_password")).toString(),
          settings::busyTimeoutSeconds(ini, QStringLiteral("connection/busy_timeout_seconds"))};
}

QString ResponsavelIcmsColmeda() {
  const QString path = moduleSettingsPath();
  const QString installation = QStringLiteral("COLMEDA ALIMENTOS LTDA");
  // A missing file gives the installation's name without the privacy check, since there is nothing
  // to check.
  if (!QFileInfo::exists(path)) return installation;
  settings::requirePrivateFile(path);
  const QSettings ini(path, QSettings::IniFormat);
  // A file that lacks the key also gives the installation's name.
  return ini.value(QStringLiteral("colmeda/responsavel_icms"), installation).toString();
}

}  // namespace norda::module
