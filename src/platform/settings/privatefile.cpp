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
    throw std::runtime_error(
        QStringLiteral("O arquivo de configurações %1 %2").arg(path, QString::fromUtf8(reason)).toStdString());
  };
  if (!S_ISREG(status.st_mode)) refuse("não é um arquivo comum");
  if (status.st_uid != ::geteuid()) refuse("não pertence ao usuário que executa este programa");
  if (status.st_mode & (S_IRWXG | S_IRWXO))
    refuse("pode ser lido ou gravado por outros; permita só o dono (chmod 600)");
}

}  // namespace norda::settings
