// TF_Relatorio_Default: the base of the module's banded reports. It fixes the page
// (A4 portrait, 10 mm margins, Arial), the page header QRBand2 with the company logo
// QRImage1 and the title QRLabel1, and the page footer QRBand4 with the product line,
// the date and time of printing and the page number. A subclass sets the title, adds
// its bands and may disable QRImage1 (setVisible(false)) to print without a logo.
#pragma once

#include "platform/report/report.h"
#include "platform/report/shapes.h"
#include "platform/report/textelements.h"

namespace norda::ui {
class Dialogs;
}

namespace norda::module {

class TF_Relatorio_Default : public report::Report {
 public:
  TF_Relatorio_Default();
  virtual ~TF_Relatorio_Default() = default;

  report::Band& QRBand2;  // page header
  report::Picture& QRImage1;
  report::Label& QRLabel1;  // the title, a placeholder each report replaces
  report::Rule& QRShape1;
  report::Band& QRBand4;  // page footer
  report::Rule& QRShape2;
  report::Label& QRLabel4;
  report::Label& QRLabel5;
  report::SystemData& QRSysData1;  // date and time of printing
  report::Label& QRLabel6;
  report::SystemData& QRSysData2;  // page number

  // The report's print-start event (it does not run over empty data); a subclass
  // that handles the event as well calls this first.
  virtual void F_Relatorio_DefaultBeforePrint();

  // Shows the report in the engine's own preview window, modally through `dialogs`.
  void PreviewModal(ui::Dialogs& dialogs);

 private:
  void CarregaLogotipo();

  bool logoTag_ = false;  // QRImage1's tag: the logo has been read for this instance
};

}  // namespace norda::module
