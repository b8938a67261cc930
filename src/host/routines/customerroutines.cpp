// NORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO: the inspection numbers (SIF) a customer does
// not accept on a product line, ascending and joined by "," ("1234,4567"); NULL when
// the customer accepts every plant.
#include <QStringList>

#include "host/routines/routine.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

QString sifBloqueado(sqlite3* handle, sqlite3_value** args) {
  SqlStatement blocked(handle,
                       "SELECT CODIGO_SIF FROM NORDA_FIN.CLIENTE_SIF_BLOQUEADO"
                       " WHERE ID_LINHA_CLIENTE = ?1 ORDER BY CODIGO_SIF");
  blocked.bind(1, argNumber(args[0]));
  QStringList codes;
  while (blocked.next()) codes << QString::number(blocked.asInteger(0));
  return codes.join(QLatin1Char(','));
}

}  // namespace

std::vector<RoutineSpec> customerRoutines() {
  return {{routineName({"NORDA_FIN", "PKG_CLIENTE", "SIF_BLOQUEADO"}), 1, nullptr, sifBloqueado}};
}

}  // namespace norda::host
