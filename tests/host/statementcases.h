// The module's statements with binds from the demo data, one case each, in the order
// they run: the statement tests run them on the host database and on a server's.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/query.h"
#include "platform/db/variant.h"

struct sqlite3;

namespace norda::host::test {

struct Bind {
  const char* name;
  db::Variant value;
};

struct StatementCase {
  std::string name;
  std::vector<Bind> binds;
  bool rows = false;   // the demo data gives it rows
  std::string column{};  // and, when named, this column of the first row reads `value`
  std::string value{};
  std::string loads{};  // the loads in place of the load filter marker, if any
};

// Every statement of the module once; the binds name rows of the demo database that
// `handle` reaches. Writing statements come first where a later one reads what they
// wrote; the caller adds the '*BDE*LANGUAGE' session row before running them.
std::vector<StatementCase> moduleStatementCases(sqlite3* handle);

// A text the key list's insert statements refuse, with the Oracle error they give.
struct KeyListRefusal {
  const char* statement;
  const char* value;
  const char* error;
};

// The texts that are neither a number nor a date in the module's forms, on both engines.
const std::vector<KeyListRefusal>& keyListRefusals();

// The statement NAME over the database of `alias`, with its binds; `loads` replaces the
// load filter marker.
std::unique_ptr<db::Query> prepareStatement(const QString& name, const std::vector<Bind>& binds,
                                            const QString& loads = {},
                                            const QString& alias = QStringLiteral("Data_Base"));

}  // namespace norda::host::test
