// Shared pieces of the host tests: a demo database built once per test program (size
// 3, a fixed day), a connection to it, and one-value queries in plain SQL.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "host/hostconnection.h"
#include "platform/db/datetime.h"

struct sqlite3;

namespace norda::host::test {

inline const db::DateTime kDemoToday = db::encodeDate(2024, 3, 15);

// The directory of the shared demo database, created on first use.
const QString& demoDirectory();

// A connection with a known login and role password, not taken from the environment.
HostSettings testSettings(const QString& login = QStringLiteral("NORDA"));

// The first column of the first row; a missing row is a test failure.
double number(sqlite3* handle, const QString& sql);
QString text(sqlite3* handle, const QString& sql);
// Runs a statement for its effect; returns SQLite's error message, empty on success.
QString run(sqlite3* handle, const QString& sql);

}  // namespace norda::host::test
