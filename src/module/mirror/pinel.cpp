// Layout pinel: one page per invoice on a longer form of its own.
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

void ConfiguraPaginaPinel(dotmatrix::TRDprint& rdprint) {
  rdprint.TamanhoQteLinhas = 100;
  rdprint.TamanhoQteColunas = 165;
  rdprint.TamanhoQteLPP = dotmatrix::Oito;
  rdprint.FonteTamanhoPadrao = dotmatrix::S20cpp;
}

// Prints nothing yet: the run still walks the invoices, one page each.
void ImprimeNotaPinel(ImpressaoEspelho&) {}

}  // namespace

const LayoutEspelho LayoutPinel{ConfiguraPaginaPinel, ImprimeNotaPinel, false};

}  // namespace norda::module
