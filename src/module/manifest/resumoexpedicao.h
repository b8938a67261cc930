// F_Relatorio_Resumo_Expedicao, "Resumo por Produto": the products of several loads
// summed together, box products and piece products each with the quantities that
// fall under the customers' restrictions and a grand total of both, and optionally
// the same per product line. The manifest window's print run makes it after the
// loading sheet when more than one load is selected: it sets the load filter of the
// four queries, hangs the grand totals below the last section that prints, shows or
// prints the report and frees it. Positions are millimetres; heights the report was
// designed with in screen pixels are converted (96 per inch).
#pragma once

#include "module/forms/relatoriodefault.h"
#include "platform/db/query.h"
#include "platform/report/querypipeline.h"

namespace norda::module {

class TF_Relatorio_Resumo_Expedicao : public TF_Relatorio_Default {
 public:
  // clausulaIn: the loads of the run, joined by ",".
  explicit TF_Relatorio_Resumo_Expedicao(QString clausulaIn);
  TF_Relatorio_Resumo_Expedicao(const TF_Relatorio_Resumo_Expedicao&) = delete;
  TF_Relatorio_Resumo_Expedicao& operator=(const TF_Relatorio_Resumo_Expedicao&) = delete;

  db::Query Q_ProdutoCaixa;  // also the report's master query
  db::Query Q_ProdutoPeca;
  db::Query Q_LinhaCaixa;
  db::Query Q_LinhaPeca;
  report::QueryPipeline produtoCaixa{Q_ProdutoCaixa};
  report::QueryPipeline produtoPeca{Q_ProdutoPeca};
  report::QueryPipeline linhaCaixa{Q_LinhaCaixa};
  report::QueryPipeline linhaPeca{Q_LinhaPeca};

  // Close the query, put the load filter in place of its marker, open it.
  void AbreComFiltro(db::Query& query);
  // The grand totals go below the piece footer, or the box footer when no piece row
  // prints; both queries must be open.
  void PosicionaTotaisProduto();
  void PosicionaTotaisLinha();

  report::Band* QRBand8 = nullptr;  // title: the loads
  report::Label* QRLabel3 = nullptr;
  report::Label* QRMemo1 = nullptr;
  report::Band* QRBand6 = nullptr;  // the master's detail, prints nothing

  // Box products.
  report::SubDetail* QRSubDetail2 = nullptr;
  report::Band* GroupHeaderBand1 = nullptr;
  report::Band* QRBand1 = nullptr;
  report::Label* QRLabel29 = nullptr;
  report::Label* QRLabel13 = nullptr;
  report::Label* QRLabel14 = nullptr;
  report::Label* QRLabel16 = nullptr;
  report::Label* QRLabel30 = nullptr;
  report::Rule* QRShape6 = nullptr;

  // Piece products.
  report::SubDetail* QRSubDetail3 = nullptr;
  report::Band* QRBand5 = nullptr;
  report::Band* QRBand3 = nullptr;

  report::Band* QRChildBand2 = nullptr;  // grand total of the products
  report::Label* QR_QuantidadeGeral = nullptr;
  report::Label* QR_PesoGeral = nullptr;
  report::Label* QR_QuantidadeGeralRestricao = nullptr;
  report::Label* QR_PesoGeralRestricao = nullptr;

  // Product lines.
  report::SubDetail* QRSubDetail1 = nullptr;
  report::Band* GroupHeaderBand2 = nullptr;
  report::Band* QRBand10 = nullptr;
  report::SubDetail* QRSubDetail4 = nullptr;
  report::Band* GroupHeaderBand3 = nullptr;
  report::Band* QRBand9 = nullptr;

  report::Band* QRChildBand1 = nullptr;  // grand total of the lines
  report::Label* QR_QuantidadeGeral2 = nullptr;
  report::Label* QR_PesoGeral2 = nullptr;

  void QRBand8BeforePrint();
  void QRBand6AfterPrint();
  void QRChildBand2BeforePrint();
  void QRChildBand1BeforePrint();

 private:
  QString clausula_in;
  bool memoPreenchido_ = false;
};

}  // namespace norda::module
