/*
 * Thin wrappers over the database and over strings. Each database routine builds its own Query,
 * fills its SQL lines and parameters, then opens it to read one field of the first row or executes
 * it, so no state is shared between calls. The CLAUSULA_IN pair is meant to be used together:
 * LimpaClausulaIn empties a key's list and InsereClausulaIn adds one value per call under that
 * key. SubstituiTexto does the replacing for SubstituiSQL, and JuntaLinhas folds a multi-line text
 * into one line.
 */
#include "module/data/dbroutines.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <stdexcept>

namespace norda::module {

using db::Query;
using db::Variant;
using db::VariantKind;

// Every action on every window is permitted: both arguments are ignored and the result is always
// true.
bool TemPermissao(const QString&, const QString&) { return true; }

QString NomeEmpresa(double codigoEmpresa) {
  // A code of zero or below stands for all companies and never reaches the database, so
  // NomeEmpresa(0) gives "<Todas>" and NomeEmpresa(-1) the same.
  if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
  Query q;
  q.sql() << QStringLiteral("select RAZAO_SOCIAL NOME from NORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
  q.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
  q.open();
  QString nome = q.fieldByName(QStringLiteral("NOME")).asString();
  // Only a to z are capitalised; accented letters stay as they are.
  for (QChar& c : nome)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return nome;
}

std::optional<QImage> LogotipoEmpresa() {
  try {
    Query q;
    q.sql() << QStringLiteral("SELECT LOGOTIPO FROM NORDA_FIS.EMPRESA")
            << QStringLiteral(" WHERE CODIGO_EMPRESA = NORDA.PKG_NORDA.GET_EMPRESA");
    // The company is the one the database session holds as current, not one the caller passes.
    q.open();
    // No row, a null column and, just below, bytes QImage cannot decode all give nullopt, so the
    // caller cannot tell these cases apart.
    if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull()) return std::nullopt;
    QImage picture;
    if (!picture.loadFromData(q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes())) return std::nullopt;
    return picture;
  } catch (const std::exception&) {
    return std::nullopt;  // a logo is never worth an error
  }
}

QString UsuarioBanco() {
  Query q;
  // The quoted alias fixes the column name as "USER", the name fieldByName asks for below.
  q.sql() << QStringLiteral("select user \"USER\" from dual");
  q.open();
  return q.fieldByName(QStringLiteral("USER")).asString();
}

Variant ValorConfiguracao(const QString& coluna) {
  // The column is always a literal of the calling code, never user input.
  Query q(QStringLiteral("data_base"));
  q.sql() << QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM NORDA.CONFIG_NORDA");
  q.open();
  if (q.isEmpty()) return Variant::null();
  // The first column of the first row is taken, whatever the column's type.
  return q.field(0).value();
}

Variant EmpresaAtual() {
  Query q;
  q.sql() << QStringLiteral("select NORDA.PKG_NORDA.Get_Empresa EMPRESA from dual");
  q.open();
  // The database number is read as an integer and narrowed to 32 bits; the result's kind is always
  // Int32.
  return Variant::fromInt(static_cast<std::int32_t>(q.fieldByName(QStringLiteral("EMPRESA")).asInteger()),
                          VariantKind::Int32);
}

void SubstituiSQL(Query& query, const QString& procura, const QString& substituto) {
  QStringList& lines = query.sql();
  // Each line is replaced on its own, so a text that spans two lines of the query is not found.
  const qsizetype count = lines.size();
  for (qsizetype i = 0; i < count; ++i) lines[i] = SubstituiTexto(lines[i], procura, substituto);
}

db::DateTime DataServidor() {
  Query q;
  // The date comes from the database server's clock, not the local machine's.
  q.sql() << QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL");
  q.open();
  return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

void LimpaClausulaIn(int chave) {
  Query q;
  // Every row of the key is removed, so calling this first gives InsereClausulaIn an empty list to
  // fill.
  q.sql() << QStringLiteral("DELETE NORDA.CLAUSULA_IN WHERE CHAVE = :Chave");
  q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
  q.execSql();
}

namespace {

// The value column of a key-list row by variant kind; nullptr for a kind that has none.
const char* clausulaInColumn(VariantKind kind) {
  switch (kind) {
    case VariantKind::Int16:
    case VariantKind::Int32:
    case VariantKind::Single:
    case VariantKind::Double:
    case VariantKind::Currency:
    case VariantKind::UInt8:
      // Each returned text names the column and also closes the column list of the INSERT, so the
      // VALUES line can follow it directly.
      return "NUMERO ) ";
    case VariantKind::DateTime:
      return "DATA )";
    case VariantKind::AnsiString:
    case VariantKind::UnicodeString:
      return "CARACTER ) ";
    default:
      return nullptr;
  }
}

}  // namespace

void InsereClausulaIn(int chave, const Variant& valor) {
  const char* column = clausulaInColumn(valor.kind());
  // A kind that has no column, such as a null, stops before any statement is run.
  if (!column) throw std::runtime_error("Tipo de dado inválido!");
  Query q;
  q.sql() << QStringLiteral("INSERT INTO NORDA.CLAUSULA_IN ( CHAVE , ") << QString::fromLatin1(column)
          << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
  q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
  // The value is always bound as text, whichever of the three columns receives it.
  q.paramByName(QStringLiteral("DADOS")).setAsString(valor.toText());
  q.execSql();
}

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substituto) {
  // An empty search text would match at every position and never move forward, so the text is
  // returned unchanged.
  if (procura.isEmpty()) return texto;
  QString resultado;
  qsizetype inicio = 0;
  // Matches are found left to right and do not overlap: replacing "aa" with "b" in "aaa" gives
  // "ba", and replacing ":" with "-" in "a:b:c" gives "a-b-c".
  for (qsizetype pos; (pos = texto.indexOf(procura, inicio, Qt::CaseSensitive)) >= 0;
       inicio = pos + procura.size())
    resultado.append(QStringView(texto).mid(inicio, pos - inicio)).append(substituto);
  resultado.append(QStringView(texto).mid(inicio));
  return resultado;
}

QString JuntaLinhas(const QString& texto) {
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  QString resultado;
  // Every line is cut of characters up to a space at both ends and followed by one space. For "  a
  // \r\n b\n" the pieces are "a", "b" and "", which build "a b  " and trim to "a b"; an empty line
  // in the middle leaves two spaces, as "a\n\nb" gives "a  b".
  for (const QString& linha : texto.split(quebra)) {
    qsizetype a = 0, b = linha.size();
    while (a < b && linha[a] <= QLatin1Char(' ')) ++a;
    while (b > a && linha[b - 1] <= QLatin1Char(' ')) --b;
    resultado.append(QStringView(linha).mid(a, b - a)).append(QLatin1Char(' '));
  }
  return resultado.trimmed();
}

QString RamoAtividadeEmpresa(double codigoEmpresa) {
  Query q;
  q.sql() << QStringLiteral("SELECT RAMO_ATIVIDADE FROM NORDA_FIS.EMPRESA ")
          << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ");
  // The code is bound as a float, as in NomeEmpresa.
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  q.open();
  return q.fieldByName(QStringLiteral("RAMO_ATIVIDADE")).asString();
}

}  // namespace norda::module
