// Demo loads (romaneios) with their orders, items and lots. Today's loads of company 1
// cover every state the load list tells apart (open, fully expedited with and without
// lots, partly expedited, sealed), an export load with its invoice and container, a
// load whose orders have no agent, and a distribution load; yesterday has a load with
// a weightless product and a free-zone load. Earlier days, as many as the size, hold
// sealed, expedited and invoiced loads of every company.
#include <cmath>

#include "host/demo/boxwriter.h"
#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/renumbering.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

// Partial expedites only the order at loading position 1. Full and FullWithLots expedite every
// order, and FullWithLots also writes one lot row and one box for each unit expedited.
enum class Expedition { None, Partial, Full, FullWithLots };

// Braced plans fill these fields in declaration order, so a plan ending early keeps the defaults:
// with agents, no distribution, category 1 and drawn products.
struct LoadPlan {
  int company;
  // The load keeps this time, but writeOrder uses only its whole day to date orders.
  double date;  // with a time of day
  int region;
  bool sealed;
  Expedition expedition;
  std::vector<std::int64_t> customers;  // one order each
  bool withoutAgents = false;
  // When set, the load's DISTRIBUIR is "C"; otherwise it is an empty string.
  bool distribution = false;
  int category = 1;
  // A planned list puts the same products on every order of the load and is never cancelled. A
  // drawn list gives 1 to 5 items from indexes 0 to 23.
  std::vector<int> products;  // catalog indexes to use; empty: drawn
};

const char* const kOrderRemarks[] = {"Entregar até as 10h. Doca 3.", "Cliente recebe somente com agendamento.",
                                     "Conferir temperatura na entrega (máx. 4 °C).", "   ",
                                     "Pagamento contra entrega. Levar boleto."};

// Writes loads with their orders, items and lots through one TableWriter per table, drawing from
// the shared c_.random. Every value comes from the generator in call order, so reordering draws or
// calls changes all rows written after them.
class LoadWriter {
 public:
  explicit LoadWriter(DemoContext& context);
  void write(const LoadPlan& plan);

 private:
  void writeOrder(const LoadPlan& plan, std::int64_t load, int position, std::int64_t customer);
  void writeItem(const LoadPlan& plan, std::int64_t order, int productIndex, bool expedited);
  void writeLots(const LoadPlan& plan, std::int64_t item, int productIndex, double units);
  QString plate();

  DemoContext& c_;
  TableWriter loads_;
  TableWriter orders_;
  TableWriter items_;
  TableWriter itemLots_;
  BoxWriter boxes_;
  // Numbers start at 1 and rise in write order. writeLoads later renumbers loads and orders; item
  // and lot numbers keep this order.
  std::int64_t nextLoad_ = 1;
  std::int64_t nextOrder_ = 1;
  std::int64_t nextItem_ = 1;
  std::int64_t nextItemLot_ = 1;
};

LoadWriter::LoadWriter(DemoContext& context)
    : c_(context),
      loads_(context.handle, "NORDA_VEN.ROMANEIO",
             {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA", "SEQUENCIAL_REGIAO_VENDA", "OBSERVACOES", "NUMERO_LACRE",
              "PLACA_VEICULO", "UF_PLACA", "CODIGO_MOTORISTA", "ID_TRANSPORTADORA", "DISTRIBUIR"}),
      orders_(context.handle, "NORDA_VEN.PEDIDO",
              {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_ROMANEIO",
               "ORDEM_CARREGAMENTO", "SITUACAO", "DATA_EMISSAO", "SEQUENCIAL_REGIAO_VENDA", "ID_EQUIPE_VENDA",
               "ID_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA", "ID_CATEGORIA_PEDIDO", "DESCONTO_PROMOCIONAL",
               "DESCONTO_CONCEDIDO", "OBSERVACAO"}),
      items_(context.handle, "NORDA_VEN.ITEM_PEDIDO",
             {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "TIPO_UNIDADE_MEDIDA", "QUANTIDADE",
              "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "EXPEDIDO", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO",
              "MODO_EMBARQUE", "ROTULO", "ID_CAMPANHA_FIFO"}),
      itemLots_(context.handle, "NORDA_VEN.ITEM_PEDIDO_LOTE",
                {"ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO", "QUANTIDADE", "PESO"}),
      boxes_(context) {}

QString LoadWriter::plate() {
  DemoRandom& r = c_.random;
  QString text;
  // The result has seven characters: three letters A–Z, a digit, a letter A–J and a number from 10
  // to 99.
  for (int i = 0; i < 3; ++i) text += QChar('A' + r.between(0, 25));
  return text + QStringLiteral("%1%2%3").arg(r.between(0, 9)).arg(QChar('A' + r.between(0, 9))).arg(r.between(10, 99));
}

