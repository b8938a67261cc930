// A load of company 1 whose reading at the dock has begun: of its one order, the first
// item has been read into lots (its boxes leave the cold store) and the second not yet,
// so no order is shipped while the load has lot rows. The load list tells this state
// apart from a load with nothing shipped and no lots. It is written after every other
// demo row, with numbers after the existing ones and its chance drawn last, so that the
// rows written before it stay exactly as they were.
#include <cmath>

#include "host/demo/boxwriter.h"
#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

constexpr int kCompany = 1;
constexpr std::int64_t kCustomer = 5;
constexpr int kReadProduct = 4;     // catalog index: a box of 20 kg sold by units
constexpr int kWaitingProduct = 1;  // catalog index: sold by weight
constexpr int kBoxesRead = 3;

}  // namespace

void writeLoadBeingRead(DemoContext& c) {
  const std::int64_t load = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.ROMANEIO") + 1;
  const std::int64_t order = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_PEDIDO) FROM NORDA_VEN.PEDIDO") + 1;
  const std::int64_t item = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_ITEM_PEDIDO) FROM NORDA_VEN.ITEM_PEDIDO") + 1;
  std::int64_t itemLot = maxOf(c.handle, "SELECT MAX(ID_ITEM_PEDIDO_LOTE) FROM NORDA_VEN.ITEM_PEDIDO_LOTE");
  SqlStatement latest(c.handle, "SELECT MAX(DATA) FROM NORDA_VEN.ROMANEIO");
  latest.next();
  const double date = latest.asDouble(0);  // as late as the latest load: numbers still rise with time
  const DemoCustomer& buyer = c.customers[static_cast<std::size_t>(kCustomer - 1)];

  TableWriter(c.handle, "NORDA_VEN.ROMANEIO",
              {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA", "SEQUENCIAL_REGIAO_VENDA", "PLACA_VEICULO", "UF_PLACA"})
      .insert({load, kCompany, date, buyer.region, "IRB4C21", "RS"});
  TableWriter(c.handle, "NORDA_VEN.PEDIDO",
              {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_ROMANEIO",
               "ORDEM_CARREGAMENTO", "SITUACAO", "DATA_EMISSAO", "SEQUENCIAL_REGIAO_VENDA", "ID_CONDICAO_PAGAMENTO",
               "ID_ESPECIE_COBRANCA", "ID_CATEGORIA_PEDIDO", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO"})
      .insert({order, kCompany, kCustomer, buyer.representative != 0 ? Cell(buyer.representative) : Cell(), load, 1,
               "A", c.today, buyer.region, 1, 1, 1, 0.0, 0.0});

  TableWriter items(
      c.handle, "NORDA_VEN.ITEM_PEDIDO",
      {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE_MEDIDA", "QUANTIDADE",
       "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "EXPEDIDO", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "MODO_EMBARQUE"});
  TableWriter itemLots(c.handle, "NORDA_VEN.ITEM_PEDIDO_LOTE",
                       {"ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO", "QUANTIDADE", "PESO"});
  BoxWriter boxes(c);
  double weightRead = 0;
  for (int box = 0; box < kBoxesRead; ++box) {
    const double weight = boxes.write(kCompany, kReadProduct, c.today - 10, ++itemLot, date);
    itemLots.insert({itemLot, item, 1, weight});
    weightRead += weight;
  }
  const DemoProductSpec& read = demoProducts()[kReadProduct];
  items.insert({item, order, kReadProduct + 1, "U", kBoxesRead, read.price, 0.0, 1, kBoxesRead,
                std::round(weightRead * 1000) / 1000, "L"});
  items.insert({item + 1, order, kWaitingProduct + 1, "P", 48.0, demoProducts()[kWaitingProduct].price, 0.0, 0, nullptr,
                nullptr, "L"});
}

}  // namespace norda::host
