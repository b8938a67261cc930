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
                        "Opens the host window over the host database in DIR, or on the PostgreSQL server\n"
                        "URL names (a libpq URI or connection string; the password comes from ~/.pgpass or\n"
                        "the file PGPASSFILE names, never from the command line): writes the hand-over rows,\n"
                        "loads the module (libexpedicao.so beside this program, in the installed library\n"
                        "folder or in the build tree, or PATH), calls DBSync and offers the module's exports as "
                        "buttons; closing the window\n"
                        "calls LibExit. --language is the user language handed to the module (1 to 3,\n"
                        "default 1, Portuguese). Needs a display it can reach (DISPLAY or WAYLAND_DISPLAY;\n"
                        "xvfb-run gives one).\n"};

const VerbHelp kDemoHelp{"norda-host demo [--db DIR | --server URL] [--module PATH] [--size N]",
                         "As run, on the demo database in DIR (default ~/.local/share/norda/demo), which is\n"
                         "created first, with --size (1 to 1000, default 10) and today's date, when DIR holds\n"
                         "none; or on the PostgreSQL server URL names, whose database norda-host init --server\n"
                         "made. Needs a display, as run.\n"};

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
