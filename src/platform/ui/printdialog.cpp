#include "platform/ui/printdialog.h"

#include <QPrinter>

namespace norda::ui {

PrintDialog::PrintDialog() = default;
PrintDialog::~PrintDialog() = default;

QPrinter& PrintDialog::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

}  // namespace norda::ui
