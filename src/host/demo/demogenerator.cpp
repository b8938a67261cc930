#include "host/demo/demogenerator.h"

#include <cmath>

#include "host/demo/democontext.h"
#include "host/routines/sqlstatement.h"

namespace norda::host {

namespace {

// The slaughter lots shipped on each load, kept as a table in NORDA_VEN because a
// view there cannot read NORDA_PCP and NORDA_PEC.
void materialiseSlaughterLotsOfLoads(sqlite3* handle) {
  SqlStatement(handle,
               "INSERT INTO NORDA_VEN.V_LOTE_ABATE_ROMANEIO (SEQUENCIAL_ROMANEIO, ID_LOTE_ENTRADA, DATA_IMPRESSA,"
               " DATA_ABATE_LOTE_ENTRADA, NUMERO_LOTE, ORIGEM, DATA_VALIDADE)"
               " SELECT P.SEQUENCIAL_ROMANEIO, LT.ID_LOTE_ENTRADA, LT.DATA_IMPRESSA, LA.DATA_ABATE, LA.NUMERO_LOTE,"
               "        LA.ORIGEM, LT.DATA_VALIDADE"
               "   FROM NORDA_PCP.LOTE_ENTRADA LT"
               "   JOIN NORDA_VEN.ITEM_PEDIDO_LOTE IL ON IL.ID_ITEM_PEDIDO_LOTE = LT.ID_ITEM_PEDIDO_LOTE"
               "   JOIN NORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO"
               "   JOIN NORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
               "   JOIN NORDA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = LT.ID_LOTE_ABATE"
               "  ORDER BY LT.ID_LOTE_ENTRADA")
      .run();
}

}  // namespace

void generateDemoData(sqlite3* handle, const DemoOptions& options) {
  DemoContext context{handle, DemoRandom(), std::floor(options.today), options.size, {}};
  writeReferenceData(context);
  writeCustomers(context);
  writeStock(context);
  writeLoads(context);
  writeInvoices(context);
  writeAccounting(context);
  writeMirrorInvoices(context);
  writeLongInvoices(context);
  writeLoadBeingRead(context);
  materialiseSlaughterLotsOfLoads(handle);
}

}  // namespace norda::host
