// The file of a job, written whole or not at all (files::OutputFile: a temporary file
// renamed into place; a device, a FIFO or a link's file written through). Failures
// are PrintErrors that name the file.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/dotmatrix/printerror.h"
#include "platform/files/outputfile.h"

class QIODevice;

namespace norda::dotmatrix {

PrintError fileError(const QString& path, const QString& reason);

class TargetFile {
 public:
  explicit TargetFile(const QString& path);

  QIODevice& device() { return file_.device(); }
  void write(const QByteArray& bytes);
  void commit();

 private:
  static files::OutputFile open(const QString& path);
  files::OutputFile file_;
};

}  // namespace norda::dotmatrix
