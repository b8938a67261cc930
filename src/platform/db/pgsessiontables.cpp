/*
 * Builds one anonymous DO block that, for each session table whose shared table exists, creates a
 * lower-cased temporary copy of it, and sends the block as a single unprepared command.
 */
#include "platform/db/pgsessiontables.h"

#include <QString>

#include "platform/db/pgsession.h"
#include "platform/db/schemas.h"

namespace norda::db::pg {

void createSessionTables(Session& session) {
  QString block = QStringLiteral("DO $$\nBEGIN\n");
  for (const SessionTable& t : sessionTables()) {
    const QString shared = QStringLiteral("%1.%2").arg(QLatin1String(t.schema), QLatin1String(t.table)).toLower();
    // to_regclass gives NULL instead of an error for a missing table, so any that are absent are
    // skipped.
    block += QStringLiteral(
                 "  IF to_regclass('%1') IS NOT NULL THEN\n"
                 "    CREATE TEMP TABLE %2 (LIKE %1 INCLUDING ALL);\n"
                 "  END IF;\n")
                 .arg(shared, QString::fromLatin1(t.table).toLower());
  }
  block += QStringLiteral("END\n$$");
  session.command(block.toStdString(), QStringLiteral("the session's own tables"));
}

}  // namespace norda::db::pg
