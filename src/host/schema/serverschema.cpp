#include "host/schema/serverschema.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace norda::host {

namespace {

QString withoutComments(QString sql) {
  static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
  return sql.remove(comment);
}

// SQLite's statements of one schema text, triggers removed (their bodies hold ';').
QStringList statementsOf(const QString& sql) {
  static const QRegularExpression trigger(QStringLiteral(R"(CREATE\s+TRIGGER\b.*?\bEND\s*;)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  QStringList statements;
  for (const QString& part : QString(sql).remove(trigger).split(QLatin1Char(';'))) {
    const QString statement = part.trimmed();
    if (!statement.isEmpty()) statements << statement;
  }
  return statements;
}

// Text columns compare and sort by their bytes, as SQLite compares them, whatever locale
// the server's database was made with: with a locale's collation "Fígado" sorts before
// "Frango", by bytes after it, and the printed lists would differ between the engines.
QString serverForm(QString statement) {
  static const QRegularExpression date(QStringLiteral(R"(\bDATE\b)"));
  static const QRegularExpression blob(QStringLiteral(R"(\bBLOB\b)"));
  static const QRegularExpression text(QStringLiteral(R"(\bTEXT\b)"));
  static const QRegularExpression index(QStringLiteral(R"(^CREATE\s+INDEX\s+(\w+)\.(\w+)\s+ON\s+(\w+))"));
  if (statement.startsWith(QLatin1String("CREATE TABLE"))) {
    statement.replace(date, QStringLiteral("timestamp(0)"));
    statement.replace(blob, QStringLiteral("bytea"));
    statement.replace(text, QStringLiteral("text COLLATE \"C\""));
  }
  statement.replace(index, QStringLiteral("CREATE INDEX \\2 ON \\1.\\3"));
  return statement;
}

}  // namespace

std::vector<std::string> serverSchemaStatements(const SchemaDdl& ddl) {
  const QString schema = QString::fromLatin1(ddl.schema);
  std::vector<std::string> statements{QStringLiteral("CREATE SCHEMA %1").arg(schema).toStdString(),
                                      QStringLiteral("SET LOCAL search_path TO %1").arg(schema).toStdString()};
  for (const QString& statement : statementsOf(withoutComments(QString::fromUtf8(ddl.sql))))
    statements.push_back(serverForm(statement).toStdString());
  return statements;
}

}  // namespace norda::host
