// The print run that every invoice-mirror layout follows: read the billing method,
// ask for the printer unless the job is previewed, set the layout's page, select the
// invoices of key list 1 in invoice-number order, open the job, print one invoice
// after the other (the layout's part, then the window's progress hook) and close the
// job. The run reaches the host's window through the host's variable every time,
// never through a kept pointer, and offers the steps the layouts share: the items,
// the remarks, the company parameters with the freight row, and the printing of texts
// with line breaks.
#pragma once

#include <QString>

#include "platform/hostcontract/espelhonotasaida.h"

namespace norda::module {

using hostcontract::TF_Espelho_Nota_Saida;

class ImpressaoEspelho;

struct LayoutEspelho {
  // The page set-up the layout writes on RDprint before the job opens; null keeps the
  // host's. It stays on the component after the call.
  void (*ConfiguraPagina)(dotmatrix::TRDprint& rdprint);
  // Prints the current invoice of Q_Imprime_Nota.
  void (*ImprimeNota)(ImpressaoEspelho& impressao);
  // False: every invoice takes one page and the run changes the page between invoices.
  bool trocaPaginaPropria;
};

class ImpressaoEspelho {
 public:
  // janela: the address of the host's variable holding its invoice window.
  ImpressaoEspelho(TF_Espelho_Nota_Saida* const* janela, const LayoutEspelho& layout)
      : janela_(janela), layout_(layout) {}

  // Prints the selected invoices in one job, or nothing when the print dialog is
  // cancelled. An error while an invoice prints drops the job (nothing of it is
  // printed or previewed) and reaches the caller unchanged.
  void Executa();

  TF_Espelho_Nota_Saida& Janela() const { return **janela_; }
  const QString& CalculoFaturamento() const { return calculoFaturamento_; }

  // The invoice's items into Q_Item_Nota, on its first row: the statement of
  // Q_Item_Nota_MetodoC for invoices made from an order (ORIGEM "A"), otherwise that of
  // Q_Item_Nota_Servico.
  void AbreItensNota();
  // The same with the statement the host gave Q_Item_Nota.
  void ReabreItensNota();
  // The remark texts into Q_Observacao: the short statement when the invoice's load
  // has orders of marchant agents or is a distribution load, the long one otherwise.
  void AbreObservacoes();
  // Q_Parametros for the current company.
  void AbreParametros();
  // Q_Parametros for the current company; Q_Frete for the invoice and the freight type
  // of the row the items query stands on.
  void AbreParametrosEFrete();
  // Q_Frete alone, as above.
  void AbreFrete();

  // Prints a text that may hold line breaks (CR LF or CR) at a column, one row per
  // line from row Linha, accents removed. Every line but the last advances Linha and
  // LinhasCorpo; the caller advances past the last one.
  void ImprimeLinhasTexto(const QString& texto, int coluna);

  // For the layouts that keep an invoice on one page whatever its length: when the body
  // printed so far reaches `primeiraLinhaBlocos` (the first row of the totals and the
  // carrier), the job carries a warning naming the invoice and the rows. The page
  // prints as it is, as on the form.
  void AvisaCorpoSobreBlocos(int primeiraLinhaBlocos) const;

  int Linha = 0;        // next row of the variable part of the page
  int LinhasCorpo = 0;  // body rows used below the first item row

 private:
  void SelecionaNotas();
  void InformaProgresso() const;  // of the invoice just printed
  double SequencialNota() const;

  TF_Espelho_Nota_Saida* const* janela_;
  const LayoutEspelho& layout_;
  QString calculoFaturamento_;
};

}  // namespace norda::module
