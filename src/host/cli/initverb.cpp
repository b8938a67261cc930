// norda-host init --db DIR | --server URL [--role NAME] [--size N] [--today dd/mm/yyyy] [--force]
#include <QElapsedTimer>
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/verbs.h"
#include "host/createdatabase.h"
#include "host/serverdatabase.h"
#include "platform/db/datetime.h"
#include "platform/db/serveraddress.h"
#include "platform/report/displayformat.h"

namespace norda::host::cli {

// The --size range and default stated here are the ones passed to wholeNumber below.
const VerbHelp kInitHelp{
    "norda-host init --db DIR | --server URL [--role NAME] [--size N] [--today dd/mm/yyyy] "
    "[--force]",
    "Cria um banco do host com dados de demonstração: um distribuidor de carnes com suas\n"
    "empresas, clientes, estoque, romaneios, pedidos e notas. --size (1 a 1000, padrão 10)\n"
    "dá o tamanho dos dados e --today (padrão hoje) o último dia deles; o mesmo tamanho e\n"
    "dia dão os mesmos bytes. Um banco existente só é substituído com --force.\n"
    "--db DIR cria o banco na pasta DIR (o banco embutido); --server URL no banco\n"
    "PostgreSQL que URL indica (URI ou cadeia de conexão da libpq), um esquema por esquema\n"
    "Oracle (NORDA, NORDA_VEN, ...), com as rotinas do host como funções do servidor, em\n"
    "uma só transação. A senha não vai na linha de comando: a libpq a lê de ~/.pgpass ou\n"
    "do arquivo que PGPASSFILE indica. No servidor, init cria também o papel de grupo\n"
    "--role (padrão norda_expedicao, sem login nem senha) quando ele não existe e lhe dá\n"
    "o que o módulo precisa: ler as tabelas do host, chamar suas rotinas, criar as\n"
    "tabelas temporárias da sessão e gravar as inconsistências contábeis; um\n"
    "administrador o concede aos usuários das estações (GRANT norda_expedicao TO ana).\n"};

// Validates the options, creates the embedded database in a directory or the schemas on a server,
// and prints where, the size, the day and the elapsed seconds. It returns 0, and errors leave as
// exceptions.
int initVerb(const QStringList& arguments) {
  const Arguments args(
      arguments,
      databaseOptions() + QSet<QString>{QStringLiteral("--size"), QStringLiteral("--today"), QStringLiteral("--role")},
      {QStringLiteral("--force")});
  // No default directory is passed, so one of --db or --server must be given.
  const HostLocation location = databaseLocation(args);
  DemoOptions demo;
  demo.size = args.wholeNumber(QStringLiteral("--size"), 10, 1, 1000);
  demo.today = db::today();
  const QString today = args.value(QStringLiteral("--today"));
  // The length check rejects any text that is not exactly 10 characters long, even when
  // parseDateTime accepts it, so only the full dd/mm/yyyy form passes.
  if (!today.isEmpty() && (!db::parseDateTime(today, demo.today) || today.size() != 10))
    throw UsageError(QStringLiteral("--today deve ser uma data dd/mm/aaaa, não %1").arg(today));
  const bool force = args.flag(QStringLiteral("--force"));
  const QString role = args.value(QStringLiteral("--role"), QString::fromLatin1(kWorkstationRole));
  // values is checked rather than role, because role already holds the default and cannot tell
  // whether --role was actually given.
  if (location.server.isEmpty() && !args.values(QStringLiteral("--role")).isEmpty())
    throw UsageError(QStringLiteral("--role só vale com --server"));
  // An explicitly empty --role value fails here.
  if (role.isEmpty()) throw UsageError(QStringLiteral("--role precisa de um nome"));
  QElapsedTimer timer;
  timer.start();
  QString where;
  if (location.server.isEmpty()) {
    createHostDatabase({location.directory, demo, force});
    where = QStringLiteral("em %1").arg(location.directory);
  } else {
    createServerDatabase({location.server, demo, force, role});
    where = QStringLiteral("no servidor PostgreSQL %1").arg(db::ServerAddress(location.server, {}, {}).name());
  }
  std::printf("Banco do host criado %s (tamanho %d, hoje %s) em %s s\n", qPrintable(where), demo.size,
              qPrintable(db::formatDateTime(QStringLiteral("dd/mm/yyyy"), demo.today)),
              qPrintable(report::formatNumber(QStringLiteral("0.0"), static_cast<double>(timer.elapsed()) / 1000.0)));
  return 0;
}

}  // namespace norda::host::cli
