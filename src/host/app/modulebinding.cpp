/*
 * Writes hand-over rows built from the language and the session's company and login first, then
 * binds the module to the database's engine and handle.
 */
#include "host/app/modulebinding.h"

#include "host/app/handover.h"
#include "host/app/moduleloader.h"
#include "host/hostdatabase.h"

namespace norda::host {

void bindModule(ModuleLoader& module, HostDatabase& database, int language) {
  const HostSession& session = database.session();
  writeHandOver(database, sessionHandOver(language, session.company, session.settings.login));
  module.bind(database.engine(), database.handle());
}

}  // namespace norda::host
