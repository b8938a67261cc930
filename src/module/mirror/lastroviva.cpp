// Layout lastroviva: the dovesca page on the page the host set up, with four
// differences: no text rows (every item row prints as a product row), the net weight
// always in the billing column, the invoice's own remarks from column 22, and neither
// the blank row nor the freight clause after the remarks.
#include "module/mirror/lastroviva.h"

#include "module/mirror/dovesca.h"
#include "module/mirror/layouts.h"

namespace norda::module {

namespace {

constexpr int kColunaFaturada = 97;

FormularioNota CriaFormularioLastroviva() {
  FormularioNota formulario = FormularioDovesca();
  formulario.imprimeLinhasDeTexto = false;
  for (ColunaItem& coluna : formulario.colunasItem)
    if (coluna.coluna == kColunaFaturada) coluna.texto = PesoLiquidoItem;
  formulario.colunaObservacoesNota = 22;
  formulario.imprimeClausulaFrete = false;
  return formulario;
}

void ImprimeNotaLastroviva(ImpressaoEspelho& impressao) { ImprimeNotaFormulario(impressao, FormularioLastroviva()); }

}  // namespace

const FormularioNota& FormularioLastroviva() {
  static const FormularioNota formulario = CriaFormularioLastroviva();
  return formulario;
}

const LayoutEspelho LayoutLastroviva{nullptr, ImprimeNotaLastroviva, false};

}  // namespace norda::module
