// Demo outgoing invoices: one per invoiced order (origin "A"), with its products,
// the ICMS, IPI and substitution rows, discounts, freight, expenses, remarks, fiscal
// seals and the Suframa discount of free-zone customers; and invoices entered by
// hand (origin "M") with their lines.
#include <cmath>
#include <map>

#include "host/demo/democontext.h"
#include "host/demo/renumbering.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

double money(double value) { return std::round(value * 100) / 100; }

struct TaxKey {
  int kind;  // 1 ICMS, 2 IPI, 3 ICMS by substitution
  int nature;
  double rate;
  bool operator<(const TaxKey& o) const { return std::tie(kind, nature, rate) < std::tie(o.kind, o.nature, o.rate); }
};

struct InvoiceDraft {
  std::int64_t id;
  int company;
  QString customerUf;
  int nature;
  double products = 0;
  double ipi = 0;
  double substitution = 0;
  double weight = 0;
  double units = 0;
  std::map<TaxKey, double> bases;
  std::map<TaxKey, double> taxes;
  void addTax(const TaxKey& key, double base, double tax) {
    bases[key] += base;
    taxes[key] += tax;
  }
};

// Within the company's state 5101, elsewhere 6101; free zone and abroad their own.
int natureFor(int company, const QString& uf) {
  if (uf == QLatin1String("EX")) return 7101;
  if (uf == QLatin1String("AM")) return 6109;
  const QLatin1String home(company == 3 ? "SP" : "RS");
  return uf == home ? 5101 : 6101;
}

class InvoiceWriter {
 public:
  explicit InvoiceWriter(DemoContext& context);
  void writeFromOrders();
  void writeByHand();

 private:
  void writeOrderItems(InvoiceDraft& draft, std::int64_t order, int category);
  void writeTaxes(const InvoiceDraft& draft);
  void writeHeader(const InvoiceDraft& draft, const SqlStatement& order, double discountPercent);

  DemoContext& c_;
  TableWriter invoices_;
  TableWriter items_;
  TableWriter manualItems_;
  TableWriter taxes_;
  TableWriter discounts_;
  TableWriter charges_;
  std::int64_t nextInvoice_ = 1;
  std::int64_t nextItem_ = 1;
};

InvoiceWriter::InvoiceWriter(DemoContext& context)
    : c_(context),
      invoices_(context.handle, "NORDA_MAT.NOTA_SAIDA",
                {"SEQUENCIAL_NOTA_SAIDA",
                 "NOTA_SAIDA",
                 "SERIE",
                 "CODIGO_EMPRESA",
                 "CODIGO_CLIENTE",
                 "SEQUENCIAL_PEDIDO",
                 "SEQUENCIAL_ROMANEIO",
                 "ID_TRANSPORTADORA",
                 "ID_CATEGORIA_PEDIDO",
                 "ID_PROPRIEDADE_RURAL",
                 "CODIGO_NATUREZA_OPERACAO",
                 "ORIGEM",
                 "TIPO_FRETE",
                 "DATA_EMISSAO",
                 "DATA_SAIDA",
                 "TOTAL_PRODUTOS",
                 "FRETE",
                 "ALIQUOTA_FRETE",
                 "DESPESAS_ACESSORIAS",
                 "VALOR_TOTAL",
                 "QUANTIDADE_VOLUMES",
                 "ESPECIE_VOLUMES",
                 "MARCA",
                 "PESO_BRUTO",
                 "PESO_LIQUIDO",
                 "SELO_FISCAL",
                 "OBSERVACOES_CORPO",
                 "OBSERVACOES"}),
      items_(context.handle, "NORDA_VEN.ITEM_SAIDA_PRODUTO",
             {"SEQUENCIAL_ITEM_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_ITEM_PEDIDO",
              "QUANTIDADE", "PESO_LIQUIDO", "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "CODIGO_UNIDADE_MEDIDA",
              "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI",
              "ID_CLASSIFICACAO_FISCAL"}),
      manualItems_(
          context.handle, "NORDA_MAT.ITEM_NOTA_SERVICO",
          {"SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "DESCRICAO", "PESO_LIQUIDO",
           "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO", "TOTAL_ITEM",
           "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI", "ID_CLASSIFICACAO_FISCAL"}),
      taxes_(context.handle, "NORDA_FIS.TRIBUTACAO_SAIDA",
             {"SEQUENCIAL_NOTA_SAIDA", "TIPO_IMPOSTO", "TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO",
              "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACOES"}),
      discounts_(context.handle, "NORDA_MAT.NOTA_SAIDA_DESCONTO", {"SEQUENCIAL_NOTA_SAIDA", "TIPO_DESCONTO", "VALOR"}),
      charges_(context.handle, "NORDA_MAT.NOTA_SAIDA_ENCARGO",
               {"SEQUENCIAL_NOTA_SAIDA", "TIPO", "DESCRICAO", "VALOR"}) {}

