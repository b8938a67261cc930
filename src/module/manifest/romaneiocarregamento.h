// ppRpt_Romaneio_Carregamento, the graphic loading sheet ("Expedição - Romaneio"): for
// each selected load, per shipping place and packaging type, the orders in loading
// order with their items, each packaging type closed by a product summary and each
// load by the list of its slaughter lots. Rows come from Q_Relatorio (ordered by load,
// place, packaging type, loading order and order); the three summaries are
// sub-reports over their own queries, reopened by the footers that print them.
// The definition is spread over romaneio*.cpp and resumo*.cpp; the report events are
// in romaneioeventos.cpp. Positions are millimetres; widths the events set are
// screen pixels converted (96 per inch), as the report was designed in pixels.
#pragma once

#include "platform/db/query.h"
#include "platform/report/querypipeline.h"
#include "platform/report/region.h"
#include "platform/report/report.h"
#include "platform/report/shapes.h"
#include "platform/report/subreport.h"
#include "platform/report/textelements.h"

namespace norda::module {

// What the manifest window hands the report at report start: its print options and
// the texts of its company combo and date edits.
struct OpcoesRomaneio {
  QString empresa;      // the company text of combo_empresas
  QString dataInicial;  // as the date edits show them
  QString dataFinal;
  bool naoExpedidos = true;        // CheckBox1
  bool expedidos = false;          // CheckBox2
  bool resumoLinha = false;        // cbxResumoLinha
  bool ordenarResumo = false;      // chkOrdenarResumo: summaries by product code
  bool preferenciasLinha = false;  // chkPreferenciasLinha
  bool obsPedido = false;          // CHK_ImprimirPorPedido
};

class TppRomaneioCarregamento : public report::Report {
 public:
  TppRomaneioCarregamento();
  TppRomaneioCarregamento(const TppRomaneioCarregamento&) = delete;
  TppRomaneioCarregamento& operator=(const TppRomaneioCarregamento&) = delete;

  OpcoesRomaneio opcoes;

  db::Query Q_Relatorio;
  db::Query Q_ResumoLocalEmbarque;
  db::Query Q_ResumoDataProducao;
  db::Query Q_ResumoAbate;
  report::QueryPipeline Relatorio{Q_Relatorio};
  report::QueryPipeline ResumoLocalEmbarque{Q_ResumoLocalEmbarque};
  report::QueryPipeline ppBDEResumoDataProducao{Q_ResumoDataProducao};
  report::QueryPipeline ppResumoAbate{Q_ResumoAbate};

  double habilitaPEPS = 0;    // product lines with FIFO enabled, counted at report start
  double pedidoExpedido = 0;  // lot rows of the first load of the run, counted at report start

  // Page header.
  report::Picture* ppImage1 = nullptr;
  report::Label* ppLabel16 = nullptr;
  report::Label* rLbData = nullptr;
  report::CheckMark* rchkNaoExpedidos = nullptr;
  report::CheckMark* rchkExpedidos = nullptr;
  report::CheckMark* rchkObsPedido = nullptr;
  report::CheckMark* rcbxResumoLinha = nullptr;
  report::CheckMark* rchkOrdenarResumo = nullptr;
  report::CheckMark* rchkPreferenciasLinha = nullptr;
  // Load header.
  report::Label* ppLabel18 = nullptr;
  report::Label* ppLabel20 = nullptr;
  report::Label* ppLabel26 = nullptr;
  report::DataField* ppDBText24 = nullptr;
  report::DataField* ppDBText25 = nullptr;
  report::DataField* ppDBText26 = nullptr;
  report::Label* ppLabel7 = nullptr;
  report::Region* ppRegion2 = nullptr;
  report::Box* sCabecalho = nullptr;
  report::Label* lbDias = nullptr;
  report::Label* lbSIF = nullptr;
  // Order header and items.
  report::Label* ppLblNota = nullptr;
  report::DataField* ppDBText11 = nullptr;
  report::Label* pplblPedidoOBS = nullptr;
  report::DataField* ppOBSPedido = nullptr;
  report::DataField* dbDescricaoProduto = nullptr;
  report::Box* sDescricao = nullptr;
  report::DataField* dbDias = nullptr;
  report::DataField* dbSIF = nullptr;
  // Load footer.
  report::SubReport* SRResumoAbate = nullptr;
  report::Label* lbnDiasMaximo = nullptr;
  // Packaging footer and its two alternative summaries.
  report::SubReport* ppSRResumoRomaneioExpedido = nullptr;
  report::SubReport* ppSRResumoRomaneio = nullptr;
  report::Label* ppLblDataProducao = nullptr;
  report::Label* ppLblDataValidade = nullptr;
  report::DataField* ppDBTextDataProducao = nullptr;
  report::DataField* ppDBTextDataValidade = nullptr;
  report::Region* ppObservacaoResumoLocal = nullptr;
  report::Region* ppObservacaoResumoData = nullptr;
  report::DataField* ppDBMemo1 = nullptr;
  report::DataField* ppDBMemo2 = nullptr;
  std::vector<report::Element*> linhasInvoiceResumos;  // the twelve invoice labels and fields of the summaries
  // Page footer.
  report::Label* ppUser = nullptr;

  report::Group* ppGroup2 = nullptr;  // load
  report::Group* ppGroup1 = nullptr;  // shipping place
  report::Group* ppGroup7 = nullptr;  // packaging type
  report::Group* ppGroup8 = nullptr;  // order

  // Events (romaneioeventos.cpp).
  void ppRpt_Romaneio_CarregamentoBeforePrint();
  void ppHeaderBand1BeforePrint();
  void ppGroupHeaderBand1BeforePrint();
  void ppGroupHeaderBand8BeforePrint();
  void ppDBText11Print();
  void ppGroupFooterBand2BeforePrint();
  void ppGroupFooterBand7BeforePrint();
  void ppSummaryBand1BeforePrint();

 private:
  // Parts of the definition (romaneiocabecalho.cpp, romaneioitens.cpp, resumo*.cpp).
  void montaPagina();
  void montaCabecalhoRomaneio(report::Band& band);
  void montaEmbalagemEPedido(report::Band& cabecalhoEmbalagem, report::Band& cabecalhoPedido,
                             report::Band& rodapePedido);
  void montaItens(report::Band& band);
  void montaRodapeRomaneio(report::Band& band);
  void montaRodapeEmbalagem(report::Band& band);
  void montaResumoLocalEmbarque(report::Report& resumo);
  void montaResumoDataProducao(report::Report& resumo);
  void montaResumoAbate(report::Report& resumo);
  report::DataField& documentosEObservacao(report::Band& band, report::DataPipeline& resumo,
                                           const report::FontSpec& fonteRotulos, double topoRegiaoMm,
                                           double esquerdaMemoMm, report::Region*& regiao);
  void aplicaObservacaoPedido();

  bool logotipoLido_ = false;  // ppImage1's tag: the logo is read once in the report's life
};

}  // namespace norda::module
