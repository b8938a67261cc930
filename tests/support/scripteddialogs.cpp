#include "support/scripteddialogs.h"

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
  if (!answer.printerName.isEmpty()) printer.setPrinterName(answer.printerName);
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

}  // namespace norda::test
