/*
 * Sets up and clears a one-shot planned failure of a host routine. On SQLite the plan is a session
 * field holding the routine's function name and the message. On a server, the constructor creates
 * the temporary sequence if needed, resets it, and stores routine and message in two connection
 * settings through set_config. The destructor empties the session field or the settings.
 */
#include "host/app/plannedroutinefailure.h"

#include "host/hostdatabase.h"
#include "platform/db/oracle/routinename.h"
#include "platform/db/variant.h"

namespace norda::host {

namespace {

// Names the routine whose next call fails (none: empty) and the message it raises.
void planOnServer(db::Connection& connection, const std::string& routine, const std::string& message) {
  const db::Variant name = db::Variant::fromString(QString::fromStdString(routine));
  const db::Variant text = db::Variant::fromString(QString::fromStdString(message));
  const std::string sql =
      "SELECT set_config('norda.planned_failure', $1, false), set_config('norda.planned_failure_message', $2, false)";
  connection.execute(
      {{sql, {"ROUTINE", "MESSAGE"}}},
      [&](const QString& parameter) -> const db::Variant& {
        // There are only two parameters, so any name other than ROUTINE gets the message.
        return parameter == QLatin1String("ROUTINE") ? name : text;
      },
      QString::fromStdString(sql));
}

}  // namespace

PlannedRoutineFailure::PlannedRoutineFailure(HostDatabase& database, const std::vector<std::string>& routine,
                                             const std::string& message)
    : database_(database) {
  if (database.engine() == db::Engine::SQLite) {
    database.session().plannedFailure = {db::oracle::routineFunctionName(routine), message};
    return;
  }
  db::Connection& connection = database.database().connection();
  connection.execute({{"CREATE TEMP SEQUENCE IF NOT EXISTS norda_planned_failure", {}},
                      {"SELECT setval('pg_temp.norda_planned_failure', 1, false)", {}}},
                     {}, QStringLiteral("the planned failure's count"));
  planOnServer(connection, db::oracle::serverRoutineName(routine), message);
}

PlannedRoutineFailure::~PlannedRoutineFailure() {
  if (database_.engine() == db::Engine::SQLite) {
    database_.session().plannedFailure = {};
    return;
  }
  try {
    // Empty routine and message clear both settings.
    planOnServer(database_.database().connection(), {}, {});
  } catch (const std::exception&) {  // a lost connection has no plan left to forget
  }
}

}  // namespace norda::host
