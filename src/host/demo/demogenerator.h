// The demo data of the host database: a Brazilian meat distributor with three
// companies, its customers, products, stock, loads, orders and invoices. The same
// size and day always give the same rows; the size scales the number of customers
// and of past days with loads.
#pragma once

#include "platform/db/datetime.h"

struct sqlite3;

namespace norda::host {

struct DemoOptions {
  int size = 10;       // 1 to 1000
  db::DateTime today;  // the day the demo is built for (loads of "today")
};

// Writes into a connection whose schemas are created; the caller owns the transaction.
void generateDemoData(sqlite3* handle, const DemoOptions& options);

}  // namespace norda::host
