// The database a verb works on, as its options name it: --db DIR (a host database
// directory) or --server ADDRESS (a PostgreSQL server), exactly one of the two.
#pragma once

#include <QSet>
#include <QString>

#include "host/hostdatabase.h"

namespace norda::host::cli {

class Arguments;

// The two options, for the verb's Arguments.
QSet<QString> databaseOptions();

// Throws UsageError when neither or both are given (unless defaultDirectory stands in
// for a missing --db), when --server reads as no server address, or when it carries a
// password (which the message does not repeat: it belongs in libpq's password file).
HostLocation databaseLocation(const Arguments& args, const QString& defaultDirectory = {});

}  // namespace norda::host::cli
