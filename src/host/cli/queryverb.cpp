// norda-host query --db DIR [--param name=value ...]: runs the Oracle statement read
// from standard input through the query component and prints its rows as
// tab-separated text under a header line. A value that reads as a number or as a
// date dd/mm/yyyy is bound as one; anything else as text.
#include <QMap>
#include <QStringList>
#include <cstdio>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"
#include "host/hostconnection.h"
#include "platform/db/database.h"
#include "platform/db/oracle/translation.h"
#include "platform/db/query.h"

namespace norda::host::cli {

namespace {

db::Variant parameterValue(const QString& text) {
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  if (isNumber) return db::Variant::fromDouble(number);
  db::DateTime date = 0;
  if (text.size() == 10 && db::parseDateTime(text, date)) return db::Variant::fromDateTime(date);
  return db::Variant::fromString(text);
}

// name=value pairs, by upper-case name.
QMap<QString, QString> parameters(const QStringList& given) {
  QMap<QString, QString> byName;
  for (const QString& pair : given) {
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals <= 0) throw UsageError(QStringLiteral("--param takes name=value, not %1").arg(pair));
    byName.insert(pair.left(equals).toUpper(), pair.mid(equals + 1));
  }
  return byName;
}

void bindParameters(db::Query& query, const QString& statement, const QMap<QString, QString>& given) {
  const auto translation = db::oracle::translate(statement.toStdString());
  for (const std::string& bind : translation->binds) {
    const QString name = QString::fromStdString(bind);
    const auto value = given.constFind(name.toUpper());
    if (value == given.cend()) throw UsageError(QStringLiteral("missing parameter: %1").arg(name));
    query.paramByName(name).setValue(parameterValue(*value));
  }
}

// Tabs, line breaks and backslashes inside a value are escaped, one row per line.
QString cellText(const db::Variant& value) {
  QString text = value.toText();
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
  text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return text;
}

void printRows(db::Query& query) {
  if (query.fieldCount() == 0) return;
  QStringList line;
  for (int i = 0; i < query.fieldCount(); ++i) line << query.field(i).name();
  std::printf("%s\n", qPrintable(line.join(QLatin1Char('\t'))));
  for (query.first(); !query.eof(); query.next()) {
    line.clear();
    for (int i = 0; i < query.fieldCount(); ++i) line << cellText(query.cell(i));
    std::printf("%s\n", line.join(QLatin1Char('\t')).toUtf8().constData());
  }
}

}  // namespace

int queryVerb(const QStringList& arguments) {
  const Arguments args(arguments, {QStringLiteral("--db"), QStringLiteral("--param")}, {});
  const QString directory = args.required(QStringLiteral("--db"));
  const QString statement = readStandardInput().trimmed();
  if (statement.isEmpty()) throw UsageError(QStringLiteral("no statement on standard input"));
  const QMap<QString, QString> given = parameters(args.values(QStringLiteral("--param")));
  HostConnection connection(directory);
  db::Database database;
  database.setDatabaseName(QStringLiteral("Data_Base"));
  database.attach(connection.handle());
  db::Query query(QStringLiteral("Data_Base"));
  query.setSql(statement.split(QLatin1Char('\n')));
  bindParameters(query, statement, given);
  query.open();
  printRows(query);
  return 0;
}

}  // namespace norda::host::cli
