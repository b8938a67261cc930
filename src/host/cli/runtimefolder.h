// A process without a login session (cron, a service, root over ssh) has no
// XDG_RUNTIME_DIR, and Qt warns on standard error when a GUI application looks there
// for a display server's socket. Such a process gets a private runtime folder of its
// own while an object of this class lives, as a session would give it: a new folder
// that only the user may enter, removed afterwards. A set XDG_RUNTIME_DIR is kept.
#pragma once

#include <QTemporaryDir>
#include <memory>

namespace norda::host::cli {

class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::unique_ptr<QTemporaryDir> folder_;  // null when the environment names one
};

}  // namespace norda::host::cli
