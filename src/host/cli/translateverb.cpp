// norda-host translate: prints the text of the Oracle statement read from standard
// input for an engine: SQLite (the default) or PostgreSQL.
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"
#include "platform/db/oracle/translation.h"

namespace norda::host::cli {

const VerbHelp kTranslateHelp{"norda-host translate [--target sqlite|postgresql] < statement",
                              "Imprime o texto do comando Oracle lido da entrada padrão para o motor dado\n"
                              "(sqlite, o padrão, ou postgresql), como o componente de consulta do módulo o executa.\n"};

namespace {

db::oracle::Target targetOf(const QString& name) {
  if (name == QLatin1String("sqlite")) return db::oracle::Target::SQLite;
  if (name == QLatin1String("postgresql")) return db::oracle::Target::PostgreSQL;
  throw UsageError(QStringLiteral("destino desconhecido \"%1\": use sqlite ou postgresql").arg(name));
}

}  // namespace

int translateVerb(const QStringList& arguments) {
  const Arguments args(arguments, {QStringLiteral("--target")}, {});
  const db::oracle::Target target = targetOf(args.value(QStringLiteral("--target"), QStringLiteral("sqlite")));
  const QString statement = readStatement();
  std::printf("%s\n", db::oracle::translate(statement.toStdString(), target)->sql.c_str());
  return 0;
}

}  // namespace norda::host::cli
