#include "host/routines/caixaexpedida.h"

#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <tuple>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"
#include "host/routines/stock.h"
#include "platform/db/dberror.h"

namespace norda::host {

namespace {

// Sums per product and dates; a missing date sorts after every real one.
class BoxTotals {
 public:
  void add(double code, std::optional<double> production, std::optional<double> validity, double boxes, double weight) {
    Totals& totals = byKey_[{code, orLast(production), orLast(validity)}];
    totals.boxes += boxes;
    totals.weight += weight;
  }
  std::vector<ShippedBoxes> rows() const {
    std::vector<ShippedBoxes> result;
    for (const auto& [key, totals] : byKey_)
      result.push_back({std::get<0>(key), orMissing(std::get<1>(key)), orMissing(std::get<2>(key)), totals.boxes,
                        std::round(totals.weight * 1000) / 1000});
    return result;
  }

 private:
  static constexpr double kLast = std::numeric_limits<double>::infinity();
  static double orLast(std::optional<double> date) { return date.value_or(kLast); }
  static std::optional<double> orMissing(double date) { return date == kLast ? std::nullopt : std::optional(date); }
  struct Totals {
    double boxes = 0;
    double weight = 0;
  };
  std::map<std::tuple<double, double, double>, Totals> byKey_;
};

void addShippedBoxes(sqlite3* handle, double load, BoxTotals& totals) {
  SqlStatement shipped(handle,
                       "SELECT PR.CODIGO_PRODUTO, LT.DATA_PRODUCAO, LT.DATA_VALIDADE, COUNT(*), SUM(LT.PESO)"
                       "  FROM NORDA_VEN.PEDIDO P"
                       "  JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                       "  JOIN NORDA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
                       "  JOIN NORDA_PCP.LOTE_ENTRADA LT ON LT.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE"
                       "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                       " WHERE P.SEQUENCIAL_ROMANEIO = ?1 AND P.SITUACAO NOT IN ('E', 'C') AND I.ROTULO IS NULL"
                       " GROUP BY 1, 2, 3");
  shipped.bind(1, load);
  while (shipped.next())
    totals.add(shipped.asDouble(0), shipped.asDouble(1), shipped.asDouble(2), shipped.asDouble(3), shipped.asDouble(4));
}

void addPlannedBoxes(sqlite3* handle, double load, BoxTotals& totals) {
  SqlStatement company(handle, "SELECT CODIGO_EMPRESA FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1");
  company.bind(1, load);
  if (!company.next()) return;
  StockLedger ledger(handle, company.asDouble(0), load);
  PendingFilter filter;
  filter.load = load;
  for (const PendingItem& item : pendingItems(handle, filter)) {
    for (const Allocation& taken : ledger.take(item)) {
      const auto code = static_cast<double>(item.productCode);
      if (taken.group)
        totals.add(code, taken.group->productionDate, taken.group->validityDate, taken.boxes,
                   taken.boxes * taken.group->weight / taken.group->boxes);
      else
        totals.add(code, std::nullopt, std::nullopt, taken.boxes, taken.boxes * item.netWeight);
    }
  }
}

// ---- virtual table ----

enum Column { kCodigoProduto, kDataProducao, kDataValidade, kTotalCaixas, kPesoDataProducao, kSequencialRomaneio };

struct BoxesTable : sqlite3_vtab {
  sqlite3* handle;
};

struct BoxesCursor : sqlite3_vtab_cursor {
  std::vector<ShippedBoxes> rows;
  std::size_t at = 0;
};

int connect(sqlite3* handle, void*, int, const char* const*, sqlite3_vtab** table, char**) {
  const int rc = sqlite3_declare_vtab(handle,
                                      "CREATE TABLE x(CODIGO_PRODUTO NUMERIC, DATA_PRODUCAO DATE, DATA_VALIDADE DATE,"
                                      " TOTAL_CAIXAS NUMERIC, PESO_DATA_PRODUCAO NUMERIC, SEQUENCIAL_ROMANEIO HIDDEN)");
  if (rc != SQLITE_OK) return rc;
  auto* boxes = new BoxesTable{};
  boxes->handle = handle;
  *table = boxes;
  return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table) {
  delete static_cast<BoxesTable*>(table);
  return SQLITE_OK;
}

// The load is required: a plan without "SEQUENCIAL_ROMANEIO = value" is refused.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    if (constraint.iColumn == kSequencialRomaneio && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ) {
      if (!constraint.usable) return SQLITE_CONSTRAINT;
      info->aConstraintUsage[i].argvIndex = 1;
      info->aConstraintUsage[i].omit = 1;
      info->estimatedCost = 10;
      return SQLITE_OK;
    }
  }
  return SQLITE_CONSTRAINT;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
  *cursor = new BoxesCursor{};
  return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor) {
  delete static_cast<BoxesCursor*>(cursor);
  return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
  auto* cursor = static_cast<BoxesCursor*>(base);
  auto* table = static_cast<BoxesTable*>(base->pVtab);
  cursor->rows.clear();
  cursor->at = 0;
  if (argc < 1 || argIsNull(argv[0])) return SQLITE_OK;
  try {
    cursor->rows = boxesOfLoad(table->handle, argNumber(argv[0]));
  } catch (const std::exception& error) {
    sqlite3_free(table->zErrMsg);
    table->zErrMsg = sqlite3_mprintf("%s", error.what());
    return SQLITE_ERROR;
  }
  return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* cursor) {
  ++static_cast<BoxesCursor*>(cursor)->at;
  return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base) {
  const auto* cursor = static_cast<BoxesCursor*>(base);
  return cursor->at >= cursor->rows.size();
}

