// A file written under a temporary name and renamed into place by commit(), so that a
// failed run leaves no half-written file; a device (a printer port) is written directly.
// Failures are PrintErrors that name the file.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/dotmatrix/printerror.h"

class QFileDevice;
class QIODevice;

namespace norda::dotmatrix {

PrintError fileError(const QString& path, const QString& reason);

class TargetFile {
 public:
  explicit TargetFile(const QString& path);
  ~TargetFile();
  TargetFile(const TargetFile&) = delete;
  TargetFile& operator=(const TargetFile&) = delete;

  QIODevice& device();
  void write(const QByteArray& bytes);
  void commit();

 private:
  QString path_;
  std::unique_ptr<QFileDevice> file_;
};

}  // namespace norda::dotmatrix
