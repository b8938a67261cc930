// Binding a loaded module to the host's connection as the host does: fresh hand-over
// rows for the session, then DBSync.
#pragma once

namespace norda::host {

class HostConnection;
class ModuleLoader;

void bindModule(ModuleLoader& module, HostConnection& connection, int language);

}  // namespace norda::host
