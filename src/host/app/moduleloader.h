// Loads the module library at run time and calls its exports, as the host
// application does. The library is bound to the connection right after loading and
// released with LibExit before it is unloaded, whatever happens in between.
#pragma once

#include <QString>

#include "platform/db/connection.h"

namespace norda::host {

class ModuleLoader {
 public:
  // Throws std::runtime_error naming the library or the missing export.
  explicit ModuleLoader(const QString& libraryPath);
  ~ModuleLoader();  // LibExit, then unload
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // The exports; an error inside one reaches the caller as an exception.
  // Binds to the host's connection: DBSync on the embedded engine, as hosts always
  // have; ex_vincula_banco, which names the engine, on a server.
  void bind(db::Engine engine, void* connection);
  void libExit();

  // Looks up an export by name; nullptr when the module lacks it.
  void* symbol(const char* name) const;

  // The module beside this program, else where the package installs it relative to
  // this program, else the one in the build tree.
  static QString defaultLibraryPath();

 private:
  void* library_ = nullptr;
  bool released_ = false;
};

}  // namespace norda::host
