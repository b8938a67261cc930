// NORDA_FIS.PKG_INCONSISTENCIA_CONTABIL: grava_inconsistencia checks the accounting
// postings of the session's company and records every posting that cannot be
// accounted, with the reason; zera_inconsistencia clears that company's records. The
// records are the connection's own (db/schemas.h).
#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

void gravaInconsistencia(sqlite3_context* context, HostSession& session, sqlite3_value**) {
  SqlStatement record(
      contextHandle(context),
      "INSERT INTO INCONSISTENCIA_CONTABILIZACAO"
      " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
      " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, ERRO FROM ("
      "  SELECT L.*, CASE"
      "    WHEN L.CONTA_DEBITO IS NULL THEN 'Conta contábil de débito não informada para o lançamento.'"
      "    WHEN L.CONTA_CREDITO IS NULL THEN 'Conta contábil de crédito não informada para o lançamento.'"
      "    WHEN L.CONTA_DEBITO = L.CONTA_CREDITO THEN 'Contas de débito e crédito iguais ('"
      "         || L.CONTA_DEBITO || ').'"
      "    WHEN COALESCE(L.VALOR, 0) <= 0 THEN 'Valor do lançamento zerado ou negativo.'"
      "  END ERRO"
      "  FROM NORDA_FIS.LANCAMENTO_CONTABIL L WHERE L.CODIGO_EMPRESA = ?1)"
      " WHERE ERRO IS NOT NULL ORDER BY ID_LANCAMENTO");
  record.bind(1, session.company).run();
  resultNull(context);
}

void zeraInconsistencia(sqlite3_context* context, HostSession& session, sqlite3_value**) {
  SqlStatement clear(contextHandle(context),
                     "DELETE FROM INCONSISTENCIA_CONTABILIZACAO WHERE CODIGO_EMPRESA = ?1");
  clear.bind(1, session.company).run();
  resultNull(context);
}

}  // namespace

std::vector<RoutineSpec> inconsistencyRoutines() {
  return {
      {routineName({"NORDA_FIS", "PKG_INCONSISTENCIA_CONTABIL", "GRAVA_INCONSISTENCIA"}), 0, gravaInconsistencia},
      {routineName({"NORDA_FIS", "PKG_INCONSISTENCIA_CONTABIL", "ZERA_INCONSISTENCIA"}), 0, zeraInconsistencia},
  };
}

}  // namespace norda::host
