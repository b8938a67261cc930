// The state the host keeps for its database connection: the current company of
// PKG_NORDA, the login name that USER returns, the offset of the simulated server
// clock and the role password. Settings come from the environment or the host's
// settings file; the password is held only here and never written anywhere.
#pragma once

#include <QString>
#include <string>

#include "host/routines/routinememo.h"
#include "platform/settings/settingvalue.h"

namespace norda::host {

struct HostSettings {
  QString login = QStringLiteral("NORDA");                           // database user, upper case
  double clockOffsetDays = 0;                                        // server clock minus local clock
  QString rolePassword;                                              // empty: the role cannot be enabled
  double busyTimeoutSeconds = settings::kDefaultBusyTimeoutSeconds;  // how long a statement waits for a locked file

  // NORDA_LOGIN, NORDA_SERVER_CLOCK_OFFSET (days), NORDA_ROLE_PASSWORD and
  // NORDA_BUSY_TIMEOUT (seconds) override the keys login, clock_offset_days,
  // role_password and busy_timeout_seconds of the settings file
  // (~/.config/Norda/norda-host.ini), which must be private to the user. Throws
  // std::runtime_error for a file that is not, or for a number that is not finite
  // (or a negative timeout, or a clock offset beyond kMaxClockOffsetDays).
  static HostSettings fromEnvironment();
};

constexpr double kMaxClockOffsetDays = 36500;

// A failure the host arranges on purpose, so that a person can watch the module's
// error flows: the next call of the named routine raises the message instead.
struct PlannedFailure {
  std::string routine;  // SQLite function name; empty: none planned
  std::string message;
};

struct HostSession {
  HostSettings settings;
  double company = 1;  // PKG_NORDA's current company
  PlannedFailure plannedFailure;
  RoutineMemo routineMemo;  // watches the connection once registerHostRoutines has run
};

}  // namespace norda::host
