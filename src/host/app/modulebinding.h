// Binding a loaded module to the host's connection as the host does: fresh hand-over
// rows for the session, then the module's bind export.
#pragma once

namespace norda::host {

class HostDatabase;
class ModuleLoader;

void bindModule(ModuleLoader& module, HostDatabase& database, int language);

}  // namespace norda::host
