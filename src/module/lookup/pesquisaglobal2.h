// TF_PesquisaGlobal2: a lookup over the caller's statement whose search writes a
// WHERE line on the chosen column ("Contendo" first in its comparison list).
#pragma once

#include "module/lookup/pesquisaclausula.h"

namespace norda::module {

class TF_PesquisaGlobal2 : public TF_PesquisaClausula, public IPesquisaGlobal2 {
  Q_OBJECT
  Q_INTERFACES(norda::module::IPesquisaGlobal2)
 public:
  explicit TF_PesquisaGlobal2(ui::ModuleApplication& application, QWidget* parent = nullptr);

  QToolButton*& B_Pesquisa = botaoPesquisa;

  db::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style) override;
  QString Predicado(const QString& operador, const QString& valor) const override;

  void B_PesquisaClick() { pesquisa(); }

 protected:
  void Pesquisa() override { B_PesquisaClick(); }
  void showEvent(QShowEvent* event) override;
};

}  // namespace norda::module
