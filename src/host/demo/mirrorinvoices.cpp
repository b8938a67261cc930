// Invoices the invoice-mirror layouts need beyond those of the orders: a sale abroad
// to the foreign importer (no registrations, no zip code), entered by hand by company
// 2. They are written after all other demo rows, with numbers after the existing ones
// and a random source of their own, so that the rows written before them stay
// exactly as they were (and company 1's invoices keep one accounting posting each).
#include <cmath>

#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

// One hand-entered invoice line. A product of 0 leaves SEQUENCIAL_PRODUTO null. A unit of "KG"
// makes the random quantity a weight in kilograms. An ICMS rate of 0 gives tax situation "041" and
// adds nothing to the ICMS base.
struct HandLine {
  const char* description;
  int product;  // SEQUENCIAL_PRODUTO
  const char* unit;
  double price;
  double icmsRate;
};

// Only a freight type of "C" charges freight, at 0.3 per kilogram of weight. Any other value, such
// as the "F" used below, gives zero freight.
struct HandInvoice {
  int company;
  std::int64_t customer;
  int category;
  int nature;
  const char* freightType;
  const char* remark;
  std::vector<HandLine> lines;
};

// Rounds to cents, for example 10.456 → 1045.6 → 1046 → 10.46.
double money(double value) { return std::round(value * 100) / 100; }

}  // namespace

void writeMirrorInvoices(DemoContext& c) {
  // A fixed seed makes the random quantities the same on every run.
  DemoRandom random(0x5EED0F13A1B2C3D4ull);
  const std::vector<HandInvoice> invoices{
      {2,
       1,
       3,
       7101,
       "F",
       "Exportação - Despacho aduaneiro em Foz do Iguaçu.\r\nMercadoria acondicionada em contêiner refrigerado.",
       {{"Contrafilé bovino resfriado peça", 3, "KG", 24.5, 0.0},
        {"Picanha bovina resfriada peça", 1, "KG", 41.9, 0.0}}},
  };
  TableWriter notes(c.handle, "NORDA_MAT.NOTA_SAIDA",
                    {"SEQUENCIAL_NOTA_SAIDA",
                     "NOTA_SAIDA",
                     "SERIE",
                     "CODIGO_EMPRESA",
                     "CODIGO_CLIENTE",
                     "ID_CATEGORIA_PEDIDO",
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
                     "PESO_BRUTO",
                     "PESO_LIQUIDO",
                     "OBSERVACOES_CORPO"});
  TableWriter lines(c.handle, "NORDA_MAT.ITEM_NOTA_SERVICO",
                    {"SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "DESCRICAO",
                     "PESO_LIQUIDO", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE",
                     "VALOR_UNITARIO", "TOTAL_ITEM", "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI"});
  TableWriter taxes(c.handle, "NORDA_FIS.TRIBUTACAO_SAIDA",
                    {"SEQUENCIAL_NOTA_SAIDA", "TIPO_IMPOSTO", "TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO",
                     "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACOES"});
  // New keys continue from the current maxima. Each key is incremented before it is used, so the
  // first hand invoice takes the maximum plus one.
  std::int64_t invoice = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA");
  std::int64_t line = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_ITEM_NOTA_SERVICO) FROM NORDA_MAT.ITEM_NOTA_SERVICO");
  for (const HandInvoice& h : invoices) {
    ++invoice;
    // The printed invoice number runs per company: it is this company's highest NOTA_SAIDA plus
    // one.
    SqlStatement lastNumber(c.handle, "SELECT MAX(NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = ?1");
    lastNumber.bind(1, static_cast<std::int64_t>(h.company));
    lastNumber.next();
    double products = 0;
    double weight = 0;
    double icmsBase = 0;
    double icms = 0;
    for (const HandLine& l : h.lines) {
      const bool byWeight = QLatin1String(l.unit) == QLatin1String("KG");
      // A line sold by weight gets 300 to 1200 kg; any other line gets 20 to 60 units.
      const double quantity = byWeight ? random.between(300, 1200) : random.between(20, 60);
      const double total = money(quantity * l.price);
      // Net weight is filled only for KG lines. Taxed lines get situation "000", the rest "041".
      lines.insert({++line, invoice, l.product ? Cell(l.product) : Cell(), l.description, byWeight ? quantity : 0.0,
                    l.icmsRate > 0 ? "000" : "041", l.unit, quantity, l.price, total, l.icmsRate, 0.0, 0.0});
      products += total;
      weight += byWeight ? quantity : 0.0;
      if (l.icmsRate > 0) {
        icmsBase += total;
        icms += money(total * l.icmsRate / 100);
      }
    }
    // Each invoice gets one ICMS row. With ICMS it is type 1, its base is the taxed lines and its
    // rate is 12. Without ICMS it is type 2, its base is the product total and it carries the
    // remark "Operação isenta". The shown invoice has only 0% lines, so it takes the exempt form.
    taxes.insert({invoice, 1, icms > 0 ? 1 : 2, h.nature, money(icms > 0 ? icmsBase : products), icms > 0 ? 12.0 : 0.0,
                  money(icms), icms > 0 ? "" : "Operação isenta"});
    const double freight = QLatin1String(h.freightType) == QLatin1String("C") ? money(weight * 0.3) : 0.0;
    // Gross weight is 2% above net, so 1000 kg net gives 1020. The volume count is the number of
    // lines. The total is products plus freight.
    notes.insert({invoice,
                  lastNumber.asInteger(0) + 1,
                  "1",
                  h.company,
                  h.customer,
                  h.category,
                  h.nature,
                  "M",
                  h.freightType,
                  c.today,
                  c.today,
                  money(products),
                  freight,
                  12.0,
                  0.0,
                  money(products + freight),
                  static_cast<double>(h.lines.size()),
                  "DIVERSOS",
                  money(weight * 1.02),
                  money(weight),
                  h.remark});
  }
}

}  // namespace norda::host
