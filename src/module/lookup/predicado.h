// The comparisons of the lookup searches. A search compares one column of the rows
// shown with the word the user typed, by a comparison chosen from a list ("Contendo",
// "Iniciado", "Finalizado" are LIKE tests; "=", "<" ... compare the word itself) and a
// letter-case mode. The word is data: the dialogs bind it as a parameter, and the
// wildcards % and _ it may hold are escaped, so it is always found literally.
#pragma once

#include <QString>

namespace norda::module {

enum class CaixaLetras { Maiusculas, Minusculas, Identico };

// The bind parameter that carries the word in the WHERE line a search writes.
inline const QString kParametroPesquisa = QStringLiteral("PESQUISA_VALOR");

// The escape clause of the LIKE tests the lookups write, and the word with its %, _
// and \ escaped for it, so that they match themselves: "50%" gives "50\%".
inline const QString kEscape = QStringLiteral(" ESCAPE '\\'");
QString escapaCuringas(QString valor);

// A column name for a statement: in double quotes, a double quote inside doubled.
QString nomeEntreAspas(const QString& nome);

// The comparison with the word as a literal: "LIKE '%O''BRIEN%' ESCAPE '\' " for
// "Contendo" and O'BRIEN; "= 'x' " for "=". The value is trimmed; the text ends with
// a blank.
QString Predicado(const QString& operador, const QString& valor);

// The condition of a search and the value to bind to kParametroPesquisa.
struct CondicaoPesquisa {
  QString texto;  // Upper("NOME") LIKE :PESQUISA_VALOR ESCAPE '\'
  QString valor;  // %O'BRIEN%
};

// Throws std::invalid_argument for a comparison that is not one of the dialogs' list.
CondicaoPesquisa condicaoPesquisa(const QString& coluna, CaixaLetras caixa, const QString& operador,
                                  const QString& palavra);

}  // namespace norda::module
