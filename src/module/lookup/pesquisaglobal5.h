// TF_PesquisaGlobal5: TF_PesquisaGlobal2's kind of lookup with "Iniciado" first in its
// comparison list, a first ORDER BY chosen by the caller, a ROWID column kept out of
// sight, the search button enabled only while a word is typed, and a search that finds
// exactly one row accepting it at once.
#pragma once

#include "module/lookup/pesquisaclausula.h"

namespace norda::module {

class TF_PesquisaGlobal5 : public TF_PesquisaClausula, public IPesquisaGlobal5 {
  Q_OBJECT
  Q_INTERFACES(norda::module::IPesquisaGlobal5)
 public:
  explicit TF_PesquisaGlobal5(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton*& B_Localiza = botaoPesquisa;

  db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                   const QString& OrderField) override;
  QString Predicado(const QString& operador, const QString& valor) const override;

  void B_LocalizaClick();

 protected:
  void Pesquisa() override { B_LocalizaClick(); }
  void aposAbrir() override;
  void ajustaColunas() override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace norda::module
