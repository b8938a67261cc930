/*
 * Shared logic of the lookups that write their own WHERE and ORDER BY lines. abre wraps the
 * caller's statement in SELECT * FROM ( … ) with marker lines, adds an optional order line, opens
 * it and shows or hides the search parts by Style. It then fills the column list and runs the
 * dialog modally. pesquisa and OrdenaColuna rewrite the query's current lines, and every reopening
 * goes through reabre, which calls the subclass hook aposAbrir.
 */
#include "module/lookup/pesquisaclausula.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

#include "module/lookup/clausulas.h"
#include "module/lookup/consultaapoio.h"
#include "module/lookup/cursorespera.h"

namespace norda::module {

TF_PesquisaClausula::TF_PesquisaClausula(ui::ModuleApplication& application, const BotaoPesquisa& botao,
                                         const QStringList& comparacoes, QWidget* parent)
    : TF_PesquisaBase(application, botao, parent),
      CamposBusca(*Panel1, comparacoes),
      DBGrid1(new GradeConsulta(Query, this)) {
  dispoe(*painel, *painelOpcoes, *Word_Search);
  poeGrade(*DBGrid1);
  // The grid carries the same menu through poeGrade; as the nearer carrier it is found first when
  // it has focus.
  menus.carry(*this, *PopupMenu1);  // the form's menu too: F3 and Esc work in the search panel
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          guarded([this](int coluna) { OrdenaColuna(coluna); }));
}

db::Variant TF_PesquisaClausula::abre(const QString& SQL, const QString& ordem, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style) {
  FechaAoSair fecha(Query);
  estilo = Style;
  // The caller's statement becomes a subquery, so added WHERE and ORDER BY lines refer to its
  // output column names.
  QStringList linhas = consultaComMarcadores(QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"));
  if (!ordem.isEmpty()) linhas << ordem;
  reabre(linhas);

  const bool busca = Style == pgWordSearch;
  mostraBotaoPesquisa(busca);
  Panel1->setVisible(busca);
  Pesquisar1->setEnabled(busca);
  colunas_.clear();
  // The column names come from the opened query, so the search column list always matches the
  // statement's real columns.
  for (int i = 0; i < Query.fieldCount(); ++i) colunas_ << Query.field(i).name();
  if (busca) {
    preencheColunas(colunas_);
    // Positions are 1-based: a DefaultField of 2 selects combo index 1, and a DefaultOperator of 1
    // selects the first comparison.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    ajustaColunas();
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
  }

  // On cancel no field is read and Null is returned.
  if (showModal() != QDialog::Accepted) return db::Variant::null();
  // Moves the query to the grid's current row before the result column (ResultField − 1) is read.
  DBGrid1->posicionaConsulta();
  return Query.field(ResultField - 1).value();
}

void TF_PesquisaClausula::reabre(const QStringList& linhas) {
  Query.close();
  // The grid is refreshed while the query is closed, so it shows no rows while the statement runs
  // or if it fails.
  DBGrid1->mostra();
  Query.setSql(linhas);
  Query.open();
  DBGrid1->mostra();
  aposAbrir();
}

void TF_PesquisaClausula::pesquisa() {
  CursorEspera espera;
  // The condition is checked against colunas_, so only a column of the statement can be searched.
  const CondicaoPesquisa condicao = this->condicao(colunas_, Word_Search->text());
  QStringList linhas = Query.sql();
  insereWhere(linhas, condicao.texto);
  Query.close();
  Query.setSql(linhas);
  // The typed word is bound as a parameter value, never written into the statement text.
  Query.paramByName(kParametroPesquisa).setAsString(condicao.valor);
  reabre(linhas);
}

void TF_PesquisaClausula::OrdenaColuna(int coluna) {
  CursorEspera espera;
  // Ignores clicks while the query is closed and header sections outside the field range.
  if (!Query.active() || coluna < 0 || coluna >= Query.fieldCount()) return;
  QStringList linhas = Query.sql();
  ordenaPor(linhas, Query.field(coluna).name());
  reabre(linhas);
}

}  // namespace norda::module
