// A document file written whole or not at all, as git and editors write theirs: the
// bytes go to a temporary file in the target's folder, every write is checked, and the
// file is flushed, synced to disk and only then renamed over the target, so a full disk
// or an interruption leaves the target as it was. A target that is no regular file (a
// printer port or another device, a FIFO) is written directly; a symbolic link is
// followed, so the file it names is replaced and the link stays.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

class QIODevice;

namespace norda::files {

// A file that could not be written; the message names it and says why.
class FileError : public std::runtime_error {
 public:
  FileError(const QString& path, const QString& reason);
  const QString& message() const { return message_; }

 private:
  QString message_;
};

class OutputFile {
 public:
  explicit OutputFile(const QString& path);  // throws FileError
  ~OutputFile();                             // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // For writers that take a device and do not look at what a write returns (the PDF
  // writer): a failed write is remembered, and commit() reports it.
  QIODevice& device();
  void write(const QByteArray& bytes);  // throws FileError
  // Flushes, syncs and puts the file in place. Throws FileError naming the target.
  void commit();

 private:
  class Device;

  [[noreturn]] void fail(const QString& reason) const;
  void discardTemporary();

  QString path_;                    // as given, for messages
  QString target_;                  // the file the document becomes (a link's target)
  QByteArray temporary_;            // encoded path of the temporary file; empty when written directly
  std::unique_ptr<Device> device_;  // over the open file
};

}  // namespace norda::files
