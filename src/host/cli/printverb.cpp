// norda-host print SUBVERB ...: headless output of the module's printed documents,
// one sub-verb per document, each in a file of its own (print*.cpp).
#include <QApplication>
#include <functional>
#include <map>

#include "host/cli/arguments.h"
#include "host/cli/printverbs.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

const VerbHelp kPrintHelp{
    "norda-host print sheet --db DIR --loads N,N... [--company N] [--from dd/mm/yyyy --to dd/mm/yyyy]\n"
    "                  [--resumo-linha] [--ordenar-codigo] [--preferencias] [--obs-pedido] [--module PATH]\n"
    "                  --pdf FILE\n"
    "       norda-host print summary --db DIR --loads N,N... [--resumo-linha] [--module PATH] --pdf FILE\n"
    "       norda-host print manifest --db DIR --loads N,N... [--ordenar-codigo] [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --pdf FILE | --printer QUEUE)\n"
    "       norda-host print mirror --db DIR --layout NAME --invoices N,N... [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --pdf FILE | --printer QUEUE)",
    "Prints a document of the module without a window, by the same code its buttons run.\n"
    "sheet: the graphic loading sheet of the loads, as PDF. The file is written whole or not\n"
    "at all. With more than one load the expedition summary follows the sheet.\n"
    "summary: the expedition summary of the loads alone (one load too), as PDF, with the\n"
    "product-line sections when --resumo-linha is given. Written whole or not at all.\n"
    "manifest: the dot-matrix loading sheet of the loads (the manifest window's Matricial).\n"
    "mirror: the invoice mirrors of the invoices (internal numbers) with one installation's\n"
    "layout (dovesca, lastroviva, pinel, bruncato, colmeda), in invoice-number order, as\n"
    "ESC/P bytes, the text page grid, PDF, or a raw job to a printer queue.\n"};

int printVerb(const QStringList& arguments) {
  static const std::map<QString, std::function<int(const QStringList&)>> documents{
      {QStringLiteral("sheet"), printSheetVerb},
      {QStringLiteral("mirror"), printMirrorVerb},
      {QStringLiteral("manifest"), printManifestVerb},
      {QStringLiteral("summary"), printSummaryVerb},
  };
  if (arguments.isEmpty())
    throw UsageError(QStringLiteral("print must be followed by a document: sheet, summary, mirror or manifest"));
  const auto found = documents.find(arguments.first());
  if (found == documents.end()) throw UsageError(QStringLiteral("unknown document: %1").arg(arguments.first()));
  return found->second(arguments.mid(1));
}

}  // namespace norda::host::cli
