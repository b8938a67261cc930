#include "host/app/modulebinding.h"

#include "host/app/handover.h"
#include "host/app/moduleloader.h"
#include "host/hostconnection.h"

namespace norda::host {

void bindModule(ModuleLoader& module, HostConnection& connection, int language) {
  const HostSession& session = connection.session();
  writeHandOver(connection.handle(), sessionHandOver(language, session.company, session.settings.login));
  module.dbSync(connection.handle());
}

}  // namespace norda::host
