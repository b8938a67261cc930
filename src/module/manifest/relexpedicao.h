// TF_Rel_Expedicao, "Romaneio para Carregamento": the loading-manifest window. The user
// picks a company and a date range, lists the loads by expedition state, selects some
// in the grid and starts a print run, which begins with the selection check and the
// selection collection. The form only moves values between its controls and the
// statement rewriting, the grid model and the collection, which live beside it.
#pragma once

#include <functional>
#include <vector>

#include "module/forms/maskeddateedit.h"
#include "module/forms/printform.h"
#include "module/manifest/romaneiocarregamento.h"
#include "platform/db/datetime.h"
#include "platform/db/query.h"
#include "platform/dotmatrix/rdprint.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace norda::module {

class RomaneioModel;
class TF_Relatorio_Default;
struct PeriodoEstoque;

// Receives a prepared report of the print run: shows, prints or writes it.
using SaidaRelatorio = std::function<void(report::Report&)>;
using SaidaResumo = std::function<void(TF_Relatorio_Default&)>;

// A graphic run without the window's grid: what a person would choose in the window,
// with the loads in place of the grid's selection.
struct ImpressaoRomaneios {
  double empresa = 0;  // CODIGO_EMPRESA
  db::DateTime dataInicial = 0;
  db::DateTime dataFinal = 0;
  std::vector<double> romaneios;
  bool resumoLinha = false;
  bool ordenarResumo = false;
  bool preferenciasLinha = false;
  bool obsPedido = false;
  // Told after each load of a dot-matrix run: the loads done and their total; and after
  // each page a batch PDF run lays out: the pages so far, with total 0 (not known yet).
  std::function<void(int feitos, int total)> progresso;
  // Told the notices a window shows in a box (the loads that give the sheet no row);
  // empty: the box.
  std::function<void(const QString& texto)> aviso;
};

class TF_Rel_Expedicao : public TF_Print_Form {
  Q_OBJECT
 public:
  // hoje gives the workstation's date, the dates the window opens with.
  explicit TF_Rel_Expedicao(ui::ModuleApplication& application, std::function<db::DateTime()> hoje = db::today,
                            QWidget* parent = nullptr);

  QLabel* Label2;
  QComboBox* combo_empresas;  // item data: CODIGO_EMPRESA
  QLabel* Label1;
  MaskedDateEdit* AdrockDateTimeEdit1;
  QLabel* Label3;
  MaskedDateEdit* AdrockDateTimeEdit2;
  QToolButton* b_executa;
  QCheckBox* CheckBox1;  // "Não Expedidos"
  QCheckBox* CheckBox2;  // "Expedidos"
  QCheckBox* cbxResumoLinha;
  QCheckBox* chkOrdenarResumo;
  QCheckBox* chkPreferenciasLinha;
  QCheckBox* CHK_ImprimirPorPedido;
  QTableView* DBGrid1;
  RomaneioModel* DS_Romaneio;  // owned by the window
  QToolButton* b_seleciona;
  QToolButton* SpeedButton1;
  QLabel* L_Status;  // where the last print run's pages went
  dotmatrix::TRDprint RDprint1;  // the dot-matrix sheet's printer

  db::Query Q_Empresa;
  db::Query Q_Romaneio;
  TppRomaneioCarregamento ppRpt_Romaneio_Carregamento;  // its query Q_Relatorio is the sheet's rows
  QStringList TextoSQL;                                 // Q_Relatorio's base statement

  // The loads of the last print run, joined by ","; the print paths read it.
  const QString& clausulaIn() const { return clausula_in; }

  void combo_empresasClick();
  void b_executaClick();
  void b_selecionaClick();
  void B_VisualizaClick(QObject* sender) override;
  void B_ImprimeClick(QObject* sender) override;
  void SpeedButton1Click();

  // The two steps every print run starts with.
  void VerificaSelecao();
  void ColetaRomaneiosSelecionados();

  // Closes the report preview windows left open.
  void QRDestroi();

  // The graphic run of B_ImprimeClick from the selection collection on, with the loads
  // and options of `impressao`; `saida` receives the prepared sheet in place of the
  // preview window and, for more than one load, `saidaResumo` the expedition summary
  // (none is made without it). Refusals are shown through the dialogs seam and end
  // with a silent abort; throws when the company is not one the user may see.
  void ImprimeRomaneios(const ImpressaoRomaneios& impressao, const SaidaRelatorio& saida,
                        const SaidaResumo& saidaResumo = {});
  // The expedition summary alone over the loads of `impressao` (one load too), by the
  // step of the graphic run that makes it; `saida` receives the prepared report.
  void ImprimeResumoRomaneios(const ImpressaoRomaneios& impressao, const SaidaResumo& saida);
  // The dot-matrix run of SpeedButton1Click from the selection collection on, with the
  // loads and options of `impressao`; the job goes where RDprint1 sends it.
  void ImprimeRomaneiosMatricial(const ImpressaoRomaneios& impressao);

 protected:
  void FormShow() override;

 private:
  void montaControles();
  void montaBarraFerramentas();
  void conectaEventos();
  void carregaEmpresas();
  void defineEmpresa(const db::Variant& codigo);
  void defineParametros();
  void abreRomaneios();
  void fechaRomaneios();
  std::vector<bool> linhasSelecionadas() const;
  void ImprimeRomaneio(const SaidaRelatorio& saida, const SaidaResumo& saidaResumo);
  void ImprimeResumoExpedicao(const QString& romaneios, const SaidaResumo& saida);
  void avisa(const QString& texto);
  void ImprimeMatricial();
  void aplicaImpressao(const ImpressaoRomaneios& impressao);
  OpcoesRomaneio opcoesImpressao() const;
  PeriodoEstoque periodoEstoque() const;  // the chosen company and dates

  std::function<db::DateTime()> hoje_;
  QStringList sql_original;  // Q_Romaneio's design statement; every rebuild starts from it
  QString clausula_in;
  std::function<void(int feitos, int total)> progresso_;  // of a batch run
  std::function<void(const QString& texto)> aviso_;       // of a batch run
};

}  // namespace norda::module
