/*
 * Builds the cases the host statement tests run: each case names a statement file, the values to
 * bind into it and, optionally, a first-row column and value to check or a list of loads to splice
 * into a filter marker. prepareStatement reads the named file, swaps the marker for an IN filter
 * over the loads, sets the lines as the query's SQL and binds each value by name.
 * moduleStatementCases first looks up row numbers in the demo database through the handle, so that
 * handle must reach the same data the binds point at. keyListRefusals hands out one static list of
 * texts the key list inserts must reject.
 */
#include "host/statementcases.h"

#include <QFile>
#include <gtest/gtest.h>

#include "host/hostfixture.h"
#include "support/statementfiles.h"

namespace norda::host::test {
namespace {

using db::Variant;

// Wraps a number as a double Variant; the cases use it for company codes and load numbers alike,
// and use fromInt only for the key list's key.
Variant num(double value) { return Variant::fromDouble(value); }
// QString::fromStdString reads the bytes as UTF-8, so accented texts in the cases reach the binds
// intact.
Variant txt(const std::string& value) { return Variant::fromString(QString::fromStdString(value)); }

// Reads the file at the path statementPath gives and splits it at each newline, so a trailing
// newline leaves one last empty line.
QStringList statementLines(const QString& name) {
  QFile file(norda::test::statementPath(name));
  // ADD_FAILURE marks the test failed but lets it go on, so a missing file shows up as a failure
  // naming the statement without stopping the run.
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no statement " << name.toStdString();
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The summary statements of several loads carry a marker the run replaces by its
// load filter.
const QString kLoadFilterMarker = QStringLiteral("/*FILTRO*/");

}  // namespace

// Returns the query unopened, so the caller chooses between open for statements that give rows and
// execSql for those that only write.
std::unique_ptr<db::Query> prepareStatement(const QString& name, const std::vector<Bind>& binds, const QString& loads,
                                            const QString& alias) {
  // The alias names the database the query runs on; the header's default, Data_Base, is the name
  // the test fixture gives its database.
  auto query = std::make_unique<db::Query>(alias);
  QStringList lines = statementLines(name);
  // Only a non-empty list replaces the marker: for loads "5,7" it becomes "AND
  // P.SEQUENCIAL_ROMANEIO IN (5,7)"; with an empty list the marker stays in the text as a SQL
  // comment and filters nothing.
  if (!loads.isEmpty())
    lines.replaceInStrings(kLoadFilterMarker, QStringLiteral("AND P.SEQUENCIAL_ROMANEIO IN (%1)").arg(loads));
  query->setSql(lines);
  // Each bind's name is a UTF-8 C string; its value goes to the parameter the query finds under
  // that name, in the order the binds are listed.
  for (const Bind& bind : binds) query->paramByName(QString::fromUtf8(bind.name)).setValue(bind.value);
  return query;
}

// The MIN lookups take the lowest-numbered row that meets each statement's needs (a load with a
// driver, an order of a commission type 3 agent, invoices with items, a freight price of type 1, a
// positive price in table 2), so no case depends on a fixed row number.
std::vector<StatementCase> moduleStatementCases(sqlite3* handle) {
  // Both ends of the date range are this one day, so the load list cases cover only today's loads.
  const Variant kToday = Variant::fromDateTime(kDemoToday);
  const double driverLoad = number(handle,
                                   "SELECT MIN(SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.ROMANEIO"
                                   " WHERE CODIGO_MOTORISTA IS NOT NULL");
  const double marchantLoad = number(handle,
                                     "SELECT MIN(P.SEQUENCIAL_ROMANEIO) FROM NORDA_VEN.PEDIDO P"
                                     " JOIN NORDA_FIN.REPRESENTANTE R USING (CODIGO_REPRESENTANTE)"
                                     " WHERE R.ID_TIPO_COMISSAO = 3");
  const double itemInvoice = number(handle, "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO");
  const double freightInvoice =
      number(handle,
             "SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM NORDA_MAT.NOTA_SAIDA N"
             " JOIN NORDA_FIN.CLIENTE C USING (CODIGO_CLIENTE) JOIN NORDA_FIN.CEP"
             " USING (CEP) JOIN NORDA_PEC.PRECO_FRETE P ON P.ID_CIDADE_DESTINO ="
             " CEP.CODIGO_CIDADE AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.TIPO_FRETE = 1");
  const double guidelineInvoice = number(handle,
                                         "SELECT MIN(S.SEQUENCIAL_NOTA_SAIDA) FROM NORDA_VEN.ITEM_SAIDA_PRODUTO S"
                                         " JOIN NORDA_VEN.ITEM_PRECO I ON I.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO"
                                         " WHERE I.SEQUENCIAL_TABELA_PRECO = 2 AND I.PRECO > 0");
  // Shared by the load list and sheet cases: company 1 and a range from today to today.
  const std::vector<Bind> todayOfCompanyOne{
      {"CODIGO_EMPRESA", num(1)}, {"DATA_INICIAL", kToday}, {"DATA_FINAL", kToday}};
  // Load numbers go into text binds and the IN filter, so they are turned into decimal text here;
  // waitingAndWithLots joins two of them with a comma, the form an IN list takes.
  const std::string waiting = std::to_string(demoload::kWaiting);
  const std::string sealed = std::to_string(demoload::kSealed);
  const std::string waitingAndWithLots = waiting + ',' + std::to_string(demoload::kWithLots);
  const std::string weightless = std::to_string(demoload::kWeightless);
  // Order matters: company_set runs before the statements that read the current company, and
  // key_list_insert_number puts kWaiting under key 0 before manifest_report reads that key and
  // expects that load. In each case rows asks only for a non-empty result, column and value add a
  // check of the first row read as text, and the last field fills the load filter.
  return {
      {"company_set", {{"empresa", num(1)}}, false},
      {"current_company", {}, true, "EMPRESA", "1"},
      {"company_list", {}, true, "RAZAO_SOCIAL", "( 01) Frigorífico Vale do Taquari Ltda"},
      {"company_name", {{"empresa", num(2)}}, true, "NOME", "Distribuidora de Carnes Serra Gaúcha Ltda"},
      {"company_logo", {}, true},
      {"company_business_line", {{"CODIGO_EMPRESA", num(3)}}, true, "RAMO_ATIVIDADE", "SOAP"},
      {"database_user", {}, true, "USER", "NORDA"},
      {"server_date", {}, true},
      {"nls_parameters_set", {}, false},
      {"session_parameters_read", {}, true, "C_VALUE", "2"},
      {"session_parameters_delete", {}, false},
      {"configuration_calculo_faturamento", {}, true, "CALCULO_FATURAMENTO", "METODO_C"},
      {"configuration_codigo_pais_empresa", {}, true, "CODIGO_PAIS_EMPRESA", "1058"},
      {"error_message",
       {{"1", txt("ORA-01476: divisor is equal to zero")}},
       true,
       "MENSAGEM",
       "Divisão por zero no cálculo. Verifique os pesos e quantidades dos produtos."},
      {"inconsistencies_record", {}, false},
      {"inconsistencies_list", {}, true},
      {"inconsistencies_clear", {}, false},
      {"key_list_clear", {{"Chave", Variant::fromInt(0)}}, false},
      {"key_list_insert_number", {{"CHAVE", Variant::fromInt(0)}, {"DADOS", txt(waiting)}}, false},
      {"key_list_insert_date", {{"CHAVE", Variant::fromInt(5)}, {"DADOS", txt("15/03/2024")}}, false},
      {"key_list_insert_text", {{"CHAVE", Variant::fromInt(6)}, {"DADOS", txt("ABC")}}, false},
      {"load_list", todayOfCompanyOne, true},
      {"load_list_all_states", todayOfCompanyOne, true},
      {"load_list_expedited", todayOfCompanyOne, true, "SEQUENCIAL_ROMANEIO", sealed},
      {"load_list_not_expedited", todayOfCompanyOne, true},
      {"sheet_orders_per_load", todayOfCompanyOne, true},
      {"shipping_place_lines_count", {}, true, "CONT", "3"},
      {"fifo_lines_count", {}, true, "CONT", "2"},
      {"shipping_stock_allocation",
       {{"P_CODIGO_EMPRESA", num(1)},
        {"P_DATA_INICIAL", kToday},
        {"P_DATA_FINAL", kToday},
        {"P_SEQUENCIAL_PEDIDO", num(0)},
        {"P_SEQUENCIAL_PRODUTO", num(0)}},
       false},
      {"manifest_report", {}, true, "SEQUENCIAL_ROMANEIO", waiting},
      {"load_lot_rows_count", {{"SEQUENCIAL_ROMANEIO", num(demoload::kWaiting)}}, true, "CONT", "0"},
      {"place_summary",
       {{"SEQUENCIAL_ROMANEIO", num(demoload::kWaiting)},
        {"LOCAL_EMBARQUE", num(0)},
        {"TIPO_EMBALAGEM", txt("")},
        {"ORDENAR_CODIGO", num(0)}},
       true},
      {"production_date_summary",
       {{"SEQUENCIAL_ROMANEIO", num(demoload::kWaiting)},
        {"LOCAL_EMBARQUE", num(1)},
        {"TIPO_EMBALAGEM", txt("Caixa Papelão")},
        {"ORDENAR_CODIGO", num(1)}},
       true},
      {"slaughter_lots", {{"seq_romaneio", num(demoload::kWithLots)}}, true},
      {"summary_products_boxes", {}, true, {}, {}, waitingAndWithLots},
      {"summary_products_pieces", {}, true, {}, {}, waitingAndWithLots},
      {"summary_lines_boxes", {}, true, {}, {}, waitingAndWithLots},
      {"summary_lines_pieces", {}, true, {}, {}, waitingAndWithLots},
      {"summary_zero_net_weight", {}, true, "SEQUENCIAL_ROMANEIO", weightless, weightless},
      {"load_absence_counts", {{"SEQUENCIAL_ROMANEIO", num(demoload::kWithoutAgents)}}, true},
      {"distribution_load_count", {{"SEQUENCIAL_ROMANEIO", num(demoload::kDistribution)}}, true, "QUANTIDADE", "1"},
      {"marchant_orders_count", {{"SEQUENCIAL_ROMANEIO", num(marchantLoad)}}, true},
      {"load_driver", {{"SEQUENCIAL_ROMANEIO", num(driverLoad)}}, true},
      {"billing_parameters", {{"codigo_empresa", num(1)}}, true},
      {"freight_row", {{"SEQUENCIAL_NOTA_SAIDA", num(freightInvoice)}, {"tipo_frete", num(1)}}, true},
      {"classification_legend", {{"SEQ_NOTA", num(itemInvoice)}}, true},
      {"guideline_prices", {{"sequencial_nota_saida", num(guidelineInvoice)}}, true},
      {"lookup_grid_search_contains", {}, false},  // no company is named so
      {"lookup_grid_search_operator", {}, true, "CODIGO_EMPRESA", "3"},
      {"lookup_search_word", {{"WordSearch", txt("%CARNES%")}}, true, "CODIGO_EMPRESA", "3"},
      {"lookup_sort_descending", {{"WordSearch", txt("%CARNES%")}}, true, "CODIGO_EMPRESA", "2"},
      {"report_lookup_search_active", {}, true, "CODIGO_EMPRESA", "3"},  // 4 is dormant
  };}

// Each entry pairs an insert statement with a text it must reject and the error code its message
// must contain; the static vector is built on the first call and returned by reference to every
// caller.
const std::vector<KeyListRefusal>& keyListRefusals() {
  static const std::vector<KeyListRefusal> refusals{{"key_list_insert_number", "12a", "ORA-01722"},
                                                    {"key_list_insert_number", "abc", "ORA-01722"},
                                                    {"key_list_insert_date", "2024-03-15", "ORA-01861"},
                                                    {"key_list_insert_date", "31/02/2024", "ORA-01861"},
                                                    {"key_list_insert_date", "15/03/2024 25:00:00", "ORA-01861"}};
  return refusals;
}

}  // namespace norda::host::test
