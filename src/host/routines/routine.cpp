#include "host/routines/routine.h"

#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/db/dberror.h"
#include "platform/db/oracle/routinename.h"

namespace norda::host {

namespace {

// What each registered function carries: the routine and a share of the session,
// released by SQLite when the function is dropped or the connection closes.
struct Binding {
  std::shared_ptr<HostSession> session;
  RoutineSpec routine;
};

// Raises the failure planned for this routine, once.
void raisePlannedFailure(const Binding& binding) {
  PlannedFailure& planned = binding.session->plannedFailure;
  if (planned.routine != binding.routine.name) return;
  const std::string message = planned.message;
  planned = {};
  throw std::runtime_error(message);
}

// The result of a routine given by its arguments, from the memo when the running
// statement already asked for it.
void resultOfArguments(sqlite3_context* context, const RoutineSpec& routine, RoutineMemo& memo,
                       sqlite3_value** args) {
  std::string key = RoutineMemo::key(routine.name, routine.argCount, args);
  if (const QString* known = memo.find(key)) {
    resultText(context, *known);
    return;
  }
  const QString text = routine.textOfArguments(contextHandle(context), args);
  memo.keep(std::move(key), text);
  resultText(context, text);
}

void callRoutine(sqlite3_context* context, int, sqlite3_value** args) {
  auto* binding = static_cast<Binding*>(sqlite3_user_data(context));
  HostSession& session = *binding->session;
  try {
    raisePlannedFailure(*binding);
    const RoutineMemo::InsideRoutine inside(session.routineMemo);
    if (binding->routine.textOfArguments)
      resultOfArguments(context, binding->routine, session.routineMemo, args);
    else
      binding->routine.body(context, session, args);
  } catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
  }
}

void deleteBinding(void* binding) { delete static_cast<Binding*>(binding); }

}  // namespace

std::string routineName(std::initializer_list<std::string> parts) {
  return db::oracle::routineFunctionName(std::vector<std::string>(parts));
}

void registerRoutines(sqlite3* handle, const std::shared_ptr<HostSession>& session,
                      const std::vector<RoutineSpec>& routines) {
  for (const RoutineSpec& routine : routines) {
    auto* binding = new Binding{session, routine};
    // SQLite calls deleteBinding itself when registration fails.
    const int rc = sqlite3_create_function_v2(handle, routine.name.c_str(), routine.argCount, SQLITE_UTF8, binding,
                                              callRoutine, nullptr, nullptr, deleteBinding);
    if (rc != SQLITE_OK)
      throw db::DatabaseError(
          QStringLiteral("Cannot register %1: %2")
              .arg(QString::fromStdString(routine.name), QString::fromUtf8(sqlite3_errmsg(handle))));
  }
}

bool argIsNull(sqlite3_value* value) { return sqlite3_value_type(value) == SQLITE_NULL; }

double argNumber(sqlite3_value* value) { return sqlite3_value_double(value); }

QString argText(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? QString::fromUtf8(text, sqlite3_value_bytes(value)) : QString();
}

void resultText(sqlite3_context* context, const QString& text) {
  if (text.isEmpty()) {
    sqlite3_result_null(context);
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// Whole numbers come back as integers, as Oracle's NUMBER shows them.
void resultNumber(sqlite3_context* context, double value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e15)
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
  else
    sqlite3_result_double(context, value);
}

void resultNull(sqlite3_context* context) { sqlite3_result_null(context); }

sqlite3* contextHandle(sqlite3_context* context) { return sqlite3_context_db_handle(context); }

}  // namespace norda::host
