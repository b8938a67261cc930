// norda-host: the stand-in for the host application. Verbs: init (create a demo
// database), query (run an Oracle statement on one), translate (show the SQLite text
// of an Oracle statement), run (open the host window with the module bound) and demo
// (run on the demo database, created on first use) and print (headless output of a
// printed document). Bad input ends with one line on
// standard error and exit status 2.
#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

QString readStandardInput() {
  QTextStream input(stdin);
  return input.readAll();
}

namespace {

const char* const kUsage =
    "usage: norda-host init --db DIR [--size N] [--today dd/mm/yyyy] [--force]\n"
    "       norda-host query --db DIR [--param name=value ...] < statement\n"
    "       norda-host translate < statement\n"
    "       norda-host run --db DIR [--module PATH] [--language N]\n"
    "       norda-host demo [--db DIR] [--module PATH] [--size N]\n"
    "       norda-host print sheet --db DIR --loads N,N... [--company N] [--from dd/mm/yyyy --to dd/mm/yyyy]\n"
    "                  [--resumo-linha] [--ordenar-codigo] [--preferencias] [--obs-pedido] --pdf FILE\n"
    "       norda-host print manifest --db DIR --loads N,N... [--ordenar-codigo]\n"
    "                                 (--escp FILE | --text FILE | --pdf FILE | --printer QUEUE) [--module PATH]\n"
    "       norda-host print mirror --db DIR --layout NAME --invoices N,N...\n"
    "                               (--escp FILE | --text FILE | --pdf FILE | --printer QUEUE) [--module PATH]\n";

int dispatch(const QString& verb, const QStringList& arguments) {
  static const std::map<QString, std::function<int(const QStringList&)>> verbs{
      {QStringLiteral("init"), initVerb},           {QStringLiteral("query"), queryVerb},
      {QStringLiteral("translate"), translateVerb}, {QStringLiteral("run"), runVerb},
      {QStringLiteral("demo"), demoVerb},           {QStringLiteral("print"), printVerb},
  };
  const auto found = verbs.find(verb);
  if (found == verbs.end()) throw UsageError(QStringLiteral("unknown verb: %1").arg(verb));
  return found->second(arguments);
}

}  // namespace

}  // namespace norda::host::cli

int main(int argc, char** argv) {
  // Only the window verbs need a display; print makes its pages with widgets that are
  // never shown, so it runs without one unless a platform is chosen.
  const bool print = argc > 1 && qstrcmp(argv[1], "print") == 0;
  if (print && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool window = argc > 1 && (qstrcmp(argv[1], "run") == 0 || qstrcmp(argv[1], "demo") == 0 || print);
  const std::unique_ptr<QCoreApplication> application =
      window ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fputs(norda::host::cli::kUsage, stderr);
    return 2;
  }
  const QString verb = arguments.takeFirst();
  try {
    return norda::host::cli::dispatch(verb, arguments);
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what()).section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "norda-host %s: %s\n", qPrintable(verb), qPrintable(message));
    return 2;
  }
}
