// TF_ProcessarContabilizacaoInconsistencia: the window of the accounting flow. It
// lists the rows of NORDA_FIS.INCONSISTENCIA_CONTABILIZACAO in a grid with a row count
// in its footer and prints them as the report "Relação Inconsistências Contabilização".
// The query is opened when the window is created; the grid shows a copy of its rows.
#pragma once

#include "module/errors/inconsistencyreport.h"
#include "module/forms/singleform5.h"
#include "platform/db/query.h"
#include "platform/report/querypipeline.h"
#include "platform/report/report.h"

class QFrame;
class QLabel;
class QTableView;

namespace norda::ui {
class QueryTableModel;
}

namespace norda::module {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  Q_OBJECT
 public:
  // Runs FormCreate and opens Q_Inconsistencia; throws when either fails.
  explicit TF_ProcessarContabilizacaoInconsistencia(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QFrame* ToolButton1;
  QToolButton* B_Imprime;
  db::Query Q_Inconsistencia;
  ui::QueryTableModel* DS_Inconsistencia;
  QTableView* cxGrid1;
  QLabel* cxGrid1Footer;  // the row count under the first column
  report::QueryPipeline Q_Relatorio;
  report::Report Relatorio;

  QString sEmpresaContabil;  // company line of the report header
  QString sPeriodoContabil;  // period line of the report header

  void FormCreate();
  void RelatorioBeforePrint();
  void B_ImprimeClick();

 private:
  void buildGrid();
  void openInconsistencias();

  InconsistencyReportLabels reportLabels_;
};

}  // namespace norda::module
