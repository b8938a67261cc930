#include "host/hostroutines.h"

#include "host/routines/caixaexpedida.h"
#include "host/routines/routine.h"
#include "platform/db/oracle/runtime.h"

namespace norda::host {

std::shared_ptr<HostSession> registerHostRoutines(sqlite3* handle, const HostSettings& settings) {
  db::oracle::registerRuntime(handle);
  auto session = std::make_shared<HostSession>();
  session->settings = settings;
  session->routineMemo.watch(handle);
  for (auto group : {sessionRoutines, errorMessageRoutines, loadRoutines, customerRoutines, invoiceRoutines,
                     taxRoutines, inconsistencyRoutines, shippingStockRoutines})
    registerRoutines(handle, session, group());
  registerBoxesOfLoadTable(handle);
  return session;
}

}  // namespace norda::host
