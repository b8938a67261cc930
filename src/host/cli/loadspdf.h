// The PDF files the module writes of some loads (the loading sheet, the expedition
// summary): the request is made from the verb's arguments, the module's export writes
// into a temporary file beside the --pdf target, and the file replaces the target when
// the export succeeded, or when it wrote the sheet before its summary failed (the
// failure is then reported all the same). On a terminal, standard error counts the pages as they are
// laid out.
#pragma once

namespace norda::host::cli {

class Arguments;

// exportName: an export of type ExImprimeRomaneioArquivoFunction. Throws UsageError for
// bad input, a module without the export or the message the export returned.
int writeLoadsPdf(const Arguments& args, const char* exportName);

}  // namespace norda::host::cli
