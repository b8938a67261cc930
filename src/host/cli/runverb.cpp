// norda-host run (--db DIR | --server URL) [--module PATH] [--language N]
// norda-host demo [--db DIR | --server URL] [--module PATH] [--size N]
// Both open the host window with the module bound; demo first creates the demo
// database when the folder holds none (a server's database is made by init). Their
// arguments and the display are checked before the window system starts.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "host/app/hostapplication.h"
#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/verbs.h"
#include "host/createdatabase.h"
#include "platform/db/datetime.h"
#include "platform/db/schemas.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaycheck.h"

namespace norda::host::cli {

const VerbHelp kRunHelp{"norda-host run (--db DIR | --server URL) [--module PATH] [--language N]",
                        "Abre a janela do host sobre o banco do host em DIR, ou no servidor PostgreSQL que\n"
                        "URL indica (URI ou cadeia de conexão da libpq; a senha vem de ~/.pgpass ou do\n"
                        "arquivo que PGPASSFILE indica, nunca da linha de comando): grava as linhas de\n"
                        "passagem, carrega o módulo (libexpedicao.so ao lado deste programa, na pasta de\n"
                        "bibliotecas instalada ou na árvore de compilação, ou PATH), chama DBSync e oferece\n"
                        "as exportações do módulo como botões; fechar a janela chama LibExit. --language é\n"
                        "o idioma do usuário passado ao módulo (1 a 3, padrão 1, português). Precisa de uma\n"
                        "tela que alcance (DISPLAY ou WAYLAND_DISPLAY; o xvfb-run dá uma).\n"};

const VerbHelp kDemoHelp{"norda-host demo [--db DIR | --server URL] [--module PATH] [--size N]",
                         "Como run, no banco de demonstração em DIR (padrão ~/.local/share/norda/demo), criado\n"
                         "antes, com --size (1 a 1000, padrão 10) e a data de hoje, quando DIR não tem nenhum;\n"
                         "ou no servidor PostgreSQL que URL indica, cujo banco norda-host init --server criou.\n"
                         "Precisa de uma tela, como run.\n"};

namespace {

// Without a display Qt aborts the process; say so in one line instead.
void requireDisplay() {
  const QString problem = ui::displayProblem();
  if (!problem.isEmpty())
    throw UsageError(QStringLiteral("sem tela: %1; execute sob xvfb-run ou defina uma").arg(problem));
}

int showHost(const HostRunOptions& options) {
  int argc = 1;
  char name[] = "norda-host";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  ui::StandardDialogs dialogs;
  HostApplication host(options, dialogs);
  host.window().show();
  return QApplication::exec();
}

HostRunOptions runOptions(const Arguments& args, const HostLocation& database) {
  HostRunOptions options;
  options.database = database;
  options.modulePath = args.value(QStringLiteral("--module"));
  options.language = args.wholeNumber(QStringLiteral("--language"), 1, 1, 3);
  return options;
}

}  // namespace

int runVerb(const QStringList& arguments) {
  const Arguments args(arguments,
                       databaseOptions() + QSet<QString>{QStringLiteral("--module"), QStringLiteral("--language")}, {});
  const HostRunOptions options = runOptions(args, databaseLocation(args));
  requireDisplay();
  return showHost(options);
}

int demoVerb(const QStringList& arguments) {
  const Arguments args(arguments,
                       databaseOptions() + QSet<QString>{QStringLiteral("--module"), QStringLiteral("--size")}, {});
  const QString defaultDirectory = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                       .filePath(QStringLiteral("norda/demo"));
  const HostLocation database = databaseLocation(args, defaultDirectory);
  const int size = args.wholeNumber(QStringLiteral("--size"), 10, 1, 1000);
  const HostRunOptions options = runOptions(args, database);
  requireDisplay();
  const QString& directory = database.directory;
  if (database.server.isEmpty() && !QFileInfo::exists(db::schemaFile(directory, db::schemaNames().first()))) {
    CreateOptions create;
    create.directory = directory;
    create.demo.size = size;
    create.demo.today = db::today();
    createHostDatabase(create);
    std::printf("Banco de demonstração criado em %s\n", qPrintable(directory));
  }
  return showHost(options);
}

}  // namespace norda::host::cli
