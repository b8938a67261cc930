#include "host/demo/boxwriter.h"

#include <algorithm>
#include <cmath>

#include "host/demo/catalog.h"

namespace norda::host {

BoxWriter::BoxWriter(DemoContext& context)
    : context_(context),
      boxes_(
          context.handle, "NORDA_PCP.LOTE_ENTRADA",
          {"ID_LOTE_ENTRADA", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO", "ID_LOTE_ABATE", "DATA_PRODUCAO", "DATA_IMPRESSA",
           "DATA_VALIDADE", "PESO", "CODIGO_SIF", "ID_ITEM_PEDIDO_LOTE", "DATA_MOVIMENTACAO_SAIDA"}) {}

double BoxWriter::write(int company, int productIndex, double productionDate, std::optional<std::int64_t> itemLot,
                        std::optional<double> exitDate) {
  const DemoProductSpec& product = demoProducts()[static_cast<std::size_t>(productIndex)];
  DemoRandom& r = context_.random;
  const double nominal = product.netWeight > 0 ? product.netWeight : 25.0;
  const double weight = std::round(nominal * r.between(0.97, 1.03) * 1000) / 1000;
  const int shelfLife = product.conservation == 2 ? 365 : 30;
  const std::int64_t plants[] = {kSifPlant1, kSifPlant1, kSifPlant2, kSifPlant3};
  boxes_.insert({context_.nextEntryLot++, company, productIndex + 1,
                 slaughterLotBefore(company, productionDate, context_.today), productionDate, productionDate,
                 productionDate + shelfLife, weight, plants[r.between(0, 3)], itemLot ? Cell(*itemLot) : Cell(),
                 exitDate ? Cell(*exitDate) : Cell()});
  return weight;
}

// Lot k of a company (k = 1..40) was slaughtered 3k days before today.
std::int64_t slaughterLotBefore(int company, double productionDate, double today) {
  const int daysBack = static_cast<int>(std::floor(today - productionDate));
  const int k = std::clamp(daysBack / 3 + 1, 1, kSlaughterLotsPerCompany);
  return (company - 1) * kSlaughterLotsPerCompany + k;
}

}  // namespace norda::host
