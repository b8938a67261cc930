// How far a print verb is through its documents (loads or invoices), shown on standard
// error only when that is a terminal: "3 of 10 documents, 0:05", rewritten in place.
// Otherwise nothing is written, so that scripts and logs see only errors.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>

namespace norda::host::cli {

class BatchProgress {
 public:
  explicit BatchProgress(std::FILE* stream = stderr);
  ~BatchProgress();  // ends the line, when one was shown, so that what follows starts afresh
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  void report(int done, int total);
  // The same for a C callback whose context is a BatchProgress.
  static void reportTo(void* progress, int32_t done, int32_t total);

 private:
  std::FILE* stream_;
  bool terminal_;
  bool shown_ = false;
  QElapsedTimer clock_;
};

}  // namespace norda::host::cli
