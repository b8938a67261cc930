#include "module/frame/modulesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace norda::module {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

QString moduleSettingsPath() {
  const QString fromEnvironment = qEnvironmentVariable("NORDA_EXPEDICAO_SETTINGS");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("norda/expedicao.ini"));
}

ConnectionSettings loadConnectionSettings() {
  const QString path = moduleSettingsPath();
  if (!QFileInfo::exists(path)) return {};
  if (QFile::permissions(path) & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
    QFile::setPermissions(path, kOwnerOnly);
  const QSettings ini(path, QSettings::IniFormat);
  return {ini.value(QStringLiteral("connection/server")).toString(),
          ini.value(QStringLiteral("connection/user")).toString(),
          ini.value(QStringLiteral("connection/password")).toString(),
          ini.value(QStringLiteral("connection/role_password")).toString()};
}

QString ResponsavelIcmsColmeda() {
  const QSettings ini(moduleSettingsPath(), QSettings::IniFormat);
  return ini.value(QStringLiteral("colmeda/responsavel_icms"), QStringLiteral("COLMEDA ALIMENTOS LTDA")).toString();
}

void saveConnectionSettings(const ConnectionSettings& settings) {
  const QString path = moduleSettingsPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.exists()) {
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot create " + path.toStdString());
    file.close();
  }
  QFile::setPermissions(path, kOwnerOnly);
  QSettings ini(path, QSettings::IniFormat);
  ini.setValue(QStringLiteral("connection/server"), settings.server);
  ini.setValue(QStringLiteral("connection/user"), settings.user);
  ini.setValue(QStringLiteral("connection/password"), settings.password);
  ini.setValue(QStringLiteral("connection/role_password"), settings.rolePassword);
  ini.sync();
  if (ini.status() != QSettings::NoError) throw std::runtime_error("Cannot write " + path.toStdString());
}

}  // namespace norda::module