void LoadWriter::write(const LoadPlan& plan) {
  DemoRandom& r = c_.random;
  const std::int64_t load = nextLoad_++;
  const QString remark =
      r.chance(0.5) ? QStringLiteral("Carregar congelados primeiro. Lacrar após conferência.") : QString();
  // Braced-list elements are evaluated left to right, so the draws happen in a fixed order:
  // remark, plate, plate state, driver, then carrier. A sealed load gets a seal of 880000 plus its
  // pre-renumbering number, so load 12 gets "L880012".
  loads_.insert({load, plan.company, plan.date, plan.region, remark,
                 plan.sealed ? QStringLiteral("L%1").arg(880000 + load) : QString(), plate(),
                 r.chance(0.8) ? "RS" : "SC", r.chance(0.85) ? Cell(r.between(10, 15)) : Cell(),
                 r.chance(0.7) ? Cell(r.between(1, 3)) : Cell(), plan.distribution ? "C" : ""});
  int position = 0;
  for (const std::int64_t customer : plan.customers) writeOrder(plan, load, ++position, customer);
  // The extra order takes the first customer and the next loading position. It is dated two days
  // before the load, with the time of day kept, and gets one unexpedited item. It needs a
  // non-empty customer list, which every plan here has.
  if (r.chance(0.3)) {  // an order taken off the load: deleted or cancelled
    const std::int64_t order = nextOrder_++;
    orders_.insert({order, plan.company, plan.customers.front(), plan.withoutAgents ? Cell() : Cell(1), load,
                    position + 1, r.chance(0.5) ? "E" : "C", plan.date - 2, plan.region, nullptr, 2, 1, 1, 0, 0,
                    nullptr});
    writeItem(plan, order, r.between(0, 23), false);
  }
}

void LoadWriter::writeOrder(const LoadPlan& plan, std::int64_t load, int position, std::int64_t customer) {
  DemoRandom& r = c_.random;
  const DemoCustomer& buyer = c_.customers[static_cast<std::size_t>(customer - 1)];
  const std::int64_t order = nextOrder_++;
  // An invoiced order is marked "F". Any other order is "B" with a 10% chance and "A" otherwise.
  const bool invoiced = plan.sealed && plan.expedition != Expedition::None;
  // A draw of 0 to 5 leaves the team empty (60%), 6 to 8 gives team 1, and 9 gives team 2.
  const int team = r.between(0, 9);
  const bool hasAgent = !plan.withoutAgents && buyer.representative != 0;
  orders_.insert({order, plan.company, customer, hasAgent ? Cell(buyer.representative) : Cell(), load, position,
                  invoiced ? "F" : (r.chance(0.1) ? "B" : "A"), std::floor(plan.date) - r.between(1, 5), buyer.region,
                  team < 6 ? Cell() : Cell(team < 9 ? 1 : 2), r.between(1, 4), r.between(1, 2), plan.category,
                  r.chance(0.2) ? 2.5 : 0.0, r.chance(0.15) ? 3.0 : 0.0,
                  r.chance(0.4) ? kOrderRemarks[r.between(0, 4)] : ""});
  const bool expedited = plan.expedition == Expedition::Full || plan.expedition == Expedition::FullWithLots ||
                         (plan.expedition == Expedition::Partial && position == 1);
  if (!plan.products.empty()) {
    for (const int product : plan.products) writeItem(plan, order, product, expedited);
    return;
  }
  const int count = r.between(1, 5);
  for (int i = 0; i < count; ++i) writeItem(plan, order, r.between(0, 23), expedited);  // 24: the weightless tallow
}

