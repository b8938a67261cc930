// The search controls of the lookups that write their own WHERE line: the column
// (ComboBox1, the names of the query's columns), the comparison (ComboBox2, a fixed
// list whose order callers rely on, since they select by position) and the letter case
// (RadioMaiuscula, RadioMinuscula, RadioIdentico). The dialog adds them to its search
// panel beside Word_Search.
#pragma once

#include <QStringList>

#include "module/lookup/predicado.h"

class QBoxLayout;
class QComboBox;
class QRadioButton;
class QWidget;

namespace norda::module {

// The comparison lists of ComboBox2, in item order.
QStringList comparacoesPesquisaGlobal2();  // "Contendo" first
QStringList comparacoesPesquisaGlobal5();  // "Iniciado" first

class CamposBusca {
 public:
  CamposBusca(QWidget& panel, const QStringList& comparacoes);

  // Lays out the column, the comparison and the word on one row, the letter-case
  // modes on the other.
  void dispoe(QBoxLayout& linha, QBoxLayout& opcoes, QWidget& word);

  QComboBox* ComboBox1;  // the column searched
  QComboBox* ComboBox2;  // the comparison
  QRadioButton* RadioMaiuscula;
  QRadioButton* RadioMinuscula;
  QRadioButton* RadioIdentico;

  // Fills ComboBox1 with the column names; selections are 1-based positions.
  void preencheColunas(const QStringList& nomes);
  void seleciona(int coluna, int comparacao);

  // The condition for the word, on the chosen column, which must be one of colunas (the
  // query's own columns).
  CondicaoPesquisa condicao(const QStringList& colunas, const QString& palavra) const;

 private:
  CaixaLetras caixa() const;
};

}  // namespace norda::module
