// Message boxes behind a seam: module code asks here, the default shows Qt's
// standard boxes, and tests install a script that answers and records instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace norda::ui {

enum class MessageKind { Information, Warning, Error };

struct MessageRequest {
  MessageKind kind;
  QString title;
  QString text;
};

using MessageHandler = std::function<void(const MessageRequest&)>;

// Shows a box with a single OK button and returns when it is closed.
void showMessage(MessageKind kind, const QString& text, const QString& title = {});

// Replaces the handler (an empty one restores Qt's boxes); returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);

}  // namespace norda::ui
