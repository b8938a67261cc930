#include "platform/hostcontract/espelhonotasaida.h"

#include <QPrinter>

#include "platform/ui/dialogs.h"

namespace norda::hostcontract {

TF_Espelho_Nota_Saida::TF_Espelho_Nota_Saida(ui::Dialogs& dialogs) : dialogs_(dialogs) { RDprint.setDialogs(&dialogs); }

TF_Espelho_Nota_Saida::~TF_Espelho_Nota_Saida() = default;

bool TF_Espelho_Nota_Saida::ExecutaPrintDialog1() {
  if (!dialogs_.executePrintDialog(PrintDialog1, nullptr)) return false;
  if (RDprint.destination.kind == dotmatrix::Destination::Kind::Queue)
    RDprint.destination.target = PrintDialog1.printer().printerName();
  return true;
}

}  // namespace norda::hostcontract
