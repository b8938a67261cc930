// The window that shows a long dot-matrix job being sent to its queue, with a button
// that cancels it. It appears only when sending takes more than a moment, and only in
// a program with a window system; elsewhere the job is sent without it.
#pragma once

#include <QString>
#include <memory>

#include "platform/dotmatrix/printerqueue.h"

class QProgressDialog;

namespace norda::dotmatrix {

class SendingProgress {
 public:
  explicit SendingProgress(const QString& queue);
  ~SendingProgress();
  SendingProgress(const SendingProgress&) = delete;
  SendingProgress& operator=(const SendingProgress&) = delete;

  // What sendRawJob calls with the bytes sent; false once the user has cancelled.
  SendProgress callback();

 private:
  std::unique_ptr<QProgressDialog> dialog_;  // null without widgets
};

}  // namespace norda::dotmatrix
