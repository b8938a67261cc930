// NORDA_FIS tax totals of an outgoing invoice (by SEQUENCIAL_NOTA_SAIDA), summed over
// its taxed rows of TRIBUTACAO_SAIDA; 0 when it has none.
#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

enum TaxKind { kIcms = 1, kIpi = 2, kIcmsSubstituicao = 3 };
enum TaxAmount { kBase = 0, kTax = 1 };

void sumTax(sqlite3_context* context, sqlite3_value** args, TaxKind kind, TaxAmount amount) {
  SqlStatement totals(contextHandle(context),
                      "SELECT COALESCE(SUM(BASE_CALCULO), 0), COALESCE(SUM(IMPOSTO_DEBITADO), 0)"
                      "  FROM NORDA_FIS.TRIBUTACAO_SAIDA"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND TIPO_IMPOSTO = ?2 AND TIPO_TRIBUTACAO = 1");
  totals.bind(1, argNumber(args[0])).bind(2, static_cast<std::int64_t>(kind));
  totals.next();
  resultNumber(context, totals.asDouble(amount));
}

void baseIcms(sqlite3_context* c, HostSession&, sqlite3_value** a) { sumTax(c, a, kIcms, kBase); }
void valorIcms(sqlite3_context* c, HostSession&, sqlite3_value** a) { sumTax(c, a, kIcms, kTax); }
void valorIpi(sqlite3_context* c, HostSession&, sqlite3_value** a) { sumTax(c, a, kIpi, kTax); }
void baseIcmsSt(sqlite3_context* c, HostSession&, sqlite3_value** a) { sumTax(c, a, kIcmsSubstituicao, kBase); }
void valorIcmsSt(sqlite3_context* c, HostSession&, sqlite3_value** a) { sumTax(c, a, kIcmsSubstituicao, kTax); }

}  // namespace

std::vector<RoutineSpec> taxRoutines() {
  return {
      {routineName({"NORDA_FIS", "BASE_ICMS"}), 1, baseIcms},
      {routineName({"NORDA_FIS", "VALOR_ICMS"}), 1, valorIcms},
      {routineName({"NORDA_FIS", "VALOR_IPI"}), 1, valorIpi},
      {routineName({"NORDA_FIS", "BASE_ICMS_SUBSTITUICAO"}), 1, baseIcmsSt},
      {routineName({"NORDA_FIS", "VALOR_ICMS_SUBSTITUICAO"}), 1, valorIcmsSt},
  };
}

}  // namespace norda::host
