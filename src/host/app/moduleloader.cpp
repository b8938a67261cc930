/*
 * Wraps a library opened with dlopen. The constructor checks that DBSync and LibExit are exported
 * and unloads the library again if either is missing. Each call looks its export up by name
 * through requiredExport. libExit runs LibExit at most once, and the destructor calls it before
 * dlclose, swallowing any exception. bind uses DBSync for SQLite and ex_vincula_banco otherwise.
 */
#include "host/app/moduleloader.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "norda/expedicao.h"

namespace norda::host {
namespace {

template <typename Function>
Function requiredExport(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (!address) throw std::runtime_error(std::string("O módulo não exporta ") + name);
  return reinterpret_cast<Function>(address);
}

}  // namespace

ModuleLoader::ModuleLoader(const QString& libraryPath) {
  // RTLD_NOW resolves the library's undefined symbols at load, so an unresolved dependency fails
  // here rather than at the first call.
  library_ = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) throw std::runtime_error(std::string("Não foi possível carregar o módulo: ") + dlerror());
  try {
    requiredExport<DBSyncFunction>(library_, "DBSync");
    requiredExport<LibExitFunction>(library_, "LibExit");
  } catch (...) {
    dlclose(library_);
    throw;
  }
}

ModuleLoader::~ModuleLoader() {
  try {
    libExit();
  } catch (...) {
    // Releasing must not stop the unload; the host is closing.
  }
  dlclose(library_);
}

void ModuleLoader::bind(db::Engine engine, void* connection) {
  if (engine == db::Engine::SQLite) return requiredExport<DBSyncFunction>(library_, "DBSync")(0, connection, 0);
  const auto bindEngine = requiredExport<ExVinculaBancoFunction>(library_, "ex_vincula_banco");
  // A non-null string returned by ex_vincula_banco is a refusal and becomes the exception's
  // message; null means the bind succeeded.
  if (const char* refusal = bindEngine(NORDA_BANCO_POSTGRESQL, connection)) throw std::runtime_error(refusal);
}

void ModuleLoader::libExit() {
  if (released_) return;
  // The flag is set before the call, so a LibExit that throws is not run again by the destructor.
  released_ = true;
  requiredExport<LibExitFunction>(library_, "LibExit")();
}

void* ModuleLoader::symbol(const char* name) const { return dlsym(library_, name); }

QString ModuleLoader::defaultLibraryPath() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  for (const QString& candidate :
       {programFolder.filePath(QStringLiteral("libexpedicao.so")),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(NORDA_INSTALLED_MODULE_PATH)))})
    if (QFileInfo::exists(candidate)) return candidate;
  // Used when neither candidate file exists, without checking that this path exists either.
  return QStringLiteral(NORDA_BUILT_MODULE_PATH);
}

}  // namespace norda::host
