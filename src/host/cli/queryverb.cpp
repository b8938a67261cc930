// norda-host query (--db DIR | --server ADDRESS) [--param name=value ...]: runs the
// Oracle statement read from standard input through the query component, on the host
// database or on a PostgreSQL server, and prints its rows as
// tab-separated text under a header line of the columns' names as Oracle gives them.
// A value that reads as a number (with a decimal point or comma) or as a date
// dd/mm/yyyy [hh:mm[:ss]] is bound as one; anything else as text.
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/databaseoption.h"
#include "host/cli/verbs.h"
#include "host/hostdatabase.h"
#include "platform/db/database.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/query.h"

namespace norda::host::cli {

const VerbHelp kQueryHelp{"norda-host query (--db DIR | --server ADDRESS) [--param name=value ...] < statement",
                          "Executa o comando Oracle lido da entrada padrão no banco do host em DIR, ou no\n"
                          "servidor PostgreSQL que ADDRESS indica (URI ou cadeia de conexão da libpq, como\n"
                          "postgresql://ana@db1/norda; a senha vem de ~/.pgpass ou do arquivo que PGPASSFILE\n"
                          "indica, nunca da linha de comando), pelo componente de consulta do módulo, e\n"
                          "imprime suas linhas separadas por tabulação sob uma linha de cabeçalho com os nomes\n"
                          "das colunas como o Oracle os dá (o apelido, ou o texto do item em maiúsculas);\n"
                          "tabulações, quebras de linha e barras invertidas dos valores saem escapadas\n"
                          "(\\t \\n \\\\), datas como dd/mm/yyyy [hh:mm:ss]. Um \";\" final (ou uma linha \"/\"\n"
                          "depois de um bloco) é tratado como no SQL*Plus. Cada :nome do comando pede um\n"
                          "--param nome=valor: um número (3,5 ou 3.5) ou uma data dd/mm/yyyy [hh:mm[:ss]] é\n"
                          "passado como tal, o resto como texto.\n"};

namespace {

db::Variant parameterValue(const QString& name, const QString& text) {
  static const QRegularExpression decimalComma(QStringLiteral("^[+-]?\\d*,\\d+$"));
  static const QRegularExpression dateShape(
      QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}( \\d{1,2}:\\d{1,2}(:\\d{1,2})?)?$"));
  bool isNumber = false;
  const double number = decimalComma.match(text).hasMatch()
                            ? QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isNumber)
                            : text.toDouble(&isNumber);
  if (isNumber) return db::Variant::fromDouble(number);
  if (!dateShape.match(text).hasMatch()) return db::Variant::fromString(text);
  db::DateTime date = 0;
  if (!db::parseDateTime(text, date))
    throw UsageError(QStringLiteral("--param %1 deve ser uma data dd/mm/aaaa [hh:mm[:ss]], não %2").arg(name, text));
  return db::Variant::fromDateTime(date);
}

// name=value pairs, by upper-case name.
QMap<QString, QString> parameters(const QStringList& given) {
  QMap<QString, QString> byName;
  for (const QString& pair : given) {
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals <= 0) throw UsageError(QStringLiteral("--param deve ser nome=valor, não %1").arg(pair));
    byName.insert(pair.left(equals).toUpper(), pair.mid(equals + 1));
  }
  return byName;
}

// Binds the values given.
void bindParameters(db::Query& query, const db::oracle::Translation& translation, const QMap<QString, QString>& given) {
  QSet<QString> used;
  for (const std::string& bind : translation.binds) {
    const QString name = QString::fromStdString(bind);
    const auto text = given.constFind(name.toUpper());
    if (text == given.cend())
      throw UsageError(QStringLiteral("informe --param %1=valor: a instrução usa :%1").arg(name));
    query.paramByName(name).setValue(parameterValue(name, *text));
    used << name.toUpper();
  }
  for (const QString& name : given.keys())
    if (!used.contains(name)) throw UsageError(QStringLiteral("--param %1 não é usado pela instrução").arg(name));
}

struct Heading {
  QString name;
  bool date = false;  // numbers in the column are dates
};

// The columns' names as the translator read them off the select list (the columns of
// a "*" keep the names the database gives them), and whether they hold dates.
std::vector<Heading> headings(db::Query& query, const std::vector<db::oracle::ResultColumn>& columns) {
  const auto count = static_cast<size_t>(query.fieldCount());
  const auto items = db::oracle::columnsOfFields(columns, count);
  std::vector<Heading> result;
  for (size_t i = 0; i < count; ++i) {
    const db::Field& field = query.field(static_cast<int>(i));
    result.push_back({items[i] ? QString::fromStdString(items[i]->name) : field.name(), field.isDate()});
  }
  return result;
}

// Dates as dd/mm/yyyy, with the time of day when there is one.
QString valueText(const db::Variant& value, bool dateColumn) {
  const bool date =
      value.kind() == db::VariantKind::DateTime || (dateColumn && value.kind() == db::VariantKind::Double);
  if (!date) return value.toText();
  const db::DateTime day = value.toDouble();
  const bool wholeDay = day == std::floor(day);
  return db::formatDateTime(wholeDay ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss"), day);
}

// Tabs, line breaks and backslashes inside a value or a name are escaped, one row per
// line.
QString escaped(QString text) {
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
  text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return text;
}

void printRows(db::Query& query, const std::vector<Heading>& columns) {
  if (columns.empty()) return;
  QStringList line;
  for (const Heading& column : columns) line << escaped(column.name);
  std::printf("%s\n", line.join(QLatin1Char('\t')).toUtf8().constData());
  for (query.first(); !query.eof(); query.next()) {
    line.clear();
    for (int i = 0; i < query.fieldCount(); ++i)
      line << escaped(valueText(query.cell(i), columns[static_cast<size_t>(i)].date));
    std::printf("%s\n", line.join(QLatin1Char('\t')).toUtf8().constData());
  }
}

}  // namespace

int queryVerb(const QStringList& arguments) {
  const Arguments args(arguments, databaseOptions() + QSet<QString>{QStringLiteral("--param")}, {});
  const HostLocation location = databaseLocation(args);
  const QString statement = readStatement();
  const QMap<QString, QString> given = parameters(args.values(QStringLiteral("--param")));
  HostDatabase host(location);
  db::Query query(HostDatabase::kAlias);
  query.setSql(statement.split(QLatin1Char('\n')));
  const auto translation = db::oracle::translate(statement.toStdString());
  bindParameters(query, *translation, given);
  if (isBlock(statement)) {
    query.execSql();  // a procedure call prints nothing
    return 0;
  }
  query.open();
  printRows(query, headings(query, translation->columns));
  return 0;
}

}  // namespace norda::host::cli
