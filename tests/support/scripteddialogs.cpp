#include "support/scripteddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>

#include "platform/ui/printdialog.h"

namespace norda::test {

void ScriptedDialogs::showMessage(const ui::MessageRequest& request) { messages.push_back(request); }

bool ScriptedDialogs::executePrintDialog(ui::PrintDialog& dialog, QWidget*) {
  ++printDialogsShown;
  if (printAnswers.empty()) return false;
  const PrintAnswer answer = printAnswers.front();
  printAnswers.pop_front();
  if (!answer.accept) return false;
  QPrinter& printer = dialog.printer();
  // As Qt's dialog does: a printer chosen clears the file, a file makes the output a PDF.
  if (!answer.printerName.isEmpty()) {
    printer.setOutputFileName(QString());
    printer.setPrinterName(answer.printerName);
  }
  if (!answer.pdfFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfFile);
  }
  printer.setCopyCount(answer.copies);
  if (answer.fromPage > 0 && dialog.pageRangeEnabled) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(answer.fromPage, answer.toPage);
  } else {
    printer.setPrintRange(QPrinter::AllPages);
  }
  return true;
}

int ScriptedDialogs::showModal(QDialog& window) {
  modalWindows << window.objectName();
  return onModal ? onModal(window) : int(QDialog::Rejected);
}

ModalWindowCloser::ModalWindowCloser() {
  QObject::connect(&user_, &QTimer::timeout, [this] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      closed_ << modal->objectName();
      modal->close();
    }
  });
  user_.start(20);
}

}  // namespace norda::test
