// norda-host: the stand-in for the host application. Verbs: init (create a demo
// database), query (run an Oracle statement on one), translate (show the SQLite text
// of an Oracle statement), run (open the host window with the module bound) and demo
// (run on the demo database, created on first use) and print (headless output of a
// printed document). Bad input ends with one line on standard error and exit status 2.
// The window verbs check their arguments before they start the window system.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/cli/arguments.h"
#include "host/cli/runtimefolder.h"
#include "host/cli/verbs.h"
#include "platform/files/interruptcleanup.h"

namespace norda::host::cli {
namespace {

// Which Qt application a verb runs in.
enum class Application {
  Core,       // no widgets
  Offscreen,  // widgets that are never shown: pages made by the module's forms, on the
              // offscreen platform whatever the environment names (a print needs no display)
  Own,        // a window verb: makes its own QApplication once its arguments are checked
};

struct Verb {
  int (*run)(const QStringList&);
  const VerbHelp& help;
  Application application;
};

const std::map<QString, Verb>& verbs() {
  static const std::map<QString, Verb> table{
      {QStringLiteral("init"), {initVerb, kInitHelp, Application::Core}},
      {QStringLiteral("query"), {queryVerb, kQueryHelp, Application::Core}},
      {QStringLiteral("translate"), {translateVerb, kTranslateHelp, Application::Core}},
      {QStringLiteral("run"), {runVerb, kRunHelp, Application::Own}},
      {QStringLiteral("demo"), {demoVerb, kDemoHelp, Application::Own}},
      {QStringLiteral("print"), {printVerb, kPrintHelp, Application::Offscreen}},
  };
  return table;
}

QString usage() {
  QStringList lines;
  for (const auto& [name, verb] : verbs()) lines << QString::fromUtf8(verb.help.synopsis);
  lines << QStringLiteral("norda-host --help | --version | VERB --help");
  return QStringLiteral("uso:   ") + lines.join(QStringLiteral("\n       ")) + QLatin1Char('\n');
}

QString generalHelp() {
  QString text = QStringLiteral(
      "norda-host faz o papel da aplicação host do módulo de expedição: cria e consulta\n"
      "bancos do host e abre a janela do host com o módulo vinculado.\n\n");
  text += usage();
  return text + QStringLiteral("\nnorda-host VERBO --help diz o que um verbo faz.\n");
}

int dispatch(const QString& verb, const QStringList& arguments) {
  const auto found = verbs().find(verb);
  if (found == verbs().end()) throw UsageError(QStringLiteral("verbo desconhecido: %1").arg(verb));
  if (arguments.contains(QStringLiteral("--help"))) {
    const VerbHelp& help = verb == QLatin1String("print") ? printHelp(arguments) : found->second.help;
    std::printf("uso:   %s\n\n%s", help.synopsis, help.description);
    return 0;
  }
  int argc = 1;
  char name[] = "norda-host";
  char* argv[] = {name, nullptr};
  const RuntimeFolder runtimeFolder;  // outlives the application, made below or by the verb
  std::unique_ptr<QCoreApplication> application;
  switch (found->second.application) {
    case Application::Core:
      application = std::make_unique<QCoreApplication>(argc, argv);
      break;
    case Application::Offscreen:
      qputenv("QT_QPA_PLATFORM", "offscreen");
      application = std::make_unique<QApplication>(argc, argv);
      break;
    case Application::Own:
      break;
  }
  return found->second.run(arguments);
}

}  // namespace
}  // namespace norda::host::cli

int main(int argc, char** argv) {
  using namespace norda::host::cli;
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) {
    std::fputs(qPrintable(usage()), stderr);
    return 2;
  }
  const QString verb = arguments.takeFirst();
  if (verb == QStringLiteral("--help") || verb == QStringLiteral("-h")) {
    std::fputs(qPrintable(generalHelp()), stdout);
    return 0;
  }
  if (verb == QStringLiteral("--version")) {
    std::printf("norda-host %s (Qt %s)\n", NORDA_VERSION, qVersion());
    return 0;
  }
  norda::files::removeTemporaryFilesOnInterrupt();
  try {
    const int status = dispatch(verb, arguments);
    // What a verb printed must have reached its reader: a full disk or a closed pipe
    // behind standard output is a failure, not a result.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
      throw std::runtime_error("não foi possível gravar a saída padrão: " + std::string(std::strerror(errno)));
    return status;
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what()).section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "norda-host %s: %s\n", qPrintable(verb), qPrintable(message));
    return 2;
  }
}
