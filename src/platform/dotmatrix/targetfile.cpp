#include "platform/dotmatrix/targetfile.h"

namespace norda::dotmatrix {
namespace {

template <typename Step>
void asPrintError(Step step) {
  try {
    step();
  } catch (const files::FileError& error) {
    throw PrintError(error.message());
  }
}

}  // namespace

PrintError fileError(const QString& path, const QString& reason) {
  return PrintError(files::FileError(path, reason).message());
}

TargetFile::TargetFile(const QString& path) : file_(open(path)) {}

files::OutputFile TargetFile::open(const QString& path) {
  try {
    return files::OutputFile(path);
  } catch (const files::FileError& error) {
    throw PrintError(error.message());
  }
}

void TargetFile::write(const QByteArray& bytes) {
  asPrintError([&] { file_.write(bytes); });
}

void TargetFile::commit() {
  asPrintError([&] { file_.commit(); });
}

}  // namespace norda::dotmatrix
