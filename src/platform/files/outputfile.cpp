#include "platform/files/outputfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/interruptcleanup.h"

namespace norda::files {

// The open file as a device whose every write is written whole; the first failure is
// kept (its errno) and every later write fails too.
class OutputFile::Device : public QIODevice {
 public:
  explicit Device(int handle) : handle_(handle) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  ~Device() override { close(); }

  int handle() const { return handle_; }
  int failure() const { return failure_; }
  bool closeHandle() {  // false, with failure() set, when the close reports an error
    const int handle = handle_;
    handle_ = -1;
    if (handle < 0 || ::close(handle) == 0) return true;
    if (!failure_) failure_ = errno;
    return false;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    for (qint64 done = 0; !failure_ && done < size;) {
      const ssize_t written = ::write(handle_, data + done, static_cast<size_t>(size - done));
      if (written > 0)
        done += written;
      else if (written < 0 && errno != EINTR)
        failure_ = errno;
      else if (written == 0)
        failure_ = EIO;
    }
    return failure_ ? -1 : size;
  }

 private:
  int handle_;
  int failure_ = 0;
};

namespace {

QString fileErrorMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason);
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a path leads to: the end of a chain of symbolic links (for a link that
// names no file yet, the file it names).
QString followLinks(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// "<folder>/<name>.XXXXXX.tmp", the name cut so that it stays a legal file name.
QByteArray temporaryTemplate(const QString& target) {
  const QFileInfo info(target);
  QByteArray name = QFile::encodeName(info.fileName());
  name.truncate(NAME_MAX - int(sizeof ".XXXXXX.tmp" - 1));
  return QFile::encodeName(info.absolutePath()) + '/' + name + ".XXXXXX.tmp";
}

// The permissions the document gets: those of the file it replaces, else rw-r--r--.
mode_t documentMode(const QByteArray& target) {
  struct stat existing {};
  if (stat(target.constData(), &existing) == 0) return existing.st_mode & 07777;
  return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void syncFolder(const QString& target) {
  const int folder = open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

FileError::FileError(const QString& path, const QString& reason)
    : std::runtime_error(fileErrorMessage(path, reason).toStdString()), message_(fileErrorMessage(path, reason)) {}

OutputFile::OutputFile(const QString& path) : path_(path), target_(followLinks(path)) {
  const QFileInfo info(target_);
  int handle = -1;
  if (info.exists() && !info.isFile()) {  // a device or a FIFO: no file to put in its place
    handle = open(QFile::encodeName(target_).constData(), O_WRONLY | O_CLOEXEC);
  } else {
    temporary_ = temporaryTemplate(target_);
    handle = mkostemps(temporary_.data(), int(sizeof ".tmp" - 1), O_CLOEXEC);
    if (handle >= 0)
      rememberTemporaryFile(temporary_.constData());
    else
      temporary_.clear();
  }
  if (handle < 0) fail(errnoText(errno));  // nothing above touches errno after the call
  device_ = std::make_unique<Device>(handle);
}

OutputFile::~OutputFile() {
  if (device_) device_->closeHandle();
  discardTemporary();
}

QIODevice& OutputFile::device() { return *device_; }

void OutputFile::write(const QByteArray& bytes) {
  if (device_->write(bytes) != bytes.size()) fail(errnoText(device_->failure()));
}

void OutputFile::commit() {
  if (device_->failure()) fail(errnoText(device_->failure()));
  if (temporary_.isEmpty()) {  // written directly
    if (!device_->closeHandle()) fail(errnoText(device_->failure()));
    return;
  }
  const QByteArray target = QFile::encodeName(target_);
  if (fsync(device_->handle()) != 0 || fchmod(device_->handle(), documentMode(target)) != 0) fail(errnoText(errno));
  if (!device_->closeHandle()) fail(errnoText(device_->failure()));
  if (std::rename(temporary_.constData(), target.constData()) != 0) fail(errnoText(errno));
  forgetTemporaryFile(temporary_.constData());
  temporary_.clear();
  syncFolder(target_);
}

void OutputFile::fail(const QString& reason) const { throw FileError(path_, reason); }

void OutputFile::discardTemporary() {
  if (temporary_.isEmpty()) return;
  unlink(temporary_.constData());
  forgetTemporaryFile(temporary_.constData());
  temporary_.clear();
}

}  // namespace norda::files
