// The host's invoice window as the invoice-mirror layouts see it: the components of
// TF_Espelho_Nota_Saida that they reach (print dialog, dot-matrix print component,
// queries), its two fields and the progress hook of a batch print. The host owns the
// window, sets the components up and keeps them; the module borrows them through the
// host's variable for one call. The host's visible window derives from this class; a
// batch run uses it alone, hidden.
#pragma once

#include <QString>
#include <functional>

#include "platform/db/query.h"
#include "platform/dotmatrix/rdprint.h"
#include "platform/ui/printdialog.h"

namespace norda::ui {
class Dialogs;
}

namespace norda::hostcontract {

class TF_Espelho_Nota_Saida {
 public:
  // dialogs shows the print dialog and the dot-matrix preview; it must outlive the window.
  explicit TF_Espelho_Nota_Saida(ui::Dialogs& dialogs);
  virtual ~TF_Espelho_Nota_Saida();
  TF_Espelho_Nota_Saida(const TF_Espelho_Nota_Saida&) = delete;
  TF_Espelho_Nota_Saida& operator=(const TF_Espelho_Nota_Saida&) = delete;

  ui::PrintDialog PrintDialog1;
  dotmatrix::TRDprint RDprint;

  db::Query Q_Nota_Saida;  // the window's invoice list
  db::Query Q_Imprime_Nota;
  db::Query Q_Item_Nota;
  db::Query Q_Item_Nota_MetodoC;
  db::Query Q_Item_Nota_Servico;
  db::Query Q_Observacao;
  db::Query Q_ObservacaoMarchant;
  db::Query Q_Observacao_MetodoC;
  db::Query Q_VerificaMarchant;
  db::Query Q_VerificaDistribuicao;
  db::Query Q_Parametros;
  db::Query Q_Frete;
  db::Query Q_Resumo;
  db::Query Q_PesoNota;
  db::Query Q_PesquisaEmpresa;
  db::Query Q_Nota_Farinha;

  QString SQLBaseImprimeNota;  // the invoice statement, ending inside its WHERE clause
  double NumeroContinuacao = 0;
  // Called by the print run after each invoice with the invoices printed so far (the
  // run reads its invoices forward-only, so it does not know their total); a batch
  // print sets it to show its progress, the window leaves it empty.
  std::function<void(int feitas)> ProgressoImpressao;

  // PrintDialog1.Execute: false when the user cancels. A job meant for the default
  // printer queue goes where the user chose: the printer's queue or the PDF file, with
  // the page range and copies. A named queue or a file the host set itself is kept.
  bool ExecutaPrintDialog1();

 private:
  ui::Dialogs& dialogs_;
};

}  // namespace norda::hostcontract
