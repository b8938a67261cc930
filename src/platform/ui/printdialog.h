// A print dialog component: the options the dialog offers and the printer that
// receives the user's choices (printer, copies, page range). The printer is made on
// first use, so a window that never prints never looks for printers. It is shown
// through the dialogs seam.
#pragma once

#include <memory>

class QPrinter;

namespace norda::ui {

class PrintDialog {
 public:
  PrintDialog();
  ~PrintDialog();
  PrintDialog(const PrintDialog&) = delete;
  PrintDialog& operator=(const PrintDialog&) = delete;

  QPrinter& printer();

  bool pageRangeEnabled = false;  // offers "pages from ... to ..."

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace norda::ui
