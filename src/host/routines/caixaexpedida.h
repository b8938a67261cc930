// NORDA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA(load): the boxes of a load per
// product, production date and validity date. Boxes already read into the load's lots
// count as they are; items still waiting take the oldest stock their customer accepts
// (FIFO; the waiting items of all the company's loads are planned together in load
// order, so a box goes to one load only), and what the stock cannot cover is a row
// without dates. Registered as an eponymous virtual table (a table-valued function)
// under the routine naming rule.
#pragma once

struct sqlite3;

namespace norda::host {

void registerBoxesOfLoadTable(sqlite3* handle);

}  // namespace norda::host
