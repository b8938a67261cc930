// NORDA_VEN.CALCULA_ESTOQUE_EMBARQUE(company, first day, last day, order, product):
// the shipping-stock calculation. It refills the three work tables: the stock groups
// of the company, the orders of its loads in the period that carry items under a
// customer restriction (age limit or refused plants), and the boxes each such order
// is allocated from the stock its customer accepts, oldest first. Order and product
// 0 mean all. The tables are the connection's own (named without their schema), so a
// calculation at the same time on another connection never mixes with this one. They
// are written under one savepoint: outside a transaction each row would otherwise
// commit on its own, and a failure leaves them as they were.
#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"
#include "host/routines/stock.h"

namespace norda::host {

namespace {

void clearWorkTables(sqlite3* handle) {
  for (const char* sql : {"DELETE FROM ESTOQUE_ALOCADO_EMBARQUE_TMP", "DELETE FROM EMBARQUE_PEDIDOS_RESTRICAO_TMP",
                          "DELETE FROM ESTOQUE_PRODUTO_PEDIDO_TMP"})
    SqlStatement(handle, sql).run();
}

void writeStock(sqlite3* handle, const StockLedger& ledger) {
  SqlStatement insert(
      handle,
      "INSERT INTO ESTOQUE_PRODUTO_PEDIDO_TMP (ID_ESTOQUE_PRODUTO_PEDIDO,"
      " SEQUENCIAL_PRODUTO, DATA_PRODUCAO, CODIGO_SIF, QUANTIDADE, PESO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  for (const StockGroup& group : ledger.groups()) {
    insert.reset();
    insert.bind(1, group.id).bind(2, group.product).bind(3, group.productionDate);
    insert.bind(4, group.sif).bind(5, group.boxes).bind(6, group.weight).run();
  }
}

void allocateRestrictedItems(sqlite3* handle, StockLedger& ledger, const std::vector<PendingItem>& items) {
  SqlStatement order(handle,
                     "INSERT INTO EMBARQUE_PEDIDOS_RESTRICAO_TMP (ID_EMBARQUE_PEDIDOS_REST,"
                     " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE)"
                     " SELECT ?1, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE"
                     "   FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ?2");
  SqlStatement allocation(handle,
                          "INSERT INTO ESTOQUE_ALOCADO_EMBARQUE_TMP (ID_EMBARQUE_PEDIDOS_REST,"
                          " ID_ESTOQUE_PRODUTO_PEDIDO, QUANTIDADE_ALOCADA) VALUES (?1, ?2, ?3)");
  std::unordered_map<std::int64_t, std::int64_t> restrictionOfOrder;
  for (const PendingItem& item : items) {
    if (!item.restricted()) continue;
    auto [entry, isNew] = restrictionOfOrder.try_emplace(item.order, std::int64_t(restrictionOfOrder.size()) + 1);
    if (isNew) {
      order.reset();
      order.bind(1, entry->second).bind(2, item.order).run();
    }
    for (const Allocation& taken : ledger.take(item)) {
      if (!taken.group) continue;
      allocation.reset();
      allocation.bind(1, entry->second).bind(2, taken.group->id).bind(3, taken.boxes).run();
    }
  }
}

void calculaEstoqueEmbarque(sqlite3_context* context, HostSession&, sqlite3_value** args) {
  sqlite3* handle = contextHandle(context);
  PendingFilter filter;
  filter.company = argNumber(args[0]);
  filter.dateFrom = argNumber(args[1]);
  filter.dateTo = argNumber(args[2]);
  filter.order = argNumber(args[3]);
  filter.product = argNumber(args[4]);
  SqlStatement(handle, "SAVEPOINT CALCULA_ESTOQUE_EMBARQUE").run();
  try {
    clearWorkTables(handle);
    StockLedger ledger(handle, filter.company);
    writeStock(handle, ledger);
    allocateRestrictedItems(handle, ledger, pendingItems(handle, filter));
  } catch (...) {
    SqlStatement(handle, "ROLLBACK TO CALCULA_ESTOQUE_EMBARQUE").run();
    SqlStatement(handle, "RELEASE CALCULA_ESTOQUE_EMBARQUE").run();
    throw;
  }
  SqlStatement(handle, "RELEASE CALCULA_ESTOQUE_EMBARQUE").run();
  resultNull(context);
}

}  // namespace

std::vector<RoutineSpec> shippingStockRoutines() {
  return {{routineName({"NORDA_VEN", "CALCULA_ESTOQUE_EMBARQUE"}), 5, calculaEstoqueEmbarque}};
}

}  // namespace norda::host
