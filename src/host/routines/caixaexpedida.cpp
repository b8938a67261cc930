/*
 * Serves the load-boxes routine as an SQLite eponymous virtual table, and a query must fix
 * SEQUENCIAL_ROMANEIO. For that load, filter asks BoxPlans for the boxes its waiting items take
 * from stock and then adds the boxes already read into lots, so rows with the same product and
 * dates merge. BoxPlans keeps one CompanyPlan per company, built by running StockLedger over every
 * pending item of the company. The cache is dropped when the connection's change count or a
 * schema's data_version moves, or when the rollback hook fires. The cursor then walks the merged
 * rows by index.
 */
#include "host/routines/caixaexpedida.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"
#include "host/routines/stock.h"
#include "platform/db/dberror.h"

namespace norda::host {

namespace {

// One output row; dates are optional, and the weight is already rounded to three decimals by
// BoxTotals::rows.
struct ShippedBoxes {
  double productCode;
  std::optional<double> productionDate;
  std::optional<double> validityDate;
  double boxes;
  double weight;
};

// Sums per product and dates; a missing date sorts after every real one.
class BoxTotals {
 public:
  // Adds with the same product and dates accumulate: add(7, 100, 200, 2, 1.5) followed by add(7,
  // 100, 200, 1, 0.75) yields one row of 3 boxes and 2.25 weight.
  void add(double code, std::optional<double> production, std::optional<double> validity, double boxes, double weight) {
    Totals& totals = byKey_[{code, orLast(production), orLast(validity)}];
    totals.boxes += boxes;
    totals.weight += weight;
  }
  // Rows come out in map key order (product code, then production date, then validity date), and
  // the weight is rounded to three decimals, e.g. 1.23456 becomes 1.235.
  std::vector<ShippedBoxes> rows() const {
    std::vector<ShippedBoxes> result;
    for (const auto& [key, totals] : byKey_)
      result.push_back({std::get<0>(key), orMissing(std::get<1>(key)), orMissing(std::get<2>(key)), totals.boxes,
                        std::round(totals.weight * 1000) / 1000});
    return result;
  }

