// norda-host translate: prints the SQLite text of the Oracle statement read from
// standard input.
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"
#include "platform/db/oracle/translation.h"

namespace norda::host::cli {

const VerbHelp kTranslateHelp{"norda-host translate < statement",
                              "Prints the SQLite text of the Oracle statement read from standard input, as the\n"
                              "module's query component runs it.\n"};

int translateVerb(const QStringList& arguments) {
  const Arguments args(arguments, {}, {});
  const QString statement = readStatement();
  std::printf("%s\n", db::oracle::translate(statement.toStdString())->sqlite.c_str());
  return 0;
}

}  // namespace norda::host::cli
