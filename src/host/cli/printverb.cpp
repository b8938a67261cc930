// norda-host print SUBVERB ...: headless output of the module's printed documents,
// one sub-verb per document, each in a file of its own (print*.cpp).
#include <QApplication>
#include <map>

#include "host/cli/arguments.h"
#include "host/cli/pagebuffers.h"
#include "host/cli/printverbs.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {

// The help for print itself. printHelp falls back to it when the first argument names no document,
// so both "print --help" and "print bogus --help" show it.
const VerbHelp kPrintHelp{
    "norda-host print (sheet | summary | manifest | mirror) (--db DIR | --server URL) ...\n"
    "                 (veja print DOCUMENTO --help)",
    "Imprime um documento do módulo sem janela, pelo mesmo código que seus botões executam:\n"
    "sheet: o romaneio gráfico; summary: o resumo da expedição; manifest: o romaneio\n"
    "matricial; mirror: espelhos de notas fiscais.\n"
    "--db DIR imprime do banco do host em DIR; --server URL do servidor PostgreSQL que URL\n"
    "indica (URI ou cadeia de conexão da libpq; a senha vem de ~/.pgpass ou do arquivo que\n"
    "PGPASSFILE indica, nunca da linha de comando).\n"
    "norda-host print DOCUMENTO --help diz o que um documento faz e o que recebe.\n"};

// Shown for "print sheet --help". Its synopsis lists the options printSheetVerb accepts, so the
// two must change together.
const VerbHelp kPrintSheetHelp{
    "norda-host print sheet (--db DIR | --server URL) --loads N,N... [--company N]\n"
    "                  [--from dd/mm/yyyy --to dd/mm/yyyy]\n"
    "                  [--resumo-linha] [--ordenar-codigo] [--preferencias] [--obs-pedido] [--module PATH]\n"
    "                  --pdf FILE",
    "O romaneio gráfico dos romaneios, em PDF. O arquivo é gravado inteiro ou não é gravado.\n"
    "Com mais de um romaneio, o resumo da expedição segue o romaneio.\n"};

// Shown for "print summary --help"; it must match the options printSummaryVerb accepts.
const VerbHelp kPrintSummaryHelp{
    "norda-host print summary (--db DIR | --server URL) --loads N,N... [--resumo-linha] [--module PATH] --pdf FILE",
    "Só o resumo da expedição dos romaneios (também de um só), em PDF, com as seções por\n"
    "linha de produto quando --resumo-linha é dado. Gravado inteiro ou não é gravado.\n"};

// Shown for "print manifest --help"; its destinations are the five options from dotMatrixOptions.
const VerbHelp kPrintManifestHelp{
    "norda-host print manifest (--db DIR | --server URL) --loads N,N... [--ordenar-codigo] [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)",
    "O romaneio matricial dos romaneios (o Matricial da janela de romaneios), em bytes ESC/P,\n"
    "na grade de texto das páginas, na listagem de seus textos, em PDF, ou como trabalho bruto\n"
    "para uma fila de impressão. A grade (--text) é o retrato de cada página no passo padrão:\n"
    "um texto condensado com mais caracteres do que células é cortado na última célula, e um\n"
    "aviso diz isso. A listagem (--list) traz cada texto inteiro, uma linha separada por\n"
    "tabulação cada, sob uma linha de cabeçalho: página, linha, coluna, passo (cpp),\n"
    "atributos, cor e o texto.\n"};

// Shown for "print mirror --help". Its layout names are text here, while the verb checks --layout
// against isMirrorLayout, so a new layout needs both updated.
const VerbHelp kPrintMirrorHelp{
    "norda-host print mirror (--db DIR | --server URL) --layout NAME --invoices N,N... [--module PATH]\n"
    "                  (--escp FILE | --text FILE | --list FILE | --pdf FILE | --printer QUEUE)",
    "Os espelhos das notas com o leiaute de uma instalação (dovesca, lastroviva, pinel,\n"
    "bruncato, colmeda), na ordem do número da nota, em bytes ESC/P, na grade de texto das\n"
    "páginas, na listagem de seus textos, em PDF, ou como trabalho bruto para uma fila de\n"
    "impressão. --invoices recebe os números internos das notas (a coluna \"Interno\" da\n"
    "janela de notas), não os impressos. A grade (--text) é o retrato de cada página no passo\n"
    "padrão: um texto condensado com mais caracteres do que células é cortado na última\n"
    "célula, e um aviso diz isso. A listagem (--list) traz cada texto inteiro, uma linha\n"
    "separada por tabulação cada, sob uma linha de cabeçalho: página, linha, coluna, passo\n"
    "(cpp), atributos, cor e o texto.\n"};

namespace {

// One row of the document table: the sub-verb's runner, which receives the arguments after the
// document name, and its help.
struct Document {
  int (*run)(const QStringList&);
  const VerbHelp& help;
};

// A static local, so the map is built once on first use and every lookup shares it. Keys are
// matched exactly and case-sensitively.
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

// Only the first argument is examined. "print sheet --help" gives the sheet's help, but "print
// --help sheet" gives the general print help, because "--help" comes first.
const VerbHelp& printHelp(const QStringList& arguments) {
  const auto found = documents().find(arguments.value(0));
  return found == documents().end() ? kPrintHelp : found->second.help;
}

// main's dispatch has already set the offscreen platform and made a QApplication before this runs.
int printVerb(const QStringList& arguments) {
  if (arguments.isEmpty())
    throw UsageError(QStringLiteral("print deve ser seguido de um documento: sheet, summary, mirror ou manifest"));
  const auto found = documents().find(arguments.first());
  if (found == documents().end()) throw UsageError(QStringLiteral("documento desconhecido: %1").arg(arguments.first()));
  // Called only after the document name is known to be valid and before any page is drawn. The
  // settings are process-wide and stay for the rest of the run.
  keepPageBuffers();
  // mid(1) drops the document name, so each document's Arguments sees only its own options.
  return found->second.run(arguments.mid(1));
}

}  // namespace norda::host::cli
