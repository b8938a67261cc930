// Demo customers: companies (CNPJ) and persons (CPF) with valid check digits, a
// foreign importer, a free-zone customer with a valid Suframa registration and one
// whose registration has expired, a farmer with a rural property; their entity
// register rows, product-line preferences (age limits, refused plants) and the
// freight prices to their cities.
#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/documents.h"
#include "host/demo/tablewriter.h"

namespace norda::host {

namespace {

QString areaCode(const QString& uf) {
  if (uf == QLatin1String("SC")) return QStringLiteral("49");
  if (uf == QLatin1String("SP")) return QStringLiteral("11");
  if (uf == QLatin1String("PR")) return QStringLiteral("41");
  if (uf == QLatin1String("AM")) return QStringLiteral("92");
  if (uf == QLatin1String("MG")) return QStringLiteral("31");
  return QStringLiteral("51");
}

QString digits(DemoRandom& random, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QChar('0' + random.between(0, 9));
  return text;
}

QString personName(DemoRandom& random) {
  return QStringLiteral("%1 %2 %3")
      .arg(QString::fromUtf8(random.pick(demoFirstNames())), QString::fromUtf8(random.pick(demoSurnames())),
           QString::fromUtf8(random.pick(demoSurnames())));
}

struct CustomerRow {
  DemoCustomer customer;
  QString name;
  QString tradeName;
  QString document;  // digits
  QString stateRegistration;
  QString street;
  QString number;
  QString district;
  QString zip;
  QString cityName;
  QString uf;
  QString suframa;
  double suframaValidity = 0;
};

CustomerRow randomCustomer(DemoContext& c, std::int64_t code) {
  DemoRandom& r = c.random;
  const std::vector<DemoCity>& cities = demoCities();
  const DemoCity& city = cities[static_cast<std::size_t>(r.between(0, 12))];  // Manaus only by hand
  CustomerRow row;
  const bool person = r.chance(0.25);
  row.customer = {code,
                  city.code,
                  city.region,
                  r.between(0, 9) < 8 ? r.between(1, 8) : 0,
                  person ? QStringLiteral("F") : QStringLiteral("J"),
                  false};
  const QString owner = QString::fromUtf8(r.pick(demoSurnames()));
  row.tradeName = person ? QStringLiteral("Açougue do %1").arg(QString::fromUtf8(r.pick(demoFirstNames())))
                         : QStringLiteral("%1 %2").arg(QString::fromUtf8(r.pick(demoBusinessWords())), owner);
  row.name = person ? personName(r) : QStringLiteral("%1 Comércio de Alimentos Ltda").arg(row.tradeName);
  row.document = person ? cpfWithCheckDigits(digits(r, 9)) : cnpjWithCheckDigits(digits(r, 8) + QStringLiteral("0001"));
  row.stateRegistration = person ? QString() : digits(r, 10);
  row.street = QString::fromUtf8(r.pick(demoStreets()));
  row.number = QString::number(r.between(10, 3999));
  row.district = QString::fromUtf8(r.pick(demoDistricts()));
  row.zip =
      QStringLiteral("%1%2").arg(QLatin1String(city.zipPrefix)).arg(100 + 37 * r.between(0, 3), 3, 10, QChar('0'));
  row.cityName = QString::fromUtf8(city.name);
  row.uf = QString::fromUtf8(city.uf);
  return row;
}

std::vector<CustomerRow> specialCustomers(DemoContext& c) {
  CustomerRow importer;
  importer.customer = {1, 0, 7, 3, QStringLiteral("E"), false};
  importer.name = QStringLiteral("Importadora del Plata S.A.");
  importer.tradeName = QStringLiteral("Del Plata");
  importer.street = QStringLiteral("Avenida Mariscal López");
  importer.number = QStringLiteral("3794");
  importer.district = QStringLiteral("Villa Morra");
  importer.cityName = QStringLiteral("Asunción");
  importer.uf = QStringLiteral("EX");

  CustomerRow freeZone = randomCustomer(c, 2);
  freeZone.customer = {2, 14, 8, 5, QStringLiteral("J"), true};
  freeZone.name = QStringLiteral("Amazonas Distribuidora de Alimentos Ltda");
  freeZone.tradeName = QStringLiteral("Amazonas Alimentos");
  freeZone.zip = QStringLiteral("69005100");
  freeZone.cityName = QStringLiteral("Manaus");
  freeZone.uf = QStringLiteral("AM");
  freeZone.suframa = QStringLiteral("200123456");
  freeZone.suframaValidity = c.today + 365;

  CustomerRow expired = freeZone;
  expired.customer = {3, 14, 8, 5, QStringLiteral("J"), false};
  expired.name = QStringLiteral("Mercantil Rio Negro Ltda");
  expired.tradeName = QStringLiteral("Rio Negro");
  expired.document = cnpjWithCheckDigits(QStringLiteral("634512980001"));
  expired.suframa = QStringLiteral("200654321");
  expired.suframaValidity = c.today - 30;

  CustomerRow farmer = randomCustomer(c, 4);
  farmer.customer = {4, 5, 3, 2, QStringLiteral("F"), false};
  farmer.name = QStringLiteral("Ernesto Dal Molin");
  farmer.tradeName = QStringLiteral("Produtor Dal Molin");
  farmer.document = cpfWithCheckDigits(QStringLiteral("529982247"));
  farmer.stateRegistration = QString();
  farmer.cityName = QStringLiteral("Lajeado");
  farmer.uf = QStringLiteral("RS");
  farmer.zip = QStringLiteral("95900100");
  return {importer, freeZone, expired, farmer};
}

void writeCustomerRows(DemoContext& c, const std::vector<CustomerRow>& rows) {
  TableWriter customers(c.handle, "NORDA_FIN.CLIENTE",
                        {"CODIGO_CLIENTE", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA", "CGC", "INSCRICAO_ESTADUAL",
                         "ENDERECO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "SUFRAMA", "DATA_VALIDADE_SUFRAMA",
                         "CODIGO_ENTIDADE", "ID_TIPO_CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_REPRESENTANTE"});
  TableWriter entities(c.handle, "NORDA_VEN.ENTIDADE",
                       {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ", "RG_INSCRICAO", "ENDERECO", "NUMERO", "BAIRRO", "CEP",
                        "CIDADE", "UF", "FONE"});
  for (const CustomerRow& row : rows) {
    const DemoCustomer& k = row.customer;
    const bool abroad = row.uf == QLatin1String("EX");
    const QString phone = abroad ? QStringLiteral("+595 21 600 100")
                                 : QStringLiteral("(%1) 3%2-%3")
                                       .arg(areaCode(row.uf))
                                       .arg(300 + k.code % 600)
                                       .arg(1000 + (k.code * 7919) % 9000);
    customers.insert({k.code, row.name, row.tradeName, k.personType, row.document, row.stateRegistration,
                      QStringLiteral("%1, %2").arg(row.street, row.number), row.district, row.zip, row.cityName, row.uf,
                      phone, row.suframa, row.suframa.isEmpty() ? Cell() : Cell(row.suframaValidity), 1000 + k.code,
                      1 + k.code % 3, k.region, k.representative == 0 ? Cell() : Cell(k.representative)});
    entities.insert({1000 + k.code, row.name, punctuate(row.document), row.stateRegistration, row.street, row.number,
                     row.district, row.zip, row.cityName, row.uf, phone});
  }
}

// Customer 5 is always restricted: at most 30 days old on frozen beef and no goods of
// plant 2880; others draw their preferences.
void writeLinePreferences(DemoContext& c) {
  TableWriter lines(c.handle, "NORDA_VEN.LINHA_CLIENTE",
                    {"ID_LINHA_CLIENTE", "CODIGO_CLIENTE", "SEQUENCIAL_LINHA", "LIMITE_DATA_PRODUCAO"});
  TableWriter refused(c.handle, "NORDA_FIN.CLIENTE_SIF_BLOQUEADO", {"ID_LINHA_CLIENTE", "CODIGO_SIF"});
  std::int64_t id = 0;
  const int limits[] = {0, 0, 15, 30, 60};
  for (const DemoCustomer& customer : c.customers) {
    for (int line = 1; line <= 6; ++line) {
      const bool fixed = customer.code == 5 && (line == 2 || line == 4);
      if (!fixed && !c.random.chance(0.35)) continue;
      const int limit = fixed ? (line == 2 ? 30 : 15) : limits[c.random.between(0, 4)];
      lines.insert({++id, customer.code, line, limit});
      if (fixed && line == 2)
        refused.insert({id, kSifPlant2});
      else if (!fixed && c.random.chance(0.3))
        refused.insert({id, c.random.chance(0.5) ? kSifPlant2 : kSifPlant3});
    }
  }
}

void writeRuralPropertyAndFreight(DemoContext& c) {
  TableWriter properties(c.handle, "NORDA_PEC.PROPRIEDADE_RURAL",
                         {"ID_PROPRIEDADE_RURAL", "DESCRICAO", "CODIGO_CLIENTE", "CEP", "CODIGO_CIDADE", "UF"});
  properties.insert({1, "Granja Santa Clara - Linha Alegre, km 12", 4, "95880137", 6, "RS"});
  TableWriter freight(c.handle, "NORDA_PEC.PRECO_FRETE",
                      {"ID_PRECO_FRETE", "CODIGO_EMPRESA", "ID_CIDADE_DESTINO", "TIPO_FRETE", "PRECO"});
  int id = 0;
  for (int company = 1; company <= kCompanies; ++company)
    for (const DemoCity& city : demoCities()) {
      if (city.code == 14) continue;  // no price to Manaus: the freight row is missing there
      freight.insert({++id, company, city.code, 1, 0.25 + 0.03 * city.code});
      if (city.code % 2 == 0) freight.insert({++id, company, city.code, 2, 0.18 + 0.02 * city.code});
    }
}

}  // namespace

void writeCustomers(DemoContext& context) {
  std::vector<CustomerRow> rows = specialCustomers(context);
  const int count = 12 + 3 * context.size;
  for (std::int64_t code = 5; code <= count; ++code) rows.push_back(randomCustomer(context, code));
  for (const CustomerRow& row : rows) context.customers.push_back(row.customer);
  writeCustomerRows(context, rows);
  writeLinePreferences(context);
  writeRuralPropertyAndFreight(context);
}

}  // namespace norda::host
