// NORDA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA(load): the boxes of a load per
// product, production date and validity date. Boxes already read into the load's lots
// count as they are; items still waiting take the oldest stock their customer accepts
// (FIFO), and what the stock cannot cover is a row without dates. Registered as an
// eponymous virtual table (a table-valued function) under the routine naming rule.
#pragma once

#include <optional>
#include <vector>

struct sqlite3;

namespace norda::host {

struct ShippedBoxes {
  double productCode;
  std::optional<double> productionDate;
  std::optional<double> validityDate;
  double boxes;
  double weight;
};

std::vector<ShippedBoxes> boxesOfLoad(sqlite3* handle, double load);

void registerBoxesOfLoadTable(sqlite3* handle);

}  // namespace norda::host
