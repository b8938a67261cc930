// TF_PesquisaGlobal5Report: the lookup for report filters. It searches the caller's
// statement as TF_PesquisaGlobal5 does, can keep to active or inactive rows, and lets
// the user pick one row or tick any number of them; Open hands back the chosen values
// as texts. In multiple selection the statement's first column, SEL, holds each row's
// initial mark. The caller describes each use in parametrosPesquisa, which is reset
// after it.
#pragma once

#include "module/lookup/camposbusca.h"
#include "module/lookup/lookupcontract.h"
#include "module/lookup/pesquisabase.h"

class QCheckBox;
class QTableView;

namespace norda::module {

class GradeSelecao;

class TF_PesquisaGlobal5Report : public TF_PesquisaBase, public CamposBusca, public IPesquisaGlobal5Report {
  Q_OBJECT
  Q_INTERFACES(norda::module::IPesquisaGlobal5Report)
 public:
  explicit TF_PesquisaGlobal5Report(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton*& B_Localiza = botaoPesquisa;
  QTableView* cxGrid1;
  GradeSelecao* DataSource1;  // owned by the grid
  QFrame* pnlAtivo;
  QCheckBox* chkAtivos;
  QCheckBox* chkInativos;
  QFrame* pnlMultiplasSelecao;
  QToolButton* b_SelecionarTodos;
  QToolButton* b_DesmarcarTodos;
  QToolButton* b_InverterSelecao;

  std::optional<QStringList> Open() override;
  QString Predicado(const QString& operador, const QString& valor) const override;

  void B_LocalizaClick();
  void b_SelecionarTodosClick();
  void b_DesmarcarTodosClick();
  void b_InverterSelecaoClick();
  void LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

 protected:
  void Pesquisa() override { B_LocalizaClick(); }
  void DBGrid1DblClick() override;
  void showEvent(QShowEvent* event) override;

 private:
  void preparaGrade();
  void MontaConsulta();
  void reabre(const QStringList& linhas);
  QStringList escolhidos();
  // Sets every row's mark to what novaMarca makes of it.
  template <typename NovaMarca>
  void marcaTodas(NovaMarca novaMarca);

  QStringList colunas_;  // the names of the statement's columns, for the search check
};

}  // namespace norda::module
