#include "host/cli/batchprogress.h"

#include <unistd.h>

namespace norda::host::cli {

BatchProgress::BatchProgress(Counting counting, std::FILE* stream)
    : counting_(counting), stream_(stream), terminal_(isatty(fileno(stream)) == 1) {
  clock_.start();
}

BatchProgress::~BatchProgress() {
  if (shown_) std::fputc('\n', stream_);
}

void BatchProgress::report(int done, int total) {
  if (!terminal_) return;
  const qint64 seconds = clock_.elapsed() / 1000;
  if (counting_ == Counting::Documents)
    std::fprintf(stream_, "\r%d of %d documents, %lld:%02lld", done, total, seconds / 60, seconds % 60);
  else
    std::fprintf(stream_, "\r%d %s laid out, %lld:%02lld", done, done == 1 ? "page" : "pages", seconds / 60,
                 seconds % 60);
  std::fflush(stream_);
  shown_ = true;
}

void BatchProgress::reportTo(void* progress, int32_t done, int32_t total) {
  static_cast<BatchProgress*>(progress)->report(done, total);
}

}  // namespace norda::host::cli
