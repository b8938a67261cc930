// Layout bruncato: its own form size; long invoices go on over continuation sheets,
// so the layout changes pages itself.
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

void ConfiguraPaginaBruncato(dotmatrix::TRDprint& rdprint) {
  rdprint.TamanhoQteLinhas = 96;
  rdprint.TamanhoQteColunas = 175;
  rdprint.TamanhoQteLPP = dotmatrix::Oito;
  rdprint.FonteTamanhoPadrao = dotmatrix::S20cpp;
}

// Prints nothing yet, and so changes no page.
void ImprimeNotaBruncato(ImpressaoEspelho&) {}

}  // namespace

const LayoutEspelho LayoutBruncato{ConfiguraPaginaBruncato, ImprimeNotaBruncato, true};

}  // namespace norda::module