 private:
  // Infinity serves as the "missing" key, so a date that is itself infinite reads back as missing.
  static constexpr double kLast = std::numeric_limits<double>::infinity();
  static double orLast(std::optional<double> date) { return date.value_or(kLast); }
  static std::optional<double> orMissing(double date) { return date == kLast ? std::nullopt : std::optional(date); }
  struct Totals {
    double boxes = 0;
    double weight = 0;
  };
  std::map<std::tuple<double, double, double>, Totals> byKey_;
};

// Counts one box per lot row and sums lot weights, leaving out orders in situation E or C and
// labelled items. It adds into the same totals as the plan, so matching keys merge.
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

// The boxes the waiting items of a company's loads take from its stock, planned for all
// its loads at once in load order, so that no box is planned for two loads.
class CompanyPlan {
 public:
  // The date range from lowest to max admits every pending item of the company. An allocation with
  // a group gets that group's dates and a weight in proportion to the boxes taken: a group of 10
  // boxes weighing 30 gives 12 for 4 boxes. Without a group, the boxes have no dates and weigh
  // boxes times the item's net weight.
  CompanyPlan(sqlite3* handle, double company) {
    StockLedger ledger(handle, company);
    PendingFilter filter;
    filter.company = company;
    filter.dateFrom = std::numeric_limits<double>::lowest();
    filter.dateTo = std::numeric_limits<double>::max();
    for (const PendingItem& item : pendingItems(handle, filter)) {
      BoxTotals& totals = byLoad_[item.load];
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
  // Returns a copy, so filter can add shipped boxes without changing the cached plan. A load with
  // no pending items gives empty totals, and the load is truncated to an integer key.
  BoxTotals of(double load) const {
    const auto found = byLoad_.find(static_cast<std::int64_t>(load));
    return found == byLoad_.end() ? BoxTotals() : found->second;
  }

 private:
  std::unordered_map<std::int64_t, BoxTotals> byLoad_;
};

// The plans of one connection, kept while its database is unchanged: a run asks for
// its loads one by one, and each plan covers every load of its company. Changes through
// the connection, other connections' commits and rollbacks (told by `forget`) drop them.
class BoxPlans {
 public:
  // Rollback hook callback: marks the cache stale, so the next call to of rebuilds whatever stamp
  // it reads.
  static void forget(void* plans) { static_cast<BoxPlans*>(plans)->stamp_ = kNone; }

  // A load with no ROMANEIO row gives empty totals and leaves the cache alone. Any stamp
  // difference clears the plans of every company, and a plan is built only when its company is
  // first asked for.
  BoxTotals of(sqlite3* handle, double load) {
    SqlStatement company(handle, "SELECT CODIGO_EMPRESA FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1");
    company.bind(1, load);
    if (!company.next()) return {};
    const Stamp now = stampOf(handle);
    if (now != stamp_) {
      byCompany_.clear();
      stamp_ = now;
    }
    const double code = company.asDouble(0);
    auto found = byCompany_.find(code);
    // try_emplace constructs the CompanyPlan in place from (handle, code), which runs the whole
    // stock planning for that company.
    if (found == byCompany_.end()) found = byCompany_.try_emplace(code, handle, code).first;
    return found->second.of(load);
  }

 private:
  // Changes made through this connection, and commits of other connections to the
  // schemas the plan reads (each schema is a database file of its own).
  using Stamp = std::array<std::int64_t, 4>;
  static constexpr Stamp kNone{-1, -1, -1, -1};
  // Slot 0 holds this connection's total changes, and slots 1 to 3 hold each schema's
  // data_version, which moves when another connection commits to it. Since all of these are
  // non-negative, kNone never matches a real stamp.
  static Stamp stampOf(sqlite3* handle) {
    Stamp stamp{sqlite3_total_changes64(handle)};
    const char* const versions[] = {"PRAGMA NORDA_PCP.data_version", "PRAGMA NORDA_VEN.data_version",
                                    "PRAGMA NORDA_FIN.data_version"};
    for (std::size_t i = 0; i < std::size(versions); ++i) {
      SqlStatement version(handle, versions[i]);
      version.next();
      stamp[i + 1] = version.asInteger(0);
    }
    return stamp;
  }

  Stamp stamp_ = kNone;
  std::map<double, CompanyPlan> byCompany_;
};

// ---- virtual table ----

enum Column { kCodigoProduto, kDataProducao, kDataValidade, kTotalCaixas, kPesoDataProducao, kSequencialRomaneio };

// Owns the plan cache for as long as the table is connected.
struct BoxesTable : sqlite3_vtab {
  sqlite3* handle;
  BoxPlans plans;
};

// Rows are computed in full by filter, and at indexes the current one.
struct BoxesCursor : sqlite3_vtab_cursor {
  std::vector<ShippedBoxes> rows;
  std::size_t at = 0;
};

// The hidden column carries the routine's argument. A connection has only one rollback hook, so
// registering this one replaces any earlier hook.
int connect(sqlite3* handle, void*, int, const char* const*, sqlite3_vtab** table, char**) {
  const int rc = sqlite3_declare_vtab(handle,
                                      "CREATE TABLE x(CODIGO_PRODUTO NUMERIC, DATA_PRODUCAO DATE, DATA_VALIDADE DATE,"
                                      " TOTAL_CAIXAS NUMERIC, PESO_DATA_PRODUCAO NUMERIC, SEQUENCIAL_ROMANEIO HIDDEN)");
  if (rc != SQLITE_OK) return rc;
  auto* boxes = new BoxesTable{};
  boxes->handle = handle;
  sqlite3_rollback_hook(handle, &BoxPlans::forget, &boxes->plans);
  *table = boxes;
  return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table) {
  auto* boxes = static_cast<BoxesTable*>(table);
  // The hook is cleared before the delete so SQLite never calls forget on freed plans.
  sqlite3_rollback_hook(boxes->handle, nullptr, nullptr);
  delete boxes;
  return SQLITE_OK;
}

// The load is required: a plan without "SEQUENCIAL_ROMANEIO = value" is refused.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  // argvIndex 1 delivers the load value to filter as argv[0], and omit stops SQLite from checking
  // it again. Returning SQLITE_CONSTRAINT for an unusable constraint makes SQLite reject that plan
  // and try another.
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

// A NULL load yields no rows. The plan comes first and the shipped boxes are added to that copy,
// and any exception becomes the table's error message.
int filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
  auto* cursor = static_cast<BoxesCursor*>(base);
  auto* table = static_cast<BoxesTable*>(base->pVtab);
  cursor->rows.clear();
  cursor->at = 0;
  if (argc < 1 || argIsNull(argv[0])) return SQLITE_OK;
  try {
    const double load = argNumber(argv[0]);
    BoxTotals totals = table->plans.of(table->handle, load);
    addShippedBoxes(table->handle, load, totals);
    cursor->rows = totals.rows();
  } catch (const std::exception& error) {
    // Frees any earlier message before setting the new one.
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

// The hidden load column and any other index return NULL.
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

// The rowid is just the row's position in the cursor.
int rowid(sqlite3_vtab_cursor* cursor, sqlite_int64* id) {
  *id = static_cast<sqlite_int64>(static_cast<BoxesCursor*>(cursor)->at);
  return SQLITE_OK;
}

// Leaving xCreate null makes the table eponymous-only, so it can be used without CREATE VIRTUAL
// TABLE.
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

void registerBoxesOfLoadTable(sqlite3* handle) {
  // Built once and shared by every connection; being static, it outlives them all, as SQLite
  // requires.
  static const sqlite3_module module = boxesModule();
  const std::string name = routineName({"NORDA_PCP", "PKG_LOTE_ENTRADA", "PPL_CAIXA_EXPEDIDA"});
  if (sqlite3_create_module(handle, name.c_str(), &module, nullptr) != SQLITE_OK)
    throw db::DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

}  // namespace norda::host
