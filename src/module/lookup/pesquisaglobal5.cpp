/*
 * TF_PesquisaClausula with a locate button. Open turns OrderField into an ORDER BY line, and each
 * reopening hides ROWID columns. The column list leaves ROWID out, and a search that yields one
 * row accepts it at once. The locate button is enabled only while Word_Search holds text.
 */
#include "module/lookup/pesquisaglobal5.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

#include "module/lookup/predicado.h"

namespace norda::module {
namespace {

// Case-insensitive, so "rowid" and "RowId" also match.
bool ehRowid(const QString& nome) { return nome.toUpper() == QStringLiteral("ROWID"); }

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::ModuleApplication& application, QWidget* parent)
    : TF_PesquisaClausula(
          application,
          {QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro")},
          comparacoesPesquisaGlobal5(), parent) {
  setObjectName(QStringLiteral("F_PesquisaGlobal5"));
  B_Localiza->setEnabled(false);
  // Only the word field carries PopupMenu2, so Enter searches from there, while Enter elsewhere in
  // the panel reaches the form's PopupMenu1 and accepts.
  menus.carry(*Word_Search, *PopupMenu2);
  connect(Word_Search, &QLineEdit::textChanged, this,
          guarded([this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); }));
}

db::Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                     pgStyle Style, const QString& OrderField) {
  // Blank or whitespace-only OrderField means no order. " NOME " becomes "ORDER BY " followed by
  // the quoted name NOME.
  const QString ordem =
      OrderField.trimmed().isEmpty() ? QString() : QStringLiteral("ORDER BY ") + nomeEntreAspas(OrderField.trimmed());
  return abre(SQL, ordem, ResultField, DefaultField, DefaultOperator, Style);
}

QString TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor) const {
  return module::Predicado(operador, valor);
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
  pesquisa();
  // Exactly one found row accepts the dialog at once; zero or several rows leave it open.
  if (Query.recordCount() == 1) B_OKClick();
}

void TF_PesquisaGlobal5::aposAbrir() {
  // Runs after every reopening, since each open may rebuild the grid's columns.
  for (int i = 0; i < Query.fieldCount(); ++i) DBGrid1->setColumnHidden(i, ehRowid(Query.field(i).name()));
}

void TF_PesquisaGlobal5::ajustaColunas() {
  // Iterates backwards so removing an item does not shift the indexes still to be checked.
  for (int i = ComboBox1->count() - 1; i >= 0; --i)
    if (ehRowid(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
  TF_PesquisaClausula::showEvent(event);
  if (event->spontaneous()) return;
  // estilo is the Style of the last abre, so focus follows whether the search panel is shown.
  if (estilo == pgWordSearch) {
    Word_Search->setFocus();
    Word_Search->selectAll();
  } else {
    DBGrid1->setFocus();
  }
}

}  // namespace norda::module
