#include "host/routines/stock.h"

#include <algorithm>
#include <cmath>

#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

const char* const kPendingItemsSql =
    "SELECT P.SEQUENCIAL_PEDIDO, R.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,"
    "       I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, COALESCE(PR.PESO_LIQUIDO, 0), R.DATA,"
    "       COALESCE(LC.LIMITE_DATA_PRODUCAO, 0),"
    "       (SELECT GROUP_CONCAT(B.CODIGO_SIF) FROM NORDA_FIN.CLIENTE_SIF_BLOQUEADO B"
    "         WHERE B.ID_LINHA_CLIENTE = LC.ID_LINHA_CLIENTE)"
    "  FROM NORDA_VEN.ROMANEIO R"
    "  JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "  JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    "  JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    "  LEFT JOIN NORDA_VEN.LINHA_CLIENTE LC"
    "    ON LC.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND LC.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA"
    " WHERE I.EXPEDIDO = 0 AND I.ROTULO IS NULL AND P.SITUACAO NOT IN ('E', 'C')"
    "   AND NOT EXISTS (SELECT 1 FROM NORDA_VEN.ITEM_PEDIDO_LOTE IL"
    "                    WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
    "   AND (R.SEQUENCIAL_ROMANEIO = ?6"
    "        OR (?6 IS NULL AND R.CODIGO_EMPRESA = ?1 AND R.DATA >= ?2 AND R.DATA < ?3 + 1"
    "            AND (?4 = 0 OR P.SEQUENCIAL_PEDIDO = ?4) AND (?5 = 0 OR I.SEQUENCIAL_PRODUTO = ?5)))"
    " ORDER BY R.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_ITEM_PEDIDO";

double unitsWanted(const QString& unitKind, double quantity, double netWeight) {
  if (unitKind != QLatin1String("P")) return quantity;
  return netWeight > 0 ? std::ceil(quantity / netWeight - 1e-9) : 0;
}

// The plants a customer refuses on the item's product line, as the pending items'
// statement lists them ("1234,4567"; NULL: none).
QList<std::int64_t> refusedSifs(const QString& listed) {
  QList<std::int64_t> codes;
  for (const QString& code : listed.split(QLatin1Char(','), Qt::SkipEmptyParts)) codes << code.toLongLong();
  return codes;
}

bool accepts(const PendingItem& item, const StockGroup& group) {
  const bool fresh = item.ageLimitDays <= 0 || group.productionDate >= std::floor(item.loadDate) - item.ageLimitDays;
  return fresh && !item.refusedSifs.contains(group.sif);
}

}  // namespace

std::vector<PendingItem> pendingItems(sqlite3* handle, const PendingFilter& filter) {
  SqlStatement items(handle, kPendingItemsSql);
  items.bind(1, filter.company).bind(2, filter.dateFrom).bind(3, filter.dateTo);
  items.bind(4, filter.order).bind(5, filter.product);
  if (filter.load) items.bind(6, *filter.load);
  std::vector<PendingItem> result;
  while (items.next()) {
    PendingItem item{items.asInteger(0),
                     items.asInteger(1),
                     items.asInteger(2),
                     items.asInteger(3),
                     unitsWanted(items.asText(4), items.asDouble(5), items.asDouble(6)),
                     items.asDouble(6),
                     items.asDouble(7),
                     items.asDouble(8),
                     refusedSifs(items.asText(9))};
    result.push_back(std::move(item));
  }
  return result;
}

StockLedger::StockLedger(sqlite3* handle, double company, std::optional<double> load) {
  SqlStatement stock(handle,
                     "SELECT SEQUENCIAL_PRODUTO, DATA_PRODUCAO, DATA_VALIDADE, CODIGO_SIF, COUNT(*), SUM(PESO)"
                     "  FROM NORDA_PCP.LOTE_ENTRADA"
                     " WHERE CODIGO_EMPRESA = ?1 AND ID_ITEM_PEDIDO_LOTE IS NULL AND DATA_MOVIMENTACAO_SAIDA IS NULL"
                     "   AND (?2 IS NULL OR SEQUENCIAL_PRODUTO IN ("
                     "        SELECT I.SEQUENCIAL_PRODUTO FROM NORDA_VEN.PEDIDO P"
                     "          JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                     "         WHERE P.SEQUENCIAL_ROMANEIO = ?2))"
                     " GROUP BY 1, 2, 3, 4 ORDER BY 2, 1, 3, 4");
  stock.bind(1, company);
  if (load) stock.bind(2, *load);
  while (stock.next()) {
    const auto id = static_cast<std::int64_t>(groups_.size()) + 1;
    groups_.push_back({id, stock.asInteger(0), stock.asDouble(1), stock.asDouble(2), stock.asInteger(3),
                       stock.asDouble(4), stock.asDouble(5), stock.asDouble(4)});
  }
  for (std::size_t i = 0; i < groups_.size(); ++i) groupsByProduct_[groups_[i].product].push_back(i);
}

std::vector<Allocation> StockLedger::take(const PendingItem& item) {
  std::vector<Allocation> taken;
  double missing = item.units;
  const auto found = groupsByProduct_.find(item.product);
  if (found != groupsByProduct_.end()) {
    for (const std::size_t index : found->second) {
      StockGroup& group = groups_[index];
      if (missing <= 0) break;
      if (group.available <= 0 || !accepts(item, group)) continue;
      const double boxes = std::min(group.available, missing);
      group.available -= boxes;
      missing -= boxes;
      taken.push_back({&group, boxes});
    }
  }
  if (missing > 0) taken.push_back({nullptr, missing});
  return taken;
}

}  // namespace norda::host
