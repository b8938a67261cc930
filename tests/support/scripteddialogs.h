// A scripted stand-in for the dialogs seam: it records every message box, print dialog
// and modal window the code under test shows, answers print dialogs from a queue
// (cancel when none is queued) and lets a test act on each modal window in place of
// the user. Install it with ModuleApplication::setDialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/dialogs.h"

namespace norda::test {

struct PrintAnswer {
  bool accept = false;
  int fromPage = 0;  // 0: all pages
  int toPage = 0;
  int copies = 1;
  QString printerName = {};  // empty: the printer (or file) the dialog proposes
  QString pdfFile = {};      // "Imprimir para arquivo (PDF)" with this file
};

class ScriptedDialogs : public ui::Dialogs {
 public:
  void showMessage(const ui::MessageRequest& request) override;
  bool executePrintDialog(ui::PrintDialog& dialog, QWidget* parent) override;
  int showModal(QDialog& window) override;

  // What was shown, in order.
  std::vector<ui::MessageRequest> messages;
  int printDialogsShown = 0;
  QStringList modalWindows;  // object names

  std::deque<PrintAnswer> printAnswers;
  // Runs in place of the user for each modal window and returns its result; without
  // one the window is rejected, as if closed.
  std::function<int(QDialog&)> onModal;
};

// Plays the user who closes every modal window as soon as it is up, also those shown
// outside the dialogs seam (the module's own modal loops), and notes their object names.
class ModalWindowCloser {
 public:
  ModalWindowCloser();
  QString closed() const { return closed_.join(QLatin1Char(' ')); }  // in order

 private:
  QStringList closed_;
  QTimer user_;
};

}  // namespace norda::test