void resultDate(sqlite3_context* context, std::optional<double> date) {
  if (date)
    sqlite3_result_double(context, *date);
  else
    sqlite3_result_null(context);
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int index) {
  const auto* cursor = static_cast<BoxesCursor*>(base);
  const ShippedBoxes& row = cursor->rows[cursor->at];
  switch (index) {
    case kCodigoProduto:
      resultNumber(context, row.productCode);
      break;
    case kDataProducao:
      resultDate(context, row.productionDate);
      break;
    case kDataValidade:
      resultDate(context, row.validityDate);
      break;
    case kTotalCaixas:
      resultNumber(context, row.boxes);
      break;
    case kPesoDataProducao:
      resultNumber(context, row.weight);
      break;
    default:
      sqlite3_result_null(context);
      break;
  }
  return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* cursor, sqlite_int64* id) {
  *id = static_cast<sqlite_int64>(static_cast<BoxesCursor*>(cursor)->at);
  return SQLITE_OK;
}

sqlite3_module boxesModule() {
  sqlite3_module module{};
  module.xConnect = connect;  // no xCreate: an eponymous-only table
  module.xBestIndex = bestIndex;
  module.xDisconnect = disconnect;
  module.xOpen = open;
  module.xClose = close;
  module.xFilter = filter;
  module.xNext = next;
  module.xEof = eof;
  module.xColumn = column;
  module.xRowid = rowid;
  return module;
}

}  // namespace

std::vector<ShippedBoxes> boxesOfLoad(sqlite3* handle, double load) {
  BoxTotals totals;
  addShippedBoxes(handle, load, totals);
  addPlannedBoxes(handle, load, totals);
  return totals.rows();
}

void registerBoxesOfLoadTable(sqlite3* handle) {
  static const sqlite3_module module = boxesModule();
  const std::string name = routineName({"NORDA_PCP", "PKG_LOTE_ENTRADA", "PPL_CAIXA_EXPEDIDA"});
  if (sqlite3_create_module(handle, name.c_str(), &module, nullptr) != SQLITE_OK)
    throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

}  // namespace norda::host