// Invoiced orders in the order of their loads.
void InvoiceWriter::writeFromOrders() {
  SqlStatement orders(
      c_.handle,
      "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, C.UF, P.ID_CATEGORIA_PEDIDO,"
      "       COALESCE(P.DESCONTO_PROMOCIONAL, 0) + COALESCE(P.DESCONTO_CONCEDIDO, 0),"
      "       R.SEQUENCIAL_ROMANEIO, R.DATA, R.ID_TRANSPORTADORA"
      "  FROM NORDA_VEN.PEDIDO P JOIN NORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
      "  JOIN NORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " WHERE P.SITUACAO = 'F' ORDER BY R.DATA, R.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO");
  while (orders.next()) {
    const int company = static_cast<int>(orders.asInteger(1));
    InvoiceDraft draft{nextInvoice_++, company, orders.asText(3), natureFor(company, orders.asText(3))};
    writeOrderItems(draft, orders.asInteger(0), static_cast<int>(orders.asInteger(4)));
    writeTaxes(draft);
    writeHeader(draft, orders, orders.asDouble(5));
    if (orders.asInteger(2) == 2 || orders.asInteger(2) == 3)  // free-zone customers: Suframa ICMS discount
      discounts_.insert({draft.id, "SF", money(draft.products * 0.07)});
    if (orders.asInteger(6) % 5 == 0) charges_.insert({draft.id, 3, "Taxa de carregamento do romaneio", 85.0});
  }
}

void InvoiceWriter::writeOrderItems(InvoiceDraft& draft, std::int64_t order, int category) {
  SqlStatement items(
      c_.handle,
      "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA,"
      "       I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.VALOR_UNITARIO, I.PERCENTUAL_DESCONTO,"
      "       PR.ID_GRUPO_PRODUTO, PR.ID_CLASSIFICACAO_FISCAL, G.CODIGO_SITUACAO_TRIBUTARIA,"
      "       G.ALIQUOTA_ICMS"
      "  FROM NORDA_VEN.ITEM_PEDIDO I JOIN NORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "  JOIN NORDA_MAT.ESTADO E ON E.UF = ?2"
      "  JOIN NORDA_VEN.ITEM_GRUPO_ICMS G ON G.ID_CATEGORIA_PEDIDO = ?3"
      "   AND G.ID_GRUPO_PRODUTO = PR.ID_GRUPO_PRODUTO AND G.ID_REGIAO_ICMS = E.ID_REGIAO_ICMS"
      " WHERE I.SEQUENCIAL_PEDIDO = ?1 AND I.ROTULO IS NULL"
      // The unary plus keeps SQLite from walking the whole table in key order instead
      // of finding the order's few items through its index.
      " ORDER BY +I.SEQUENCIAL_ITEM_PEDIDO");
  items.bind(1, order).bind(2, draft.customerUf).bind(3, static_cast<std::int64_t>(category));
  while (items.next()) {
    const bool weighed = items.asText(2) == QLatin1String("P");
    const double units = items.asDouble(3);
    const double weight = items.asDouble(4);
    const double total = money((weighed ? weight : units) * items.asDouble(5) * (1 - items.asDouble(6) / 100));
    const double icmsRate = items.asDouble(10);
    const double ipiRate = items.asInteger(7) == 4 ? 5.0 : 0.0;
    const double ipi = money(total * ipiRate / 100);
    items_.insert({nextItem_++, draft.id, items.asInteger(1), items.asInteger(0), units, weight, items.asDouble(5),
                   items.asDouble(6), units > 0 && nextItem_ % 4 == 0 ? "CX" : "", items.asText(9), draft.nature,
                   icmsRate, ipiRate, ipi, items.asInteger(8)});
    draft.products += total;
    draft.units += units;
    draft.weight += weight;
    draft.addTax({1, draft.nature, icmsRate}, total, money(total * icmsRate / 100));
    if (ipi > 0) draft.addTax({2, draft.nature, ipiRate}, total, ipi);
    if (items.asInteger(7) == 4 && draft.company == 3) {  // sausages sold by company 3: ICMS withheld (ST)
      const double base = money(total * 1.3);
      draft.addTax({3, 5405, 18.0}, base, money(base * 0.18 - total * icmsRate / 100));
    }
  }
}

void InvoiceWriter::writeTaxes(const InvoiceDraft& draft) {
  for (const auto& [key, base] : draft.bases) {
    const bool taxed = key.rate > 0;
    taxes_.insert({draft.id, key.kind, taxed ? 1 : 2, key.nature, money(base), key.rate, money(draft.taxes.at(key)),
                   key.kind == 1 && !taxed ? "Operação isenta" : (key.kind == 3 ? "ICMS retido por ST" : "")});
  }
}

void InvoiceWriter::writeHeader(const InvoiceDraft& draft, const SqlStatement& order, double discountPercent) {
  DemoRandom& r = c_.random;
  double ipi = 0;
  double substitution = 0;
  for (const auto& [key, tax] : draft.taxes) {
    if (key.kind == 2) ipi += tax;
    if (key.kind == 3) substitution += tax;
  }
  const bool cif = r.chance(0.6);
  const double freight = cif ? money(draft.weight * 0.3) : 0.0;
  const double expenses = r.chance(0.1) ? 35.0 : 0.0;
  const double total = money(draft.products * (1 - discountPercent / 100) + freight + expenses + ipi + substitution);
  const double issued = std::floor(order.asDouble(7));
  invoices_.insert({draft.id,
                    0,  // numbered in order of time once all are written
                    "1",
                    draft.company,
                    order.asInteger(2),
                    order.asInteger(0),
                    order.asInteger(6),
                    order.isNull(8) ? Cell() : Cell(order.asInteger(8)),
                    order.asInteger(4),
                    order.asInteger(2) == 4 ? Cell(1) : Cell(),
                    draft.nature,
                    "A",
                    cif ? "C" : "F",
                    issued,
                    issued,
                    money(draft.products),
                    freight,
                    12.0,
                    expenses,
                    total,
                    draft.units,
                    "CAIXAS",
                    "VALE DO TAQUARI",
                    money(draft.weight + 0.8 * draft.units),
                    money(draft.weight),
                    draft.company == 2 ? QStringLiteral("SF%1").arg(4410000 + draft.id) : QString(),
                    r.chance(0.3) ? "Pedido de compra do cliente nº 4521.\r\nMercadoria mantida sob refrigeração." : "",
                    r.chance(0.2) ? "Mercadoria conferida na expedição." : ""});
}

// Sales entered by hand: hides, tallow, meat meal, returnable crates.
void InvoiceWriter::writeByHand() {
  const struct {
    const char* description;
    int product;  // 0 none
    const char* unit;
    double price;
    double icms;
    double ipi;
    int nature;
  } lines[] = {{"Couro bovino salgado inteiro", 0, "UN", 92.0, 12.0, 0.0, 5101},
               {"Sebo bovino industrial a granel", 25, "KG", 3.2, 12.0, 0.0, 5101},
               {"Farinha de carne e ossos 45% proteína", 0, "KG", 1.85, 0.0, 0.0, 5101},
               {"Caixas plásticas retornáveis - remessa", 0, "UN", 18.0, 0.0, 10.0, 5949}};
  const int count = 2 + c_.size / 3;
  for (int i = 0; i < count; ++i) {
    const int company = 1 + i % kCompanies;
    const auto customer = static_cast<std::int64_t>(c_.random.between(5, static_cast<int>(c_.customers.size())));
    InvoiceDraft draft{nextInvoice_++, company, "RS", 5101};
    for (const auto& line : lines) {
      if (!c_.random.chance(0.7)) continue;
      const double quantity =
          QLatin1String(line.unit) == QLatin1String("KG") ? c_.random.between(200, 2000) : c_.random.between(10, 120);
      const double total = money(quantity * line.price);
      const double ipi = money(total * line.ipi / 100);
      manualItems_.insert({nextItem_++, draft.id, line.product ? Cell(line.product) : Cell(), line.description,
                           QLatin1String(line.unit) == QLatin1String("KG") ? quantity : 0.0,
                           line.icms > 0 ? "000" : "041", line.unit, quantity, line.price, total, line.icms, line.ipi,
                           ipi, line.product ? Cell(7) : Cell()});
      draft.products += total;
      draft.addTax({1, line.nature, line.icms}, total, money(total * line.icms / 100));
      if (ipi > 0) draft.addTax({2, line.nature, line.ipi}, total, ipi);
      draft.ipi += ipi;
    }
    writeTaxes(draft);
    const double issued = c_.today - c_.random.between(0, c_.size);
    invoices_.insert({draft.id,
                      0,
                      "1",
                      company,
                      customer,
                      nullptr,
                      nullptr,
                      nullptr,
                      1,
                      nullptr,
                      5101,
                      "M",
                      "F",
                      issued,
                      issued,
                      money(draft.products),
                      0.0,
                      0.0,
                      0.0,
                      money(draft.products + draft.ipi),
                      nullptr,
                      "DIVERSOS",
                      "",
                      0.0,
                      0.0,
                      "",
                      "Nota fiscal emitida manualmente pelo faturamento.",
                      ""});
  }
}

// Invoice numbers run per company from 10001, 20001, ... in order of the keys.
void numberInvoicesPerCompany(sqlite3* handle) {
  SqlStatement(handle,
               "UPDATE NORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = CODIGO_EMPRESA * 10000 + N.POSITION"
               "  FROM (SELECT SEQUENCIAL_NOTA_SAIDA KEY_,"
               "               ROW_NUMBER() OVER (PARTITION BY CODIGO_EMPRESA ORDER BY SEQUENCIAL_NOTA_SAIDA) POSITION"
               "          FROM NORDA_MAT.NOTA_SAIDA) N"
               " WHERE N.KEY_ = NORDA_MAT.NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA")
      .run();
}

}  // namespace

void writeInvoices(DemoContext& context) {
  InvoiceWriter invoices(context);
  invoices.writeFromOrders();
  invoices.writeByHand();
  renumber(
      context.handle,
      {"NORDA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA",
       "DATA_EMISSAO, SEQUENCIAL_NOTA_SAIDA",
       {"NORDA_VEN.ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA", "NORDA_FIS.TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA",
        "NORDA_MAT.NOTA_SAIDA_DESCONTO.SEQUENCIAL_NOTA_SAIDA", "NORDA_MAT.NOTA_SAIDA_ENCARGO.SEQUENCIAL_NOTA_SAIDA",
        "NORDA_MAT.ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA"}});
  numberInvoicesPerCompany(context.handle);
}

}  // namespace norda::host
