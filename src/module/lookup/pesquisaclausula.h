// The base of TF_PesquisaGlobal2 and TF_PesquisaGlobal5, the lookups that write their
// own WHERE and ORDER BY lines around the caller's statement (clausulas.h): the user
// picks a column, a comparison and a letter case, types a word and searches; a click
// on a column title sorts by that column, ascending. The word is bound as a parameter
// and the column must be one of the statement's own.
#pragma once

#include "module/lookup/camposbusca.h"
#include "module/lookup/gradeconsulta.h"
#include "module/lookup/lookupcontract.h"
#include "module/lookup/pesquisabase.h"

namespace norda::module {

class TF_PesquisaClausula : public TF_PesquisaBase, public CamposBusca {
  Q_OBJECT
 public:
  TF_PesquisaClausula(ui::ModuleApplication& application, const BotaoPesquisa& botao, const QStringList& comparacoes,
                      QWidget* parent);

  GradeConsulta* DBGrid1;

  // Sorts by the column of the clicked title.
  void OrdenaColuna(int coluna);

 protected:
  // Open's steps; ordem is the line after the ORDER BY marker, empty for none.
  db::Variant abre(const QString& SQL, const QString& ordem, int ResultField, int DefaultField, int DefaultOperator,
                   pgStyle Style);
  // Writes the WHERE line for the word and opens the query with it.
  void pesquisa();
  void reabre(const QStringList& linhas);

  // What a subclass adds when the query has opened and when the column list is made.
  virtual void aposAbrir() {}
  virtual void ajustaColunas() {}

  pgStyle estilo = pgWordSearch;

 private:
  QStringList colunas_;  // the names of the statement's columns, for the search check
};

}  // namespace norda::module
