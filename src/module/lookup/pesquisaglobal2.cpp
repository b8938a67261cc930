/*
 * Lookup built on TF_PesquisaClausula: Open passes no order line, Predicado forwards to the shared
 * function, and a programmatic show puts the focus in the word field.
 */
#include "module/lookup/pesquisaglobal2.h"

#include <QLineEdit>
#include <QShowEvent>

namespace norda::module {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::ModuleApplication& application, QWidget* parent)
    : TF_PesquisaClausula(application, {QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString()},
                          comparacoesPesquisaGlobal2(), parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal2"));
  // With Panel1 carrying PopupMenu2, Enter in any search control searches and then moves to the
  // grid.
  menus.carry(*Panel1, *PopupMenu2);
}

db::Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                     pgStyle Style) {
  return abre(SQL, QString(), ResultField, DefaultField, DefaultOperator, Style);
}

QString TF_PesquisaGlobal2::Predicado(const QString& operador, const QString& valor) const {
  return module::Predicado(operador, valor);
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
  TF_PesquisaClausula::showEvent(event);
  // The focus goes to the word field only when it can take it; with pgSingle, Panel1 is hidden and
  // the focus is left alone.
  if (!event->spontaneous() && Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

}  // namespace norda::module
