// Writes entry lots (LOTE_ENTRADA): one row per box of a product, with its plant,
// slaughter lot, weight and dates; a shipped box also names its order-item lot row.
#pragma once

#include <optional>

#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"

namespace norda::host {

class BoxWriter {
 public:
  explicit BoxWriter(DemoContext& context);
  // productIndex counts from 0 in the catalog. Returns the box's weight.
  double write(int company, int productIndex, double productionDate, std::optional<std::int64_t> itemLot = {},
               std::optional<double> exitDate = {});

 private:
  DemoContext& context_;
  TableWriter boxes_;
};

// Slaughter lots, every third day of the last 120, per company: 40 per company.
inline constexpr int kSlaughterLotsPerCompany = 40;
std::int64_t slaughterLotBefore(int company, double productionDate, double today);

}  // namespace norda::host
