// Where the statement tests find the module's statements: the texts the module runs
// itself, kept as resources beside the code that runs them, and the others kept in
// tests/oracle/statements. One Oracle text per file, named NAME.sql.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace norda::test {

inline QStringList statementDirectories() {
  return {QStringLiteral(NORDA_TEST_DATA "/oracle/statements"), QStringLiteral(NORDA_MODULE_STATEMENTS)};
}

// The path of NAME.sql in the first directory that holds it; empty when none does.
inline QString statementPath(const QString& name) {
  for (const QString& dir : statementDirectories()) {
    const QString path = QDir(dir).filePath(name + QStringLiteral(".sql"));
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

// Every statement file, as paths.
inline QStringList statementFiles() {
  QStringList paths;
  for (const QString& dir : statementDirectories())
    for (const QFileInfo& file : QDir(dir).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
      paths << file.filePath();
  return paths;
}

}  // namespace norda::test
