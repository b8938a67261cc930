// norda-host run --db DIR [--module PATH] [--language N]
// norda-host demo [--db DIR] [--module PATH] [--size N]
// Both open the host window with the module bound; demo first creates the demo
// database when the folder holds none.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "host/app/hostapplication.h"
#include "host/cli/arguments.h"
#include "host/cli/verbs.h"
#include "host/createdatabase.h"
#include "platform/db/datetime.h"
#include "platform/db/schemas.h"
#include "platform/ui/dialogs.h"

namespace norda::host::cli {
namespace {

int showHost(const HostRunOptions& options) {
  ui::StandardDialogs dialogs;
  HostApplication host(options, dialogs);
  host.window().show();
  return QApplication::exec();
}

HostRunOptions runOptions(const Arguments& args, const QString& directory) {
  HostRunOptions options;
  options.databaseDirectory = directory;
  options.modulePath = args.value(QStringLiteral("--module"));
  bool ok = true;
  options.language = args.value(QStringLiteral("--language"), QStringLiteral("1")).toInt(&ok);
  if (!ok) throw UsageError(QStringLiteral("--language must be 1, 2 or 3"));
  return options;
}

}  // namespace

int runVerb(const QStringList& arguments) {
  const Arguments args(arguments, {QStringLiteral("--db"), QStringLiteral("--module"), QStringLiteral("--language")},
                       {});
  return showHost(runOptions(args, args.required(QStringLiteral("--db"))));
}

int demoVerb(const QStringList& arguments) {
  const Arguments args(arguments, {QStringLiteral("--db"), QStringLiteral("--module"), QStringLiteral("--size")}, {});
  const QString defaultDirectory = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                       .filePath(QStringLiteral("norda/demo"));
  const QString directory = args.value(QStringLiteral("--db"), defaultDirectory);
  if (!QFileInfo::exists(db::schemaFile(directory, db::schemaNames().first()))) {
    CreateOptions create;
    create.directory = directory;
    bool ok = true;
    create.demo.size = args.value(QStringLiteral("--size"), QStringLiteral("10")).toInt(&ok);
    if (!ok) throw UsageError(QStringLiteral("--size must be a whole number"));
    create.demo.today = db::today();
    createHostDatabase(create);
    std::printf("Created the demo database in %s\n", qPrintable(directory));
  }
  return showHost(runOptions(args, directory));
}

}  // namespace norda::host::cli
