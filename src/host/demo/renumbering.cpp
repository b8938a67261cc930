/*
 * Gives a table's key the values 1, 2, ... in a chosen order. A temporary RENUMBERING table maps
 * each old key to its row number. The table's own keys are rewritten, and then each listed column
 * holding the key is rewritten. The temporary table exists only during one call.
 */
#include "host/demo/renumbering.h"

#include <QString>

#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

void run(sqlite3* handle, const QString& sql) { SqlStatement(handle, sql.toUtf8().constData()).run(); }

}  // namespace

void renumber(sqlite3* handle, const Renumbering& renumbering) {
  const QString table = QString::fromLatin1(renumbering.table);
  const QString key = QString::fromLatin1(renumbering.key);
  run(handle, QStringLiteral("CREATE TEMP TABLE RENUMBERING (OLD_KEY NUMERIC PRIMARY KEY, NEW_KEY NUMERIC)"));
  run(handle, QStringLiteral("INSERT INTO temp.RENUMBERING SELECT %1, ROW_NUMBER() OVER (ORDER BY %2) FROM %3")
                  .arg(key, QString::fromLatin1(renumbering.order), table));
  // Through negative keys, so that no row takes a key another row still holds.
  run(handle,
      QStringLiteral("UPDATE %1 SET %2 = -N.NEW_KEY FROM temp.RENUMBERING N WHERE N.OLD_KEY = %1.%2").arg(table, key));
  // Every key is negative now, so flipping the sign gives 1, 2, .... Old keys 7 and 3 in ascending
  // order become -2 and -1, then 2 and 1.
  run(handle, QStringLiteral("UPDATE %1 SET %2 = -%2").arg(table, key));
  // Each reference is split at its last dot: "S.T.C" updates column C of table S.T, matched
  // through OLD_KEY.
  for (const char* reference : renumbering.references) {
    const QString column = QString::fromLatin1(reference);
    const qsizetype dot = column.lastIndexOf(QLatin1Char('.'));
    run(handle, QStringLiteral("UPDATE %1 SET %2 = N.NEW_KEY FROM temp.RENUMBERING N WHERE N.OLD_KEY = %1.%2")
                    .arg(column.left(dot), column.mid(dot + 1)));
  }
  run(handle, QStringLiteral("DROP TABLE temp.RENUMBERING"));
}

}  // namespace norda::host
