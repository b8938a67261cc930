// The cold-store stock as the shipping routines see it: boxes of entry lots not yet
// shipped, grouped by product, production date, validity and plant (SIF), and the
// order items still waiting for goods. Items take boxes oldest first (FIFO), only
// from groups their customer accepts for the product line: not older than the
// customer's age limit on the load's date, and not from a refused plant.
#pragma once

#include <QList>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace norda::host {

struct StockGroup {
  std::int64_t id;  // 1, 2, ... in production-date order
  std::int64_t product;
  double productionDate;
  double validityDate;
  std::int64_t sif;
  double boxes;
  double weight;
  double available;  // boxes not yet taken
};

struct PendingItem {
  std::int64_t order;
  std::int64_t load;
  std::int64_t product;
  std::int64_t productCode;
  double units;      // boxes or pieces wanted (weighed items: weight / net weight, rounded up)
  double netWeight;  // kg per unit
  double loadDate;
  double ageLimitDays;  // 0: no limit
  QList<std::int64_t> refusedSifs;
  bool restricted() const { return ageLimitDays > 0 || !refusedSifs.isEmpty(); }
};

// Items not expedited, without lots, not cancelled, of orders not deleted or
// cancelled: either of one load, or of a company's loads in a date range (optionally
// one order and one product; 0 means all), in loading order.
struct PendingFilter {
  std::optional<double> load;
  double company = 0;
  double dateFrom = 0;
  double dateTo = 0;
  double order = 0;
  double product = 0;
};
std::vector<PendingItem> pendingItems(sqlite3* handle, const PendingFilter& filter);

struct Allocation {
  const StockGroup* group;  // nullptr: the part not found in stock
  double boxes;
};

class StockLedger {
 public:
  // The company's stock; with a load, only of the products that load carries.
  StockLedger(sqlite3* handle, double company, std::optional<double> load = std::nullopt);
  const std::vector<StockGroup>& groups() const { return groups_; }
  std::vector<Allocation> take(const PendingItem& item);

 private:
  std::vector<StockGroup> groups_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> groupsByProduct_;
};

}  // namespace norda::host
