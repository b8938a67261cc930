// Reading the Oracle statement that query and translate take on standard input.
#include <QRegularExpression>
#include <QTextStream>

#include "host/cli/arguments.h"
#include "host/cli/verbs.h"

namespace norda::host::cli {
bool isBlock(const QString& statement) {
  static const QRegularExpression block(QStringLiteral("^\\s*(BEGIN|DECLARE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return block.match(statement).hasMatch();
}

namespace {

// SQL*Plus ends a statement with ";" and a PL/SQL block with a line holding "/"; the
// ";" of a block's END belongs to the block.
QString withoutTerminator(QString statement) {
  static const QRegularExpression slashLine(QStringLiteral("(^|\\n)\\s*/\\s*$"));
  statement.remove(slashLine);
  statement = statement.trimmed();
  if (statement.endsWith(QLatin1Char(';')) && !isBlock(statement)) statement.chop(1);
  return statement.trimmed();
}

}  // namespace

QString readStatement() {
  QTextStream input(stdin);
  const QString statement = withoutTerminator(input.readAll().trimmed());
  if (statement.isEmpty()) throw UsageError(QStringLiteral("nenhuma instrução na entrada padrão"));
  if (statement.contains(QChar(0))) throw UsageError(QStringLiteral("a instrução contém um caractere NUL"));
  return statement;
}

}  // namespace norda::host::cli
