// Long invoices for the forms that go on over continuation sheets: three invoices made
// from orders of company 3 with exactly 20, 21 and 45 item rows, the last of them with
// a palletising charge as its 45th row. They copy the customer, category, carrier and
// terms of an existing invoice of company 3 and are written after every other demo
// row, with numbers after the existing ones and no random draws, so that the rows
// written before them stay exactly as they were. Their orders make up a load of their
// own, the last one, sealed, with the vehicle and carrier of the copied invoice's load.
#include <cmath>
#include <map>

#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/tablewriter.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

constexpr int kCompany = 3;
constexpr double kBulkWeight = 50;  // kg a unit of goods sold in bulk

double money(double value) { return std::round(value * 100) / 100; }

struct LongInvoice {
  int products;        // product rows
  double chargeValue;  // 0: no charge row
};

// The invoice whose customer, category, carrier and order terms the long invoices
// copy: the first one of the company made from an order, for a company customer in
// the country without a Suframa registration or a rural property.
struct Template {
  std::int64_t invoice;
  std::int64_t order;
  std::int64_t load;
  std::int64_t customer;
  std::int64_t category;
  QString uf;
};

Template findTemplate(sqlite3* handle) {
  SqlStatement s(handle,
                 "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_ROMANEIO, N.CODIGO_CLIENTE,"
                 "       N.ID_CATEGORIA_PEDIDO, C.UF"
                 "  FROM NORDA_MAT.NOTA_SAIDA N JOIN NORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                 " WHERE N.CODIGO_EMPRESA = ?1 AND N.ORIGEM = 'A' AND N.ID_TRANSPORTADORA IS NOT NULL"
                 "   AND N.SEQUENCIAL_ROMANEIO IS NOT NULL"
                 "   AND N.ID_PROPRIEDADE_RURAL IS NULL AND C.SUFRAMA IS NULL AND C.TIPO_PESSOA = 'J'"
                 "   AND C.UF <> 'EX'"
                 " ORDER BY N.SEQUENCIAL_NOTA_SAIDA LIMIT 1");
  s.bind(1, static_cast<std::int64_t>(kCompany));
  if (!s.next()) return {};
  return {s.asInteger(0), s.asInteger(1), s.asInteger(2), s.asInteger(3), s.asInteger(4), s.asText(5)};
}

}  // namespace

