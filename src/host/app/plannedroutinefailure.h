// A failure the host plans on purpose, so that a person can watch the module's error
// flows: while one lives, the next call of the named host routine raises the message
// instead, once. On the embedded engine the host's session holds the plan (its
// registered routines raise it); on a server, settings of the connection that the
// server's routine checks, with a temporary sequence that counts its calls.
#pragma once

#include <string>
#include <vector>

namespace norda::host {

class HostDatabase;

class PlannedRoutineFailure {
 public:
  // routine: its Oracle name's parts ({"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_AGENTE"}).
  PlannedRoutineFailure(HostDatabase& database, const std::vector<std::string>& routine, const std::string& message);
  ~PlannedRoutineFailure();  // forgets the plan, used or not
  PlannedRoutineFailure(const PlannedRoutineFailure&) = delete;
  PlannedRoutineFailure& operator=(const PlannedRoutineFailure&) = delete;

 private:
  HostDatabase& database_;
};

}  // namespace norda::host