void LoadWriter::writeItem(const LoadPlan& plan, std::int64_t order, int productIndex, bool expedited) {
  DemoRandom& r = c_.random;
  const DemoProductSpec& product = demoProducts()[static_cast<std::size_t>(productIndex)];
  const bool weighed = product.soldByWeight;
  // A weighed item draws 20 to 400 kg, rounded to grams. For example, 123.456 kg of a 20 kg
  // product gives round(6.17) = 6 units. A product with no net weight gives 0 units, so it gets no
  // lots and an expedited weight of 0.
  const double quantity = weighed ? std::round(r.between(20.0, 400.0) * 1000) / 1000 : r.between(2, 40);
  const double units = weighed ? (product.netWeight > 0 ? std::round(quantity / product.netWeight) : 0) : quantity;
  const bool withLots = expedited && plan.expedition == Expedition::FullWithLots;
  const bool fifo = (product.line == 2 || product.line == 4) && plan.company == 1 && r.chance(0.3);
  // The chance is drawn before the list test, so planned and drawn items consume the same draws
  // here.
  const bool cancelled = r.chance(0.06) && plan.products.empty();  // planned product lists stay whole
  const std::int64_t item = nextItem_++;
  // This is drawn even for unexpedited items, which keeps the draw count the same. For example, 6
  // units × 20 kg × 1.01 gives 121.2.
  const double expeditedWeight = std::round(units * product.netWeight * r.between(0.98, 1.02) * 1000) / 1000;
  items_.insert({item, order, productIndex + 1, weighed ? "P" : "U", quantity, product.price, r.chance(0.2) ? 5.0 : 0.0,
                 expedited ? 1 : 0, expedited ? Cell(units) : Cell(), expedited ? Cell(expeditedWeight) : Cell(),
                 withLots ? "L" : (expedited ? (r.chance(0.5) ? "B" : "M") : (r.chance(0.3) ? "B" : "M")),
                 cancelled ? "CANCELADO" : "", fifo ? Cell(1) : Cell()});
  if (withLots) writeLots(plan, item, productIndex, units);
}

// One lot row and one shipped box per unit read at expedition.
void LoadWriter::writeLots(const LoadPlan& plan, std::int64_t item, int productIndex, double units) {
  // The loop truncates units to an int; the unit counts here are already whole.
  for (int unit = 0; unit < static_cast<int>(units); ++unit) {
    const std::int64_t lot = nextItemLot_++;
    // Boxes are produced 1 to 40 days before the load's day. The weight boxes_.write returns
    // becomes the lot's weight.
    const double produced = std::floor(plan.date) - c_.random.between(1, 40);
    const double weight = boxes_.write(plan.company, productIndex, produced, lot, plan.date);
    itemLots_.insert({lot, item, 1, weight});
  }
}

std::vector<std::int64_t> domesticCustomers(DemoContext& c, int count) {
  std::vector<std::int64_t> chosen;
  const int last = static_cast<int>(c.customers.size());
  // Codes run from 5 to the last customer and may repeat, so customers 1 to 4 appear only where a
  // plan names them.
  for (int i = 0; i < count; ++i) chosen.push_back(c.random.between(5, last));
  return chosen;
}

void writeTodayOfCompanyOne(DemoContext& c, LoadWriter& loads) {
  // Each load is 0.01 of a day later than the one before, so renumbering by date keeps the order
  // written here.
  const double now = c.today + 0.3;
  // Products of three shipping places (0, 1, 2), four packaging types and none.
  loads.write({1, now, 1, false, Expedition::None, {5, 6, 7, 8}, false, false, 1, {0, 5, 6, 13, 17, 20, 3}});
  loads.write({1, now + 0.01, 2, false, Expedition::Full, domesticCustomers(c, 3), false, true});
  loads.write({1, now + 0.02, 3, false, Expedition::Partial, domesticCustomers(c, 3)});
  loads.write({1, now + 0.03, 1, false, Expedition::FullWithLots, {5, 9}});
  loads.write({1, now + 0.04, 2, true, Expedition::FullWithLots, domesticCustomers(c, 3)});
  // Customer 1's order on this load is the one writeExportDocuments later puts in a container.
  loads.write({1, now + 0.05, 7, false, Expedition::None, {1}, false, false, 3, {5, 13, 22}});
  loads.write({1, now + 0.06, 5, false, Expedition::None, domesticCustomers(c, 2), true});
}

void writeYesterday(DemoContext& c, LoadWriter& loads) {
  const double yesterday = c.today - 1 + 0.4;
  loads.write({1, yesterday, 3, false, Expedition::None, {6}, false, false, 1, {24}});
  loads.write({1, yesterday + 0.01, 8, true, Expedition::Full, {2, 3}, false, false, 2, {5, 9, 14, 17}});
  std::vector<int> wide;  // an order of 25 items
  // i % 24 gives 0 to 23 and then 0 again, so product 0 appears twice.
  for (int i = 0; i < 25; ++i) wide.push_back(i % 24);
  loads.write({1, yesterday + 0.02, 3, true, Expedition::Full, {4, 5}, false, false, 1, wide});
}

