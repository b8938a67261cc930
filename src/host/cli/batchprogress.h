// How far a print verb is, shown on standard error only when that is a terminal and
// rewritten in place: documents (loads or invoices) done of their total, "3 de 10
// documentos, 0:05", or, while a PDF's pages are laid out and their total is not yet
// known, the pages so far, "37 páginas montadas, 0:05". Otherwise nothing is written, so that
// scripts and logs see only errors and the module's notices, which are written as lines
// of their own in the style of the verb's errors.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>

namespace norda::host::cli {

class BatchProgress {
 public:
  enum class Counting { Documents, Pages };

  explicit BatchProgress(Counting counting = Counting::Documents, std::FILE* stream = stderr);
  ~BatchProgress();  // ends the line, when one was shown, so that what follows starts afresh
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  void report(int done, int total);  // total: documents only
  // The same for a C callback whose context is a BatchProgress.
  static void reportTo(void* progress, int32_t done, int32_t total);
  // "norda-host print: " and each line of `text` (UTF-8), on a line of its own.
  void notice(const char* text);
  static void noticeTo(void* progress, const char* text);

 private:
  Counting counting_;
  std::FILE* stream_;
  bool terminal_;
  bool shown_ = false;
  QElapsedTimer clock_;
};

}  // namespace norda::host::cli
