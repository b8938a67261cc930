// What the load list should hold, worked out from the raw tables of the host database
// (loads, orders, items, lot rows) in plain C++, apart from the statement under test.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

struct sqlite3;

namespace norda::test {

struct LoadFacts {
  std::int64_t id;
  int company;
  double date;  // day count with the time of day
  int region;
  bool sealed;
  int orders;
  int shippedOrders;  // orders none of whose items is unshipped
  int lotRows;
};

enum class ListKind {
  NotShipped,  // unsealed, no lot rows, every order or none shipped
  Sealed,
  All,
  Unsealed,  // the statement as designed, no state filter
};

struct ListRequest {
  int company;
  double from;
  double to;
  ListKind kind;
  std::optional<std::set<int>> regions;  // empty: the user sees every region
};

std::vector<LoadFacts> readLoadFacts(sqlite3* handle);

// The load numbers the list must show, highest first.
std::vector<std::int64_t> expectedLoads(const std::vector<LoadFacts>& loads, const ListRequest& request);

const LoadFacts& factsOf(const std::vector<LoadFacts>& loads, std::int64_t id);

}  // namespace norda::test