void writeOtherDays(DemoContext& c, LoadWriter& loads) {
  for (int company = 2; company <= kCompanies; ++company) {
    // Companies 2 onward get today an open load and a sealed load with lots, each in the region
    // numbered like the company.
    loads.write({company, c.today + 0.35, company, false, Expedition::None, domesticCustomers(c, 3)});
    loads.write({company, c.today + 0.36, company, true, Expedition::FullWithLots, domesticCustomers(c, 2)});
  }
  for (int day = 1; day <= c.size; ++day)
    for (int company = 1; company <= kCompanies; ++company) {
      const int count = c.random.between(1, 2);
      for (int i = 0; i < count; ++i) {
        const double kind = c.random.uniform();
        // A kind below 0.7 gives FullWithLots (70%), below 0.9 gives Full (20%), and the rest
        // gives None (10%). A load is sealed exactly when something on it is expedited.
        const Expedition expedition =
            kind < 0.7 ? Expedition::FullWithLots : (kind < 0.9 ? Expedition::Full : Expedition::None);
        loads.write({company, c.today - day + c.random.between(0.25, 0.75), c.random.between(1, 6),
                     expedition != Expedition::None, expedition, domesticCustomers(c, c.random.between(2, 4))});
      }
    }
}

void writeExportDocuments(DemoContext& c) {
  TableWriter salesOrders(c.handle, "NORDA_VEN.ORDEM_VENDA", {"ID_ORDEM_VENDA", "CODIGO_CLIENTE", "DATA"});
  salesOrders.insert({4512, 1, c.today - 20});
  TableWriter invoices(c.handle, "NORDA_VEN.INVOICE", {"ID_INVOICE", "NUMERO_INVOICE", "ID_ORDEM_VENDA", "DATA"});
  invoices.insert({1, "EXP-0158/PY", 4512, c.today - 1});
  // Each order of customer 1 that is not deleted ("E") or cancelled ("C") gets one container. The
  // container takes the order's number as its id and belongs to invoice 1. No drawn customer list
  // includes customer 1, so only orders from plans naming that customer qualify.
  SqlStatement(c.handle,
               "INSERT INTO NORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, ID_INVOICE, NUMERO_CONTAINER)"
               " SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PEDIDO, 1, 'MSCU 458127-3' FROM NORDA_VEN.PEDIDO"
               " WHERE CODIGO_CLIENTE = 1 AND SITUACAO NOT IN ('E', 'C')")
      .run();
}

void writeFifoCampaign(DemoContext& c) {
  TableWriter campaigns(c.handle, "NORDA_VEN.CAMPANHA_FIFO", {"ID_CAMPANHA_FIFO", "DESCRICAO", "CODIGO_EMPRESA"});
  campaigns.insert({1, "Giro de estoque de congelados", 1});
  TableWriter items(c.handle, "NORDA_VEN.CAMPANHA_FIFO_ITEM",
                    {"ID_CAMPANHA_FIFO", "SEQUENCIAL_PRODUTO", "DATA_PRODUCAO_INICIAL", "DATA_PRODUCAO_FINAL"});
  const std::vector<DemoProductSpec>& products = demoProducts();
  for (std::size_t i = 0; i < products.size(); ++i)
    if (products[i].line == 2 || products[i].line == 4)
      items.insert({1, static_cast<int>(i) + 1, c.today - 60, c.today - 30});
}

}  // namespace

// The export and FIFO rows must come after the loads, because the container insert reads the
// orders just written. Renumbering runs last so the references it rewrites include the container
// rows.
void writeLoads(DemoContext& context) {
  LoadWriter loads(context);
  writeTodayOfCompanyOne(context, loads);
  writeYesterday(context, loads);
  writeOtherDays(context, loads);
  writeExportDocuments(context);
  writeFifoCampaign(context);
  // Loads are renumbered by date and then their old number, with each order's load reference
  // following. Orders are then renumbered by emission date, with item and container references
  // following, so numbers rise with time.
  renumber(context.handle, {"NORDA_VEN.ROMANEIO",
                            "SEQUENCIAL_ROMANEIO",
                            "DATA, SEQUENCIAL_ROMANEIO",
                            {"NORDA_VEN.PEDIDO.SEQUENCIAL_ROMANEIO"}});
  renumber(context.handle, {"NORDA_VEN.PEDIDO",
                            "SEQUENCIAL_PEDIDO",
                            "DATA_EMISSAO, SEQUENCIAL_PEDIDO",
                            {"NORDA_VEN.ITEM_PEDIDO.SEQUENCIAL_PEDIDO", "NORDA_VEN.CONTAINER.SEQUENCIAL_PEDIDO"}});
}

}  // namespace norda::host
