#include "platform/ui/dialogs.h"

#include "platform/ui/printdialog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace norda::ui {

void StandardDialogs::showMessage(const MessageRequest& request) {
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

bool StandardDialogs::executePrintDialog(PrintDialog& dialog, QWidget* parent) {
  QPrintDialog box(&dialog.printer(), parent);
  box.setOption(QAbstractPrintDialog::PrintPageRange, dialog.pageRangeEnabled);
  return box.exec() == QDialog::Accepted;
}

int StandardDialogs::showModal(QDialog& window) { return window.exec(); }

}  // namespace norda::ui
