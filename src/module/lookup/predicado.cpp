/*
 * Builds the WHERE-line comparisons of the lookup searches. The private helper comparacao is
 * shared by both entry points: it trims the word and turns the three named comparisons into LIKE
 * patterns with escaped wildcards. Predicado writes the word into the text as a quoted literal.
 * condicaoPesquisa instead checks the comparison against a fixed list, applies the case mode to
 * both the column and the word, and returns the text and the value separately so the caller can
 * bind the value.
 */
#include "module/lookup/predicado.h"

#include <QStringList>
#include <stdexcept>

namespace norda::module {
namespace {

struct Comparacao {
  QString operador;  // LIKE, =, <, ...
  QString valor;     // the pattern of a LIKE test, or the trimmed word
  bool padrao;       // a LIKE pattern, written with kEscape
};

// Any operator other than the three named ones is passed on unchanged, with padrao false, so no
// ESCAPE clause follows it. Example: "Iniciado" with " 50% " is trimmed to "50%", escaped to
// "50\%" and given the trailing %, which makes "50\%%".
Comparacao comparacao(const QString& operador, const QString& valor) {
  const QString v = valor.trimmed();
  if (operador == QStringLiteral("Contendo"))
    return {QStringLiteral("LIKE"), QLatin1Char('%') + escapaCuringas(v) + QLatin1Char('%'), true};
  if (operador == QStringLiteral("Iniciado"))
    return {QStringLiteral("LIKE"), escapaCuringas(v) + QLatin1Char('%'), true};
  if (operador == QStringLiteral("Finalizado"))
    return {QStringLiteral("LIKE"), QLatin1Char('%') + escapaCuringas(v), true};
  return {operador, v, false};
}

// A single quote inside the text is doubled, so O'BRIEN becomes 'O''BRIEN' and cannot end the
// literal early.
QString literal(QString texto) {
  return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString expressaoColuna(const QString& coluna, CaixaLetras caixa) {
  switch (caixa) {
    case CaixaLetras::Maiusculas:
      return QStringLiteral("Upper(%1)").arg(nomeEntreAspas(coluna));
    case CaixaLetras::Minusculas:
      return QStringLiteral("Lower(%1)").arg(nomeEntreAspas(coluna));
    case CaixaLetras::Identico:
      break;
  }
  return nomeEntreAspas(coluna);
}

// The word gets the same case as the column expression, so an Upper column is compared with an
// upper-case word.
QString palavraNaCaixa(const QString& palavra, CaixaLetras caixa) {
  switch (caixa) {
    case CaixaLetras::Maiusculas:
      return palavra.toUpper();
    case CaixaLetras::Minusculas:
      return palavra.toLower();
    case CaixaLetras::Identico:
      break;
  }
  return palavra;
}

}  // namespace

QString escapaCuringas(QString valor) {
  // Backslashes must be doubled first. If they were doubled after the other two replacements, the
  // backslashes just added before % and _ would be doubled too, and "\%" would turn into "\\%".
  valor.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  valor.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  valor.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return valor;
}

QString nomeEntreAspas(const QString& nome) {
  return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString Predicado(const QString& operador, const QString& valor) {
  const Comparacao c = comparacao(operador, valor);
  return c.operador + QLatin1Char(' ') + literal(c.valor) + (c.padrao ? kEscape : QString()) + QLatin1Char(' ');
}

CondicaoPesquisa condicaoPesquisa(const QString& coluna, CaixaLetras caixa, const QString& operador,
                                  const QString& palavra) {
  static const QStringList kOperadores{
      QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
      QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
      QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
  // The same operator is checked here and not in Predicado, because its text is written into the
  // statement beside the bound parameter.
  if (!kOperadores.contains(operador))
    throw std::invalid_argument("Comparação desconhecida: " + operador.toStdString());
  const Comparacao c = comparacao(operador, palavraNaCaixa(palavra, caixa));
  return {expressaoColuna(coluna, caixa) + QLatin1Char(' ') + c.operador + QStringLiteral(" :") + kParametroPesquisa +
              (c.padrao ? kEscape : QString()),
          c.valor};
}

}  // namespace norda::module
