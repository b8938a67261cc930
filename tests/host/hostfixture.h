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

// Loads of that database by what they hold. Numbers rise with time: today's loads of
// company 1 come last, yesterday's before them.
namespace demoload {
inline constexpr int kWaiting = 17;          // today: nothing expedited; three shipping places, four packaging types
inline constexpr int kDistribution = 18;     // today: fully expedited without lots
inline constexpr int kPartlyExpedited = 19;  // today: the first order expedited
inline constexpr int kWithLots = 20;         // today: fully expedited with lots
inline constexpr int kSealed = 21;           // today: sealed and invoiced, with lots
inline constexpr int kExport = 24;           // today: the importer's order, with invoice and container
inline constexpr int kWithoutAgents = 25;    // today: orders without an agent
inline constexpr int kWeightless = 11;       // yesterday: a weighed product without net weight
inline constexpr int kFreeZone = 12;         // yesterday: sealed, free-zone customers
inline constexpr int kWideOrders = 13;       // yesterday: two orders of 25 items
inline constexpr int kEarlierWithLots = 7;   // two days ago: expedited with lots
}  // namespace demoload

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
