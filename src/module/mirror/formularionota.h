// The invoice page shared by the dovesca, lastroviva and pinel forms: a table of where
// each value stands on the pre-printed form, and the printing of one invoice over such
// a table. The forms differ only in their tables, so a form is written as another
// form's table with its differences applied.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "module/mirror/impressaoespelho.h"

namespace norda::module {

// A text taken from the host window's queries at the time it is printed; a null text
// prints nothing (the field's condition does not hold).
using TextoNota = std::function<QString(TF_Espelho_Nota_Saida& janela)>;

// A value at a fixed cell of the page.
struct CampoFixo {
  int linha;
  int coluna;
  dotmatrix::TFonte fonte;  // none: the job's default pitch
  TextoNota texto;
};

// One column of a product row, its text taken from the row Q_Item_Nota stands on.
struct ColunaItem {
  int coluna;
  TextoNota texto;
};

struct FormularioNota {
  std::vector<CampoFixo> cabecalho;  // company, invoice number, operation, customer
  int primeiraLinhaItens;            // the body's first row
  std::vector<ColunaItem> colunasItem;
  // Item rows without a product code print their text and Suframa discount; without
  // this every item row prints as a product row.
  bool imprimeLinhasDeTexto;
  int colunaObservacoesNota;  // the invoice's own remarks; the tax-group remarks stay at 9
  // A blank row when the body is short, then the CIF freight clause.
  bool imprimeClausulaFrete;
  std::vector<CampoFixo> totaisETransporte;
  // The heading row of the ICMS summary and of the guideline price list; the list's
  // title stands one row above, its entries on the four rows below.
  int linhaResumo;
  std::vector<CampoFixo> pedido;  // invoices made from an order only
};

// Prints the current invoice of Q_Imprime_Nota on one page of the form.
void ImprimeNotaFormulario(ImpressaoEspelho& impressao, const FormularioNota& formulario);

}  // namespace norda::module
