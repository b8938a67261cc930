#include "host/cli/runtimefolder.h"

#include <QDir>

namespace norda::host::cli {

RuntimeFolder::RuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  // QTemporaryDir makes the folder with mode 0700, as the runtime folder must be.
  folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/norda-host-runtime-XXXXXX"));
  if (folder_->isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
  else
    folder_.reset();  // Qt then warns and falls back on its own folder
}

RuntimeFolder::~RuntimeFolder() {
  if (folder_) qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace norda::host::cli
