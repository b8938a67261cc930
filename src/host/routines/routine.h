// How a host routine is declared and registered: a body that receives the host's
// session and its SQL arguments, under the SQLite function name the translator calls
// (see routinename.h). A body reports a failure by throwing; the message becomes the
// error of the statement that called the routine.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "host/hostsession.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace norda::host {

using RoutineBody = void (*)(sqlite3_context* context, HostSession& session, sqlite3_value** args);
// The body of a routine whose text result depends only on its arguments (and on data
// that does not change while one statement runs): within one statement it runs once
// for the same arguments. An empty text is NULL.
using TextOfArguments = QString (*)(sqlite3* handle, sqlite3_value** args);

struct RoutineSpec {
  std::string name;  // SQLite function name
  int argCount;
  RoutineBody body;                          // nullptr for a routine given by textOfArguments
  TextOfArguments textOfArguments = nullptr;
};

// Name of SCHEMA.ROUTINE or SCHEMA.PACKAGE.ROUTINE under the naming rule.
std::string routineName(std::initializer_list<std::string> parts);

void registerRoutines(sqlite3* handle, const std::shared_ptr<HostSession>& session,
                      const std::vector<RoutineSpec>& routines);

// Arguments and results.
bool argIsNull(sqlite3_value* value);
double argNumber(sqlite3_value* value);                          // 0 for NULL
QString argText(sqlite3_value* value);                           // "" for NULL
void resultText(sqlite3_context* context, const QString& text);  // "" gives NULL
void resultNumber(sqlite3_context* context, double value);
void resultNull(sqlite3_context* context);  // what a procedure returns
sqlite3* contextHandle(sqlite3_context* context);

// The routine groups.
std::vector<RoutineSpec> sessionRoutines();
std::vector<RoutineSpec> errorMessageRoutines();
std::vector<RoutineSpec> loadRoutines();
std::vector<RoutineSpec> customerRoutines();
std::vector<RoutineSpec> invoiceRoutines();
std::vector<RoutineSpec> taxRoutines();
std::vector<RoutineSpec> inconsistencyRoutines();
std::vector<RoutineSpec> shippingStockRoutines();

}  // namespace norda::host
