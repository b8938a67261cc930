// TF_PesquisaGlobal: the lookup whose search is a parameter of the caller's statement.
// The caller's statement compares a column with the text parameter :WordSearch (for
// instance UPPER(NOME) LIKE :WordSearch); the dialog only fills in the pattern from
// the typed word and the match mode, and makes such a LIKE test take the word
// literally (its % and _ escaped, the test given an escape clause). A click on a column title sorts by that column,
// rewriting the statement's ORDER BY (ordenaGrade).
#pragma once

#include <vector>

#include "module/lookup/gradeconsulta.h"
#include "module/lookup/lookupcontract.h"
#include "module/lookup/pesquisabase.h"

class QLabel;
class QRadioButton;

namespace norda::module {

class TF_PesquisaGlobal : public TF_PesquisaBase, public IPesquisaGlobal {
  Q_OBJECT
  Q_INTERFACES(norda::module::IPesquisaGlobal)
 public:
  explicit TF_PesquisaGlobal(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton*& B_Pesquisa = botaoPesquisa;
  QLabel* Label1;
  QRadioButton* RadioButton1;  // "Conteúdo"
  QRadioButton* RadioButton2;  // "Iniciado por"
  QRadioButton* RadioButton3;  // "Finalizado por"
  GradeConsulta* DBGrid1;

  db::Query& consulta() override { return Query; }
  db::Variant Open() override;
  db::Variant GetResults(int index) const override;

  void B_PesquisaClick();
  // Sorts by the column of the clicked title.
  void OrdenaGrade(int coluna);

 protected:
  void Pesquisa() override { B_PesquisaClick(); }
  void FormShow();
  void showEvent(QShowEvent* event) override;

 private:
  void defineParametro();
  void reabre();

  std::vector<db::Variant> Results;
};

}  // namespace norda::module
