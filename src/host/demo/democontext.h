// What the parts of the demo generator share: the connection, the random source, the
// day and size, and the keys of the rows written so far that later parts refer to.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "host/demo/demorandom.h"

struct sqlite3;

namespace norda::host {

struct DemoCustomer {
  std::int64_t code;
  int city;            // DemoCity code; 0 abroad
  int region;          // sales region
  int representative;  // 0 none
  QString personType;  // J, F or E
  bool suframaValid;
};

struct DemoContext {
  sqlite3* handle;
  DemoRandom random;
  double today;
  int size;
  std::vector<DemoCustomer> customers;
  std::int64_t nextEntryLot = 1;  // LOTE_ENTRADA
};

// The parts, in the order they run.
void writeReferenceData(DemoContext& context);
void writeCustomers(DemoContext& context);
void writeStock(DemoContext& context);
void writeLoads(DemoContext& context);
void writeInvoices(DemoContext& context);
void writeAccounting(DemoContext& context);
void writeMirrorInvoices(DemoContext& context);  // after every other part
void writeLongInvoices(DemoContext& context);    // after the mirror invoices
void writeLoadBeingRead(DemoContext& context);   // after the long invoices

// Keys shared between parts.
inline constexpr int kCompanies = 3;  // companies 1-3 trade; 4 is dormant
inline constexpr std::int64_t kSifPlant1 = 1234;
inline constexpr std::int64_t kSifPlant2 = 2880;
inline constexpr std::int64_t kSifPlant3 = 4567;
inline constexpr int kGuidelineTable = 2;  // price table of the tax guideline prices

}  // namespace norda::host
