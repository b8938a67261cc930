// norda-host print SUBVERB ...: headless output of the module's printed documents,
// one sub-verb per document, each in a file of its own (print*.cpp).
#include <QApplication>
#include <map>

#include "host/cli/arguments.h"
#include "host/cli/pagebuffers.h"
#include "host/cli/printverbs.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

const VerbHelp kPrintHelp{
    "norda-host print (sheet | summary | manifest | mirror) (--db DIR | --server URL) ...\n"
    "                 (see print DOCUMENT --help)",
    "Prints a document of the module without a window, by the same code its buttons run:\n"
    "sheet: the graphic loading sheet; summary: the expedition summary; manifest: the\n"
    "dot-matrix loading sheet; mirror: invoice mirrors.\n"
    "--db DIR prints from the host database in DIR; --server URL from the PostgreSQL server\n"
    "URL names (a libpq URI or connection string; the password comes from ~/.pgpass or the\n"
    "file PGPASSFILE names, never from the command line).\n"
    "norda-host print DOCUMENT --help tells what one document does and takes.\n"};

const VerbHelp kPrintSheetHelp{
    "norda-host print sheet (--db DIR | --server URL) --loads N,N... [--company N]\n"
    "                  [--from dd/mm/yyyy --to dd/mm/yyyy]\n"
    "                  [--resumo-linha] [--ordenar-codigo] [--preferencias] [--obs-pedido] [--module PATH]\n"
    "                  --pdf FILE",
    "The graphic loading sheet of the loads, as PDF. The file is written whole or not at all.\n"
    "With more than one load the expedition summary follows the sheet.\n"};

const VerbHelp kPrintSummaryHelp{
    "norda-host print summary (--db DIR | --server URL) --loads N,N... [--resumo-linha] [--module PATH] --pdf FILE",
    "The expedition summary of the loads alone (one load too), as PDF, with the product-line\n"
    "sections when --resumo-linha is given. Written whole or not at all.\n"};

const VerbHelp kPrintManifestHelp{
    "norda-host print manifest (--db DIR | --server URL) --loads N,N... [--ordenar-codigo] [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)",
    "The dot-matrix loading sheet of the loads (the manifest window's Matricial), as ESC/P\n"
    "bytes, the text page grid, the listing of its texts, PDF, or a raw job to a printer queue.\n"
    "The grid (--text) is a picture of each page at the default pitch: a condensed text with\n"
    "more characters than cells is cut at the last cell, and a warning says so. The listing\n"
    "(--list) holds every text whole, one tab-separated line each under a header line:\n"
    "page, row, column, pitch (cpp), attributes, colour and the text.\n"};

const VerbHelp kPrintMirrorHelp{
    "norda-host print mirror (--db DIR | --server URL) --layout NAME --invoices N,N... [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)",
    "The invoice mirrors of the invoices with one installation's layout (dovesca, lastroviva,\n"
    "pinel, bruncato, colmeda), in invoice-number order, as ESC/P bytes, the text page grid,\n"
    "the listing of their texts, PDF, or a raw job to a printer queue. --invoices takes the\n"
    "invoices' internal numbers (the \"Interno\" column of the invoice window), not the\n"
    "printed ones. The grid (--text) is a picture of each page at the default pitch: a\n"
    "condensed text with more characters than cells is cut at the last cell, and a warning\n"
    "says so. The listing (--list) holds every text whole, one tab-separated line each under\n"
    "a header line: page, row, column, pitch (cpp), attributes, colour and the text.\n"};

namespace {

struct Document {
  int (*run)(const QStringList&);
  const VerbHelp& help;
};

const std::map<QString, Document>& documents() {
  static const std::map<QString, Document> table{
      {QStringLiteral("sheet"), {printSheetVerb, kPrintSheetHelp}},
      {QStringLiteral("mirror"), {printMirrorVerb, kPrintMirrorHelp}},
      {QStringLiteral("manifest"), {printManifestVerb, kPrintManifestHelp}},
      {QStringLiteral("summary"), {printSummaryVerb, kPrintSummaryHelp}},
  };
  return table;
}

}  // namespace

const VerbHelp& printHelp(const QStringList& arguments) {
  const auto found = documents().find(arguments.value(0));
  return found == documents().end() ? kPrintHelp : found->second.help;
}

int printVerb(const QStringList& arguments) {
  if (arguments.isEmpty())
    throw UsageError(QStringLiteral("print deve ser seguido de um documento: sheet, summary, mirror ou manifest"));
  const auto found = documents().find(arguments.first());
  if (found == documents().end()) throw UsageError(QStringLiteral("documento desconhecido: %1").arg(arguments.first()));
  keepPageBuffers();
  return found->second.run(arguments.mid(1));
}

}  // namespace norda::host::cli
