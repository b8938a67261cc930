// NORDA_VEN.PKG_ROMANEIO: texts about a load (romaneio) for the load list and the
// loading sheet: its agents in one line, and all its remarks.
#include <QStringList>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

// The trade names of the agents of the load's orders, by agent code: "SOUZA / LIMA".
QString concatenaAgente(sqlite3* handle, sqlite3_value** args) {
  SqlStatement agents(handle,
                      "SELECT DISTINCT R.CODIGO_REPRESENTANTE, COALESCE(R.NOME_FANTASIA, R.NOME)"
                      "  FROM NORDA_VEN.PEDIDO P JOIN NORDA_FIN.REPRESENTANTE R"
                      "    ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                      " WHERE P.SEQUENCIAL_ROMANEIO = ?1 ORDER BY 1");
  agents.bind(1, argNumber(args[0]));
  QStringList names;
  while (agents.next()) names << agents.asText(1);
  return names.join(QStringLiteral(" / "));
}

// The load's remarks, then each order's remark as "Pedido <n>: <text>" in loading
// order, one per line.
QString concatenaObservacaoTodas(sqlite3* handle, sqlite3_value** args) {
  SqlStatement remarks(handle,
                       "SELECT 0, 0, NULL, OBSERVACOES FROM NORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1"
                       " UNION ALL "
                       "SELECT 1, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO, OBSERVACAO FROM NORDA_VEN.PEDIDO"
                       " WHERE SEQUENCIAL_ROMANEIO = ?1 AND SITUACAO NOT IN ('E', 'C')"
                       " ORDER BY 1, 2, 3");
  remarks.bind(1, argNumber(args[0]));
  QStringList lines;
  while (remarks.next()) {
    const QString text = remarks.asText(3).trimmed();
    if (text.isEmpty()) continue;
    lines << (remarks.isNull(2) ? text : QStringLiteral("Pedido %1: %2").arg(remarks.asInteger(2)).arg(text));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

std::vector<RoutineSpec> loadRoutines() {
  return {
      {routineName({"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_AGENTE"}), 1, nullptr, concatenaAgente},
      {routineName({"NORDA_VEN", "PKG_ROMANEIO", "CONCATENA_OBSERVACAO_TODAS"}), 1, nullptr, concatenaObservacaoTodas},
  };
}

}  // namespace norda::host
