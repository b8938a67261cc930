#include "manifest/loadfacts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace norda::test {
namespace {

void eachRow(sqlite3* handle, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(handle) << " in " << sql;
    return;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
  sqlite3_finalize(stmt);
}

bool listed(const LoadFacts& load, ListKind kind) {
  switch (kind) {
    case ListKind::NotShipped:
      return !load.sealed && load.lotRows == 0 && (load.shippedOrders == load.orders || load.shippedOrders == 0);
    case ListKind::Sealed:
      return load.sealed;
    case ListKind::All:
      return true;
    case ListKind::Unsealed:
      return !load.sealed;
  }
  return false;
}

}  // namespace

std::vector<LoadFacts> readLoadFacts(sqlite3* handle) {
  std::map<std::int64_t, LoadFacts> loads;
  eachRow(handle,
          "SELECT SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, NUMERO_LACRE "
          "FROM NORDA_VEN.ROMANEIO",
          [&](sqlite3_stmt* s) {
            const bool sealed = sqlite3_column_type(s, 4) != SQLITE_NULL && sqlite3_column_bytes(s, 4) > 0;
            loads[sqlite3_column_int64(s, 0)] = {sqlite3_column_int64(s, 0),
                                                 sqlite3_column_int(s, 1),
                                                 sqlite3_column_double(s, 2),
                                                 sqlite3_column_int(s, 3),
                                                 sealed,
                                                 0,
                                                 0,
                                                 0};
          });
  std::map<std::int64_t, std::int64_t> loadOfOrder;
  eachRow(handle, "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM NORDA_VEN.PEDIDO", [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_NULL) loadOfOrder[sqlite3_column_int64(s, 0)] = sqlite3_column_int64(s, 1);
  });
  std::map<std::int64_t, std::int64_t> orderOfItem;
  std::set<std::int64_t> ordersWithUnshippedItems;
  eachRow(handle, "SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, EXPEDIDO FROM NORDA_VEN.ITEM_PEDIDO",
          [&](sqlite3_stmt* s) {
            orderOfItem[sqlite3_column_int64(s, 0)] = sqlite3_column_int64(s, 1);
            if (sqlite3_column_type(s, 2) != SQLITE_NULL && sqlite3_column_double(s, 2) == 0)
              ordersWithUnshippedItems.insert(sqlite3_column_int64(s, 1));
          });
  for (const auto& [order, load] : loadOfOrder) {
    auto it = loads.find(load);
    if (it == loads.end()) continue;
    ++it->second.orders;
    if (!ordersWithUnshippedItems.count(order)) ++it->second.shippedOrders;
  }
  eachRow(handle, "SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORDA_VEN.ITEM_PEDIDO_LOTE", [&](sqlite3_stmt* s) {
    const auto item = orderOfItem.find(sqlite3_column_int64(s, 0));
    if (item == orderOfItem.end()) return;
    const auto order = loadOfOrder.find(item->second);
    if (order == loadOfOrder.end()) return;
    if (auto load = loads.find(order->second); load != loads.end()) ++load->second.lotRows;
  });
  std::vector<LoadFacts> result;
  for (const auto& [id, facts] : loads) result.push_back(facts);
  return result;
}

std::vector<std::int64_t> expectedLoads(const std::vector<LoadFacts>& loads, const ListRequest& request) {
  std::vector<std::int64_t> ids;
  for (const LoadFacts& load : loads) {
    const double day = std::floor(load.date);
    if (load.company != request.company || day < request.from || day > request.to) continue;
    if (request.regions && !request.regions->count(load.region)) continue;
    if (listed(load, request.kind)) ids.push_back(load.id);
  }
  std::sort(ids.rbegin(), ids.rend());
  return ids;
}

const LoadFacts& factsOf(const std::vector<LoadFacts>& loads, std::int64_t id) {
  const auto it = std::find_if(loads.begin(), loads.end(), [id](const LoadFacts& l) { return l.id == id; });
  if (it == loads.end()) throw std::out_of_range("no load " + std::to_string(id));
  return *it;
}

}  // namespace norda::test
