#include "platform/hostcontract/espelhonotasaida.h"

#include <QPrinter>

#include "platform/ui/dialogs.h"

namespace norda::hostcontract {

TF_Espelho_Nota_Saida::TF_Espelho_Nota_Saida(ui::Dialogs& dialogs) : dialogs_(dialogs) {
  RDprint.setDialogs(&dialogs);
  PrintDialog1.pageRangeEnabled = true;  // the window is a report selection window
}

TF_Espelho_Nota_Saida::~TF_Espelho_Nota_Saida() = default;

bool TF_Espelho_Nota_Saida::ExecutaPrintDialog1() {
  if (!dialogs_.executePrintDialog(PrintDialog1, nullptr)) return false;
  const bool hostChose = RDprint.destination.kind != dotmatrix::Destination::Kind::Queue ||
                         !RDprint.destination.target.isEmpty();
  if (hostChose) return true;
  const QString keepDirectory = RDprint.destination.keepDirectory;
  RDprint.destination = dotmatrix::chosenIn(PrintDialog1.printer());
  RDprint.destination.keepDirectory = keepDirectory;
  return true;
}

}  // namespace norda::hostcontract
