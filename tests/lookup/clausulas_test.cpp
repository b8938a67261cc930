// The statement rewriting of the lookups, without windows: the comparisons with the
// word as a literal and as a bound value, the WHERE line that replaces the previous
// one, the ORDER BY of a clicked column, and the sort of TF_PesquisaGlobal's one-line
// statement.
#include "module/lookup/clausulas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "module/lookup/predicado.h"

using namespace norda::module;

TEST(LookupPredicado, WritesTheWordAsAQuotedLiteralWithItsWildcardsEscaped) {
  struct Case {
    const char* operador;
    const char* valor;
    const char* predicado;
  } cases[] = {
      {"Contendo", "  O'BRIEN ", "LIKE '%O''BRIEN%' ESCAPE '\\' "},
      {"Iniciado", "ab", "LIKE 'ab%' ESCAPE '\\' "},
      {"Finalizado", "ab", "LIKE '%ab' ESCAPE '\\' "},
      {"Contendo", "50%_\\", "LIKE '%50\\%\\_\\\\%' ESCAPE '\\' "},
      {">=", " 3 ", ">= '3' "},
      {"=", "' OR 1=1 --", "= ''' OR 1=1 --' "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)), QString::fromUtf8(c.predicado))
        << c.operador << " " << c.valor;
}

TEST(LookupPredicado, BindsTheWordInTheChosenLetterCase) {
  struct Case {
    CaixaLetras caixa;
    const char* operador;
    const char* texto;
    const char* valor;
  } cases[] = {
      {CaixaLetras::Maiusculas, "Contendo", "Upper(\"NOME\") LIKE :PESQUISA_VALOR ESCAPE '\\'", "%O'BRIEN%"},
      {CaixaLetras::Minusculas, "Iniciado", "Lower(\"NOME\") LIKE :PESQUISA_VALOR ESCAPE '\\'", "o'brien%"},
      {CaixaLetras::Identico, "<>", "\"NOME\" <> :PESQUISA_VALOR", "O'brien"},
  };
  for (const Case& c : cases) {
    const CondicaoPesquisa condicao =
        condicaoPesquisa(QStringLiteral("NOME"), c.caixa, QString::fromUtf8(c.operador), QStringLiteral(" O'brien "));
    EXPECT_EQ(condicao.texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(condicao.valor, QString::fromUtf8(c.valor));
  }
  // A column name is quoted as an identifier; a comparison outside the list is refused.
  EXPECT_EQ(
      condicaoPesquisa(QStringLiteral("A\"B"), CaixaLetras::Identico, QStringLiteral("="), QStringLiteral("x")).texto,
      QStringLiteral("\"A\"\"B\" = :PESQUISA_VALOR"));
  EXPECT_THROW(
      condicaoPesquisa(QStringLiteral("NOME"), CaixaLetras::Identico, QStringLiteral("= 1 OR 1"), QStringLiteral("x")),
      std::invalid_argument);
}

TEST(LookupClausulas, ASearchReplacesThePreviousWhereLine) {
  QStringList linhas =
      consultaComMarcadores(QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT A FROM T"), QStringLiteral(")"));
  ordenaPor(linhas, QStringLiteral("A"));
  insereWhere(linhas, QStringLiteral("\"A\" = :P"));
  insereWhere(linhas, QStringLiteral("\"A\" > :P"));
  EXPECT_EQ(linhas, (QStringList{"SELECT * FROM (", "SELECT A FROM T", ")", "/* Clausula WHERE */", "WHERE \"A\" > :P ",
                                 "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
  ordenaPor(linhas, QStringLiteral("B"));
  EXPECT_EQ(linhas.mid(5), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"B\""}));
}

TEST(LookupClausulas, OrdenaGradeTogglesTheDirectionOfTheSameColumn) {
  const QString base = QStringLiteral("SELECT A, B FROM T WHERE UPPER(B) LIKE :WordSearch");
  const QString primeira = ordenaGrade(base, QStringLiteral("B"));
  EXPECT_EQ(primeira,
            QStringLiteral("SELECT A, B FROM T  where UPPER(B) LIKE :WordSearch order by \"B\" ASC /* ORDER ASC */"));
  const QString segunda = ordenaGrade(primeira, QStringLiteral("B"));
  EXPECT_EQ(segunda, QStringLiteral(
                         "SELECT A, B FROM T   where UPPER(B) LIKE :WordSearch order by \"B\" DESC /* ORDER DESC */"));
  EXPECT_TRUE(ordenaGrade(segunda, QStringLiteral("B")).endsWith(QStringLiteral("order by \"B\" ASC /* ORDER ASC */")));
  EXPECT_TRUE(ordenaGrade(segunda, QStringLiteral("A")).endsWith(QStringLiteral("order by \"A\" ASC /* ORDER ASC */")));

  // No WHERE: the base ends before ORDER BY; the caller's own order on exactly that
  // column gives no ORDER BY at all.
  EXPECT_EQ(ordenaGrade(QStringLiteral("SELECT A FROM T ORDER BY \"A\""), QStringLiteral("A")),
            QStringLiteral("SELECT A FROM T "));
  EXPECT_EQ(ordenaGrade(QStringLiteral("SELECT A FROM T ORDER BY A"), QStringLiteral("A")),
            QStringLiteral("SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"));
}
