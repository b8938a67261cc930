#include "platform/ui/dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "platform/ui/printdialog.h"

namespace norda::ui {

namespace {

// A box without a title of its own is captioned by its kind.
QString captionOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QStringLiteral("Informação");
    case MessageKind::Warning:
      return QStringLiteral("Aviso");
    case MessageKind::Error:
      break;
  }
  return QStringLiteral("Erro");
}

}  // namespace

void StandardDialogs::showMessage(const MessageRequest& request) {
  const QString title = request.title.isEmpty() ? captionOf(request.kind) : request.title;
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

bool StandardDialogs::executePrintDialog(PrintDialog& dialog, QWidget* parent) {
  QPrintDialog box(&dialog.printer(), parent);
  box.setOption(QAbstractPrintDialog::PrintPageRange, dialog.pageRangeEnabled);
  return box.exec() == QDialog::Accepted;
}

int StandardDialogs::showModal(QDialog& window) { return window.exec(); }

}  // namespace norda::ui
