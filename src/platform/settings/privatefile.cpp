#include "platform/settings/privatefile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <stdexcept>

namespace norda::settings {

void requirePrivateFile(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return;
  const auto refuse = [&path](const char* reason) {
    throw std::runtime_error(QStringLiteral("Settings file %1 %2").arg(path, QLatin1String(reason)).toStdString());
  };
  if (!S_ISREG(status.st_mode)) refuse("is not a regular file");
  if (status.st_uid != ::geteuid()) refuse("is not owned by the user running this program");
  if (status.st_mode & (S_IRWXG | S_IRWXO))
    refuse("can be read or written by others; allow its owner only (chmod 600)");
}

}  // namespace norda::settings
