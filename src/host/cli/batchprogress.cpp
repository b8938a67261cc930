/*
 * Writes progress lines that start with a carriage return only when the stream is a terminal,
 * while notices are always written. shown_ records that a progress line is still open, so notice
 * and the destructor end it with a newline first. reportTo and noticeTo adapt the two methods to C
 * callbacks whose void context is the BatchProgress.
 */
#include "host/cli/batchprogress.h"

#include <unistd.h>

#include <QStringList>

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
  // Whole seconds are split into minutes and seconds: 65 s prints as 1:05.
  const qint64 seconds = clock_.elapsed() / 1000;
  if (counting_ == Counting::Documents)
    std::fprintf(stream_, "\r%d de %d documentos, %lld:%02lld", done, total, seconds / 60, seconds % 60);
  else
    std::fprintf(stream_, "\r%d %s, %lld:%02lld", done, done == 1 ? "página montada" : "páginas montadas", seconds / 60,
                 seconds % 60);
  std::fflush(stream_);
  shown_ = true;
}

void BatchProgress::notice(const char* text) {
  if (shown_) std::fputc('\n', stream_);
  // Notice lines end with their own newline, so the destructor adds one only if a report follows.
  shown_ = false;
  for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n')))
    std::fprintf(stream_, "norda-host print: %s\n", line.toLocal8Bit().constData());
  std::fflush(stream_);
}

void BatchProgress::noticeTo(void* progress, const char* text) { static_cast<BatchProgress*>(progress)->notice(text); }

void BatchProgress::reportTo(void* progress, int32_t done, int32_t total) {
  static_cast<BatchProgress*>(progress)->report(done, total);
}

}  // namespace norda::host::cli
