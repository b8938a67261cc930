// How many of a load's orders the loading sheet lists. The grid counts every order of a
// load; the sheet leaves out deleted and cancelled orders (situation 'E' or 'C') and
// orders whose items are all cancelled, and leaves the whole load out when none of its
// orders has a representative. The window shows where the two differ and why.
#pragma once

#include <QHash>
#include <QString>

#include "platform/db/datetime.h"

namespace norda::module {

struct PedidosDaFolha {
  int aprovados = 0;  // neither deleted nor cancelled: the sheet's "Pedidos:" count
  int comItens = 0;   // of those, the ones with an item to ship: the orders the sheet lists
  bool comRepresentante = false;

  int listados() const { return comRepresentante ? comItens : 0; }
};

// Load number (as the grid shows it) -> its orders as the sheet sees them, for the
// company's loads dated from `inicio` to `fim`; a load without orders is absent.
QHash<QString, PedidosDaFolha> PedidosNaFolha(double empresa, db::DateTime inicio, db::DateTime fim);

// The cell tip of a load of `pedidos` orders: empty when the sheet lists them all.
QString DicaPedidos(int pedidos, const PedidosDaFolha& folha);

}  // namespace norda::module
