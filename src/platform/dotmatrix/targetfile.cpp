// Files written whole or not at all.
#include "platform/dotmatrix/targetfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace norda::dotmatrix {

PrintError fileError(const QString& path, const QString& reason) {
  return PrintError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason));
}

TargetFile::TargetFile(const QString& path) : path_(path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile())
    file_ = std::make_unique<QFile>(path);
  else
    file_ = std::make_unique<QSaveFile>(path);
  if (!file_->open(QIODevice::WriteOnly)) throw fileError(path_, file_->errorString());
}

TargetFile::~TargetFile() = default;

QIODevice& TargetFile::device() { return *file_; }

void TargetFile::write(const QByteArray& bytes) {
  if (file_->write(bytes) != bytes.size()) throw fileError(path_, file_->errorString());
}

void TargetFile::commit() {
  auto* saveFile = dynamic_cast<QSaveFile*>(file_.get());
  const bool written = saveFile ? saveFile->commit() : file_->flush();
  if (!written) throw fileError(path_, file_->errorString());
  if (!saveFile) file_->close();
}

}  // namespace norda::dotmatrix
