// Demo reference data: states, cities and zip codes, the companies with their logos,
// configuration and user rights, staff, regions, agents, sales teams, product lines,
// packaging, products and prices, fiscal tables, order categories, payment terms,
// carriers and billing parameters.
#include <QBuffer>
#include <QImage>

#include "host/demo/catalog.h"
#include "host/demo/democontext.h"
#include "host/demo/documents.h"
#include "host/demo/tablewriter.h"

namespace norda::host {

namespace {

// The ICMS region of each state matches the region numbers 1 to 4 that writeIcmsRules loops over,
// so "EX" selects the abroad rules.
void writeStates(DemoContext& c) {
  TableWriter states(c.handle, "NORDA_MAT.ESTADO", {"UF", "NOME", "ID_REGIAO_ICMS"});
  const struct {
    const char* uf;
    const char* name;
    int region;  // 1 south/south-east, 2 other regions, 3 free zone, 4 abroad
  } all[] = {{"AC", "Acre", 2},
             {"AL", "Alagoas", 2},
             {"AM", "Amazonas", 3},
             {"AP", "Amapá", 2},
             {"BA", "Bahia", 2},
             {"CE", "Ceará", 2},
             {"DF", "Distrito Federal", 2},
             {"ES", "Espírito Santo", 2},
             {"GO", "Goiás", 2},
             {"MA", "Maranhão", 2},
             {"MG", "Minas Gerais", 1},
             {"MS", "Mato Grosso do Sul", 2},
             {"MT", "Mato Grosso", 2},
             {"PA", "Pará", 2},
             {"PB", "Paraíba", 2},
             {"PE", "Pernambuco", 2},
             {"PI", "Piauí", 2},
             {"PR", "Paraná", 1},
             {"RJ", "Rio de Janeiro", 1},
             {"RN", "Rio Grande do Norte", 2},
             {"RO", "Rondônia", 2},
             {"RR", "Roraima", 2},
             {"RS", "Rio Grande do Sul", 1},
             {"SC", "Santa Catarina", 1},
             {"SE", "Sergipe", 2},
             {"SP", "São Paulo", 1},
             {"TO", "Tocantins", 2},
             {"EX", "Exterior", 4}};
  for (const auto& s : all) states.insert({s.uf, s.name, s.region});
}

void writeCitiesAndZipCodes(DemoContext& c) {
  TableWriter cities(c.handle, "NORDA_FIN.CIDADE", {"CODIGO_CIDADE", "NOME", "UF", "CODIGO_IBGE"});
  TableWriter zips(c.handle, "NORDA_FIN.CEP", {"CEP", "CODIGO_CIDADE", "LOGRADOURO", "BAIRRO"});
  for (const DemoCity& city : demoCities()) {
    cities.insert({city.code, city.name, city.uf, city.ibge});
    // Four zip codes per city: the city's prefix followed by 100, 137, 174 or 211. The street
    // index (code + i) % 16 needs at least 16 streets. For city code 5 the streets are entries 5,
    // 6, 7 and 8, and the district is entry i.
    for (int i = 0; i < 4; ++i)
      zips.insert({QStringLiteral("%1%2").arg(QLatin1String(city.zipPrefix)).arg(100 + 37 * i, 3, 10, QChar('0')),
                   city.code, demoStreets()[static_cast<std::size_t>((city.code + i) % 16)],
                   demoDistricts()[static_cast<std::size_t>(i)]});
  }
  // Added after the loop with IBGE code 0 and no zip codes.
  cities.insert({99, "Asunción", "EX", 0});
}

// A small striped logo in the company's colour, as PNG: whole squares of 12 pixels, none cut
// at the right edge.
QByteArray logo(QRgb colour) {
  // 168 × 48 is 14 × 4 squares of 12 pixels.
  QImage image(168, 48, QImage::Format_RGB32);
  // A resolution of its own (96 dpi): a new image takes the screen's, and the bytes
  // would then depend on the display the demo was made on.
  const int dotsPerMeter = 3780;
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // A square is coloured when its column plus row index is a multiple of 3, so the colour runs in
  // diagonal bands. Square (0,0) is coloured, (1,0) is white and (2,1) is coloured.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, (x / 12 + y / 12) % 3 == 0 ? colour : qRgb(255, 255, 255));
  // The PNG is encoded into memory, and the bytes are stored as the company's LOGOTIPO.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Each CNPJ is built from a 12-digit base with its check digits added. Companies 3 and 4 get no
// logo (null). Company 4 is written inactive (ATIVO 0).
void writeCompanies(DemoContext& c) {
  TableWriter companies(c.handle, "NORDA_FIS.EMPRESA",
                        {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CNPJ", "INSCRICAO_ESTADUAL", "ENDERECO",
                         "NUMERO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "RAMO_ATIVIDADE", "LOGOTIPO", "ATIVO"});
  companies.insert({1, "Frigorífico Vale do Taquari Ltda", "Vale do Taquari", cnpjWithCheckDigits("873451200001"),
                    "1130045671", "Estrada do Frigorífico", "1500", "Industrial", "95900100", "Lajeado", "RS",
                    "(51) 3714-2200", "FRIGORIFICO", logo(qRgb(150, 20, 30)), 1});
  companies.insert({2, "Distribuidora de Carnes Serra Gaúcha Ltda", "Serra Gaúcha Carnes",
                    cnpjWithCheckDigits("045678910001"), "0290123457", "Rua Sinimbu", "2210", "Centro", "95020001",
                    "Caxias do Sul", "RS", "(54) 3221-8800", "DISTRIBUIDOR", logo(qRgb(20, 80, 150)), 1});
  companies.insert({3, "Casa de Carnes Bom Corte Ltda", "Bom Corte", cnpjWithCheckDigits("112233440001"),
                    "244123456110", "Avenida Brasil", "870", "Bela Vista", "13010137", "Campinas", "SP",
                    "(19) 3232-4411", "SOAP", nullptr, 1});
  companies.insert({4, "Charqueada Pampa Ltda", "Pampa", cnpjWithCheckDigits("556677880001"), "0960011223",
                    "Rua General Osório", "45", "Centro", "96400100", "Bagé", "RS", "(53) 3242-1010", "CHARQUEADA",
                    nullptr, 0});
}

// TABELA_PAUTA names kGuidelineTable, the price table that writeProductsAndPrices fills with
// guideline prices. RAZAO_SOCIAL repeats company 1's name.
void writeConfigurationAndRights(DemoContext& c) {
  TableWriter config(c.handle, "NORDA.CONFIG_NORDA",
                     {"CALCULO_FATURAMENTO", "CODIGO_PAIS_EMPRESA", "TABELA_PAUTA", "RAZAO_SOCIAL"});
  config.insert({"METODO_C", 1058, kGuidelineTable, "Frigorífico Vale do Taquari Ltda"});
  TableWriter rights(c.handle, "NORDA.USUARIO_EMPRESA", {"USERNAME", "CODIGO_EMPRESA"});
  // NORDA gets every company from 1 to kCompanies. VENDEDOR gets companies 1 and 2, and ESTAGIARIO
  // only company 1.
  for (int company = 1; company <= kCompanies; ++company) rights.insert({"NORDA", company});
  rights.insert({"VENDEDOR", 1});
  rights.insert({"VENDEDOR", 2});
  rights.insert({"ESTAGIARIO", 1});
}

// NORDA sees every region; VENDEDOR only the regions listed for him; ESTAGIARIO has
// no staff row and so sees no load. The drivers do not log in.
void writeStaffAndRegions(DemoContext& c) {
  TableWriter staff(c.handle, "NORDA_RH.FUNCIONARIO",
                    {"CODIGO_FUNCIONARIO", "NOME", "CARGO", "USERNAME", "VISUALIZAR_REGIOES"});
  staff.insert({1, "Administrador do Sistema", "Analista de Sistemas", "NORDA", 1});
  staff.insert({2, "Marcos Zanella", "Vendedor Externo", "VENDEDOR", 0});
  // Six drivers with codes 10 to 15. Their first names come from the even entries 0 to 10 and
  // their surnames from entries 3 to 8. A null USERNAME means they have no login.
  for (int driver = 0; driver < 6; ++driver)
    staff.insert({10 + driver,
                  QStringLiteral("%1 %2").arg(QString::fromUtf8(demoFirstNames()[static_cast<std::size_t>(2 * driver)]),
                                              QString::fromUtf8(demoSurnames()[static_cast<std::size_t>(driver + 3)])),
                  "Motorista", nullptr, 0});
  TableWriter regions(c.handle, "NORDA_VEN.REGIAO_VENDA", {"SEQUENCIAL_REGIAO_VENDA", "NOME"});
  const char* names[] = {"Grande Porto Alegre", "Serra Gaúcha",      "Vale do Taquari", "Oeste Catarinense",
                         "Capital Paulista",    "Interior Paulista", "Exportação",      "Zona Franca de Manaus"};
  // Regions are keyed 1 to 8 in list order. VENDEDOR's rows below therefore give him "Grande Porto
  // Alegre" and "Vale do Taquari".
  for (int i = 0; i < 8; ++i) regions.insert({i + 1, names[i]});
  TableWriter userRegions(c.handle, "NORDA_FIN.REGIAO_USUARIO", {"SEQUENCIAL_REGIAO_VENDA", "USUARIO"});
  userRegions.insert({1, "VENDEDOR"});
  userRegions.insert({3, "VENDEDOR"});
}

// Agent 8 works on commission type 3 (marchant).
void writeAgentsAndTeams(DemoContext& c) {
  TableWriter agents(c.handle, "NORDA_FIN.REPRESENTANTE",
                     {"CODIGO_REPRESENTANTE", "NOME", "NOME_FANTASIA", "CIDADE", "UF", "ID_TIPO_COMISSAO"});
  // The city index (i × 3) % 13 gives 3, 6, 9, 12, 2, 5, 8, 11 for agents 1 to 8, so demoCities
  // needs at least 13 entries. The commission type is 3 for agent 8. Otherwise it is 2 for odd
  // agents and 1 for even ones.
  for (int i = 1; i <= 8; ++i) {
    const DemoCity& city = demoCities()[static_cast<std::size_t>((i * 3) % 13)];
    const QString surname = QString::fromUtf8(demoSurnames()[static_cast<std::size_t>(i + 5)]);
    agents.insert({i,
                   QStringLiteral("%1 %2 Representações Ltda")
                       .arg(QString::fromUtf8(demoFirstNames()[static_cast<std::size_t>(i)]), surname),
                   surname.toUpper(), city.name, city.uf, i == 8 ? 3 : 1 + i % 2});
  }
  TableWriter teams(c.handle, "NORDA_VEN.EQUIPE_VENDA", {"ID_EQUIPE_VENDA", "DESCRICAO"});
  teams.insert({1, "Equipe Varejo"});
  teams.insert({2, "Equipe Grandes Contas"});
  TableWriter members(c.handle, "NORDA_VEN.EQUIPE_VENDA_USUARIO", {"ID_EQUIPE_VENDA", "USERNAME"});
  members.insert({1, "NORDA"});
  members.insert({1, "VENDEDOR"});
  members.insert({2, "VENDEDOR"});
}

void writeLinesAndPackaging(DemoContext& c) {
  TableWriter lines(c.handle, "NORDA_VEN.LINHA",
                    {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO", "LOCAL_EMBARQUE", "HABILITA_PEPS"});
  lines.insert({1, 10, "Bovinos Resfriados", nullptr, 0});
  lines.insert({2, 20, "Bovinos Congelados", 1, 1});
  lines.insert({3, 30, "Suínos", nullptr, nullptr});
  lines.insert({4, 40, "Aves", 2, 2});
  lines.insert({5, 50, "Embutidos e Defumados", nullptr, 0});
  lines.insert({6, 60, "Miúdos e Subprodutos", 1, 0});
  TableWriter packaging(c.handle, "NORDA_VEN.EMBALAGEM", {"ID_EMBALAGEM", "DESCRICAO", "TIPO"});
  packaging.insert({1, "Caixa de papelão ondulado", "Caixa Papelão"});
  packaging.insert({2, "Saco plástico a vácuo", "Vácuo"});
  packaging.insert({3, "Bandeja de isopor com filme", "Bandeja"});
  packaging.insert({4, "Caixa plástica retornável", "Caixa Plástica"});
  TableWriter conservation(c.handle, "NORDA_VEN.TIPO_CONSERVACAO", {"ID_TIPO_CONSERVACAO", "DESCRICAO"});
  conservation.insert({1, "Resfriado"});
  conservation.insert({2, "Congelado"});
  conservation.insert({3, "Temperatura ambiente"});
  TableWriter groups(c.handle, "NORDA_VEN.GRUPO_PRODUTO", {"ID_GRUPO_PRODUTO", "DESCRICAO"});
  const char* names[] = {"Carnes bovinas", "Carnes suínas", "Aves", "Industrializados", "Subprodutos"};
  for (int i = 0; i < 5; ++i) groups.insert({i + 1, names[i]});
}

void writeFiscalTables(DemoContext& c) {
  TableWriter classifications(c.handle, "NORDA_FIS.CLASSIFICACAO_FISCAL",
                              {"ID_CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", "CODIGO_NCM", "DESCRICAO"});
  classifications.insert({1, "A", "02013000", "Carnes bovinas desossadas, frescas ou refrigeradas"});
  classifications.insert({2, "B", "02023000", "Carnes bovinas desossadas, congeladas"});
  classifications.insert({3, "C", "02031900", "Outras carnes suínas, frescas ou refrigeradas"});
  classifications.insert({4, "D", "02071400", "Pedaços e miudezas de galos e galinhas, congelados"});
  classifications.insert({5, "E", "16010000", "Enchidos e produtos semelhantes, de carne"});
  classifications.insert({6, "F", "02062990", "Outras miudezas comestíveis de bovinos, congeladas"});
  classifications.insert({7, "G", "15021011", "Sebo bovino fundido"});
  TableWriter natures(c.handle, "NORDA_FIS.NATUREZA_OPERACAO", {"CODIGO_NATUREZA_OPERACAO", "DESCRICAO"});
  natures.insert({5101, "Venda de produção do estabelecimento"});
  natures.insert({5102, "Venda de mercadoria adquirida ou recebida de terceiros"});
  natures.insert({5405, "Venda de mercadoria com ICMS retido por substituição tributária"});
  natures.insert({5949, "Outra saída de mercadoria não especificada"});
  natures.insert({6101, "Venda de produção do estabelecimento (interestadual)"});
  natures.insert({6109, "Venda de produção destinada à Zona Franca de Manaus"});
  natures.insert({7101, "Venda de produção do estabelecimento para o exterior"});
}

void writeProductsAndPrices(DemoContext& c) {
  TableWriter products(
      c.handle, "NORDA_VEN.PRODUTO",
      {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_FATURAMENTO", "DESCRICAO_EXPORTACAO",
       "SEQUENCIAL_LINHA", "ID_GRUPO_PRODUTO", "ID_EMBALAGEM", "ID_TIPO_CONSERVACAO", "ID_CLASSIFICACAO_FISCAL",
       "ESPECIE_VOLUME", "PESO_LIQUIDO", "PESO_EMBALAGEM", "CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_PESO", "TIPO_FRETE",
       "DIAS_VALIDADE"});
  TableWriter tables(c.handle, "NORDA_VEN.TABELA_PRECO", {"SEQUENCIAL_TABELA_PRECO", "DESCRICAO"});
  tables.insert({1, "Tabela de preços padrão"});
  tables.insert({kGuidelineTable, "Pauta fiscal ICMS"});
  TableWriter prices(c.handle, "NORDA_VEN.ITEM_PRECO", {"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_PRODUTO", "PRECO"});
  int sequence = 0;
  // Product keys are 1, 2, ... in demoProducts order. Price rows use the same number.
  for (const DemoProductSpec& p : demoProducts()) {
    ++sequence;
    const QString description = QString::fromUtf8(p.description);
    const bool frozen = p.conservation == 2;
    // The export description keeps the first two words, so "Picanha bovina resfriada" becomes
    // "Picanha bovina (export)". Packaging 0 becomes null. "CX" volumes get a package weight of
    // 0.8 and unit "CX"; all others get 0.05 and "PC". The weight unit is "KG" only for products
    // sold by weight. Freight is "F" for multiples of 7 (77 included), else "S" for multiples of
    // 11, else empty. Shelf life is 365 days when frozen and 30 otherwise.
    products.insert({sequence, p.code, description, description.toUpper(),
                     QStringLiteral("%1 (export)").arg(description.section(QLatin1Char(' '), 0, 1)), p.line, p.group,
                     p.packaging == 0 ? Cell() : Cell(p.packaging), p.conservation, p.classification, p.volumeKind,
                     p.netWeight, p.volumeKind == QLatin1String("CX") ? 0.8 : 0.05,
                     p.volumeKind == QLatin1String("CX") ? "CX" : "PC", p.soldByWeight ? "KG" : "",
                     sequence % 7 == 0 ? "F" : (sequence % 11 == 0 ? "S" : ""), frozen ? 365 : 30});
    prices.insert({1, sequence, p.price});
    // Guideline prices above the selling price for most products (the tax "pauta").
    prices.insert({kGuidelineTable, sequence, sequence % 5 == 0 ? 0.0 : p.price * 1.15});
  }
}

// Categories: 1 domestic sale, 2 sale to the Manaus free zone (Suframa discount),
// 3 export, 4 sale with freight ICMS ("serosa").
void writeOrderTerms(DemoContext& c) {
  TableWriter categories(c.handle, "NORDA_VEN.CATEGORIA_PEDIDO",
                         {"ID_CATEGORIA_PEDIDO", "DESCRICAO", "VALIDA_SUFRAMA", "DESTACA_ICMS", "CATEGORIA_SEROSA",
                          "CALCULA_ICMS_SOBRE_FRETE"});
  categories.insert({1, "Venda mercado interno", 0, 1, 0, 1});
  categories.insert({2, "Venda Zona Franca de Manaus", 1, 0, 0, 0});
  categories.insert({3, "Exportação", 0, 0, 0, 0});
  categories.insert({4, "Venda com frete destacado", 0, 1, 1, 0});
  TableWriter conditions(c.handle, "NORDA_VEN.CONDICAO_PAGAMENTO", {"ID_CONDICAO_PAGAMENTO", "DESCRICAO"});
  TableWriter installments(c.handle, "NORDA_VEN.PARCELA_CONDICAO",
                           {"ID_CONDICAO_PAGAMENTO", "NUMERO_PARCELA", "QUANTIDADE_DIAS"});
  // Each entry counts days from the previous installment, so 28/35/42 is stored as 28, 7, 7.
  const struct {
    const char* name;
    std::vector<int> days;
  } terms[] = {{"À vista", {0}}, {"28 dias", {28}}, {"28/35/42 dias", {28, 7, 7}}, {"30/60/90 dias", {30, 30, 30}}};
  // Condition keys are 1 to 4 in list order, and installment numbers start at 1 within each
  // condition.
  for (int i = 0; i < 4; ++i) {
    conditions.insert({i + 1, terms[i].name});
    for (std::size_t k = 0; k < terms[i].days.size(); ++k)
      installments.insert({i + 1, static_cast<int>(k) + 1, terms[i].days[k]});
  }
  TableWriter kinds(c.handle, "NORDA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "DESCRICAO"});
  kinds.insert({1, "Boleto bancário"});
  kinds.insert({2, "Depósito em conta"});
  TableWriter customerTypes(c.handle, "NORDA_FIN.TIPO_CLIENTE", {"ID_TIPO_CLIENTE", "DESCRICAO"});
  customerTypes.insert({1, "Varejo"});
  customerTypes.insert({2, "Atacado"});
  customerTypes.insert({3, "Food service"});
}

// ICMS by category, product group and destination region; some rules carry remarks.
void writeIcmsRules(DemoContext& c) {
  TableWriter rules(c.handle, "NORDA_VEN.ITEM_GRUPO_ICMS",
                    {"ID_ITEM_GRUPO_ICMS", "ID_CATEGORIA_PEDIDO", "ID_GRUPO_PRODUTO", "ID_REGIAO_ICMS",
                     "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ALIQUOTA_ICMS", "OBSERVACAO"});
  // 4 categories × 5 groups × 4 regions give 80 rules, numbered in nesting order. Category 1,
  // group 1, region 1 is id 1; category 2, group 1, region 1 is id 21.
  int id = 0;
  for (int category = 1; category <= 4; ++category)
    for (int group = 1; group <= 5; ++group)
      for (int region = 1; region <= 4; ++region) {
        const bool abroad = region == 4;
        const bool freeZone = region == 3;
        // Region 4 gives 7101, region 3 gives 6109, region 1 gives 5101 and region 2 gives 6101.
        // Abroad and the free zone are taxed at 0. Otherwise group 4 is taxed at 17, region 1 at
        // 12 and region 2 at 7. For example, group 4 in region 2 gets 6101 at 17%.
        const int nature = abroad ? 7101 : (freeZone ? 6109 : (region == 1 ? 5101 : 6101));
        const double rate = abroad || freeZone ? 0.0 : (group == 4 ? 17.0 : (region == 1 ? 12.0 : 7.0));
        QString remark;
        // The free-zone remark is checked first, so group 4 in region 3 gets it instead of the
        // substitution remark. Rules matching no case keep an empty remark.
        if (freeZone)
          remark = QStringLiteral("Isento de ICMS conforme Convênio ICMS 65/88.\r\nDesconto Suframa concedido.");
        else if (group == 1 && region == 1)
          remark = QStringLiteral("Base de cálculo reduzida conforme art. 23 do RICMS/RS.");
        else if (group == 4)
          remark = QStringLiteral("Produto sujeito ao regime de substituição tributária.");
        // The tax situation is "041" abroad, "040" in the free zone and "000" otherwise.
        rules.insert(
            {++id, category, group, region, nature, abroad ? "041" : (freeZone ? "040" : "000"), rate, remark});
      }
}

// Company 1 prints the freight and the ICMS summary; company 2 uses fiscal seals, IPI
// columns and a reduced freight base; company 3 a freight base without freight print.
void writeBillingParameters(DemoContext& c) {
  TableWriter parameters(
      c.handle, "NORDA_VEN.PARAMETROS",
      {"CODIGO_EMPRESA", "IMPRIME_FRETE_NOTA", "UTILIZA_SELO_FISCAL", "PERCENTUAL_BASE", "SERIE", "IMPRIME_TIPO_NOTA",
       "IMPRIME_IPI_NOTA", "DESCONTO_FRETE_ITEM", "CFOP_FRETE_DE", "CFOP_FRETE_FE"});
  // Columns in order: company, print freight, fiscal seal, base percentage, series, print invoice
  // type, print IPI, freight discount per item, and the freight CFOPs 5353/6353 shared by all
  // four.
  parameters.insert({1, 1, 0, 0, "1", 1, 0, 0, 5353, 6353});
  parameters.insert({2, 1, 1, 20, "1", 1, 1, 0, 5353, 6353});
  parameters.insert({3, 0, 0, 12, "2", 0, 1, 1, 5353, 6353});
  parameters.insert({4, 0, 0, 0, "1", 0, 0, 0, 5353, 6353});
  TableWriter carriers(
      c.handle, "NORDA_VEN.TRANSPORTADORA",
      {"ID_TRANSPORTADORA", "RAZAO_SOCIAL", "ENDERECO", "NUMERO", "CIDADE", "UF", "CGC", "INSCRICAO_ESTADUAL"});
  carriers.insert({1, "Transportes Frigoríficos Taquari Ltda", "Rua Júlio de Castilhos", "880", "Lajeado", "RS",
                   cnpjWithCheckDigits("903344550001"), "1130099881"});
  carriers.insert({2, "Rodofrio Logística Ltda", "Avenida das Indústrias", "2300", "Chapecó", "SC",
                   cnpjWithCheckDigits("776655440001"), "254877100"});
  carriers.insert({3, "Expresso Serrano Transportes Ltda", "Rua Os Dezoito do Forte", "1200", "Caxias do Sul", "RS",
                   cnpjWithCheckDigits("334455660001"), "0290076541"});
}

}  // namespace

// Products refer to lines, groups, packaging, conservation types and classifications written by
// earlier calls. The ICMS rules use the categories written just before them.
void writeReferenceData(DemoContext& context) {
  writeStates(context);
  writeCitiesAndZipCodes(context);
  writeCompanies(context);
  writeConfigurationAndRights(context);
  writeStaffAndRegions(context);
  writeAgentsAndTeams(context);
  writeLinesAndPackaging(context);
  writeFiscalTables(context);
  writeProductsAndPrices(context);
  writeOrderTerms(context);
  writeIcmsRules(context);
  writeBillingParameters(context);
}

}  // namespace norda::host
