// The error of the dot-matrix component: a print call out of place, a destination that
// cannot take the job. When the job could not be sent it was kept in a file, whose path
// the message names and savedPath() holds.
#pragma once

#include <QString>
#include <stdexcept>

namespace norda::dotmatrix {

class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const QString& message, const QString& savedPath = {})
      : std::runtime_error(message.toStdString()), message_(message), savedPath_(savedPath) {}

  const QString& message() const { return message_; }
  const QString& savedPath() const { return savedPath_; }  // empty when nothing was kept

 private:
  QString message_;
  QString savedPath_;
};

}  // namespace norda::dotmatrix