void writeLongInvoices(DemoContext& c) {
  const Template t = findTemplate(c.handle);
  if (t.invoice == 0) return;
  TableWriter items(
      c.handle, "NORDA_VEN.ITEM_SAIDA_PRODUTO",
      {"SEQUENCIAL_ITEM_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO_LIQUIDO",
       "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO",
       "ALIQUOTA_ICMS", "ALIQUOTA_IPI", "VALOR_IPI", "ID_CLASSIFICACAO_FISCAL"});
  TableWriter taxes(c.handle, "NORDA_FIS.TRIBUTACAO_SAIDA",
                    {"SEQUENCIAL_NOTA_SAIDA", "TIPO_IMPOSTO", "TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO",
                     "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACOES"});
  TableWriter charges(c.handle, "NORDA_MAT.NOTA_SAIDA_ENCARGO",
                      {"SEQUENCIAL_NOTA_SAIDA", "TIPO", "DESCRICAO", "VALOR"});
  SqlStatement rule(c.handle,
                    "SELECT G.ALIQUOTA_ICMS, G.CODIGO_SITUACAO_TRIBUTARIA, G.CODIGO_NATUREZA_OPERACAO"
                    "  FROM NORDA_VEN.ITEM_GRUPO_ICMS G JOIN NORDA_MAT.ESTADO E ON E.ID_REGIAO_ICMS = G.ID_REGIAO_ICMS"
                    " WHERE E.UF = ?1 AND G.ID_CATEGORIA_PEDIDO = ?2 AND G.ID_GRUPO_PRODUTO = ?3");
  const std::int64_t load = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.ROMANEIO") + 1;
  SqlStatement copyLoad(
      c.handle,
      "INSERT INTO NORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
      "  SEQUENCIAL_REGIAO_VENDA, NUMERO_LACRE, PLACA_VEICULO, UF_PLACA, CODIGO_MOTORISTA,"
      "  ID_TRANSPORTADORA)"
      " SELECT ?1, CODIGO_EMPRESA, (SELECT MAX(DATA) FROM NORDA_VEN.ROMANEIO), SEQUENCIAL_REGIAO_VENDA,"
      "        'L' || ?1, PLACA_VEICULO, UF_PLACA,"
      "        CODIGO_MOTORISTA, ID_TRANSPORTADORA"
      "   FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?2");
  copyLoad.bind(1, load).bind(2, t.load).run();
  std::int64_t loadingOrder = 0;
  std::int64_t invoice = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA");
  std::int64_t order = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_PEDIDO) FROM NORDA_VEN.PEDIDO");
  std::int64_t item = maxOf(c.handle, "SELECT MAX(SEQUENCIAL_ITEM_SAIDA) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO");
  const std::vector<DemoProductSpec>& catalog = demoProducts();
  std::size_t nextProduct = 0;
  for (const LongInvoice& l : {LongInvoice{20, 0}, LongInvoice{21, 0}, LongInvoice{44, 120.0}}) {
    ++invoice;
    ++order;
    SqlStatement copyOrder(c.handle,
                           "INSERT INTO NORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                           "  CODIGO_REPRESENTANTE, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, SITUACAO, DATA_EMISSAO,"
                           "  SEQUENCIAL_REGIAO_VENDA, ID_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA, ID_CATEGORIA_PEDIDO)"
                           " SELECT ?1, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ?4, ?5, 'F', ?2,"
                           "        SEQUENCIAL_REGIAO_VENDA, ID_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
                           "        ID_CATEGORIA_PEDIDO"
                           "   FROM NORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ?3");
    copyOrder.bind(1, order).bind(2, c.today).bind(3, t.order).bind(4, load).bind(5, ++loadingOrder).run();

    double products = 0;
    double weight = 0;
    double units = 0;
    int nature = 0;
    std::map<double, std::pair<double, double>> icmsByRate;  // rate -> base, tax
    for (int row = 0; row < l.products; ++row) {
      const std::size_t index = nextProduct++ % catalog.size();
      const DemoProductSpec& p = catalog[index];
      const auto sequence = static_cast<std::int64_t>(index + 1);  // products are numbered in catalog order
      rule.reset();
      rule.bind(1, t.uf).bind(2, t.category).bind(3, static_cast<std::int64_t>(p.group));
      rule.next();  // the reference data hold a rule for every category, product group and region
      const double quantity = 2 + row % 9;
      const double itemWeight = money(quantity * (p.netWeight > 0 ? p.netWeight : kBulkWeight));
      const double total = money((p.soldByWeight ? itemWeight : quantity) * p.price);
      const double rate = rule.asDouble(0);
      nature = static_cast<int>(rule.asInteger(2));
      items.insert({++item, invoice, sequence, quantity, itemWeight, p.price, 0.0, rule.asText(1), nature, rate, 0.0,
                    0.0, p.classification});
      products += total;
      weight += itemWeight;
      units += quantity;
      icmsByRate[rate].first += total;
      icmsByRate[rate].second += money(total * rate / 100);
    }
    for (const auto& [rate, baseAndTax] : icmsByRate)
      taxes.insert({invoice, 1, rate > 0 ? 1 : 2, nature, money(baseAndTax.first), rate, money(baseAndTax.second),
                    rate > 0 ? "" : "Operação isenta"});
    if (l.chargeValue > 0) charges.insert({invoice, 1, "Taxa de paletização", l.chargeValue});

    SqlStatement copyInvoice(
        c.handle,
        "INSERT INTO NORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        "  SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ID_TRANSPORTADORA, ID_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO,"
        "  ORIGEM, TIPO_FRETE,"
        "  DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, FRETE, ALIQUOTA_FRETE, DESPESAS_ACESSORIAS, VALOR_TOTAL,"
        "  QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO)"
        " SELECT ?1, (SELECT MAX(NOTA_SAIDA) + 1 FROM NORDA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = N.CODIGO_EMPRESA),"
        "        SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, ?2, ?13, ID_TRANSPORTADORA, ID_CATEGORIA_PEDIDO, ?3, 'A', 'C',"
        "        ?4, ?4, ?5, ?6, ALIQUOTA_FRETE, ?7, ?8, ?9, 'CAIXAS', MARCA, ?10, ?11"
        "   FROM NORDA_MAT.NOTA_SAIDA N WHERE SEQUENCIAL_NOTA_SAIDA = ?12");
    const double freight = money(weight * 0.3);
    copyInvoice.bind(1, invoice)
        .bind(2, order)
        .bind(3, static_cast<std::int64_t>(nature))
        .bind(4, c.today)
        .bind(5, money(products))
        .bind(6, freight)
        .bind(7, l.chargeValue)
        .bind(8, money(products + freight + l.chargeValue))
        .bind(9, units)
        .bind(10, money(weight + 0.8 * units))
        .bind(11, money(weight))
        .bind(12, t.invoice)
        .bind(13, load)
        .run();
  }
}

}  // namespace norda::host
