#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace norda::ui {
namespace {

MessageHandler& currentHandler() {
  static MessageHandler handler;
  return handler;
}

void showStandardBox(const MessageRequest& request) {
  const QString title = request.title.isEmpty() ? QApplication::applicationName() : request.title;
  switch (request.kind) {
    case MessageKind::Information:
      QMessageBox::information(nullptr, title, request.text);
      break;
    case MessageKind::Warning:
      QMessageBox::warning(nullptr, title, request.text);
      break;
    case MessageKind::Error:
      QMessageBox::critical(nullptr, title, request.text);
      break;
  }
}

}  // namespace

void showMessage(MessageKind kind, const QString& text, const QString& title) {
  const MessageRequest request{kind, title, text};
  if (currentHandler()) currentHandler()(request);
  else showStandardBox(request);
}

MessageHandler setMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(currentHandler());
  currentHandler() = std::move(handler);
  return previous;
}

}  // namespace norda::ui
