/*
 * Reads, for a company and period, the sheet's counts for each load from one statement into a hash
 * keyed by the load number as text. It then builds a hint that explains why a load's order count
 * differs from the number of orders the sheet lists. The hint is empty when the two agree.
 */
#include "module/manifest/pedidosnafolha.h"

#include <QStringList>

#include "module/manifest/instrucoes.h"
#include "platform/db/query.h"

namespace norda::module {
namespace {

// Chooses the singular text for exactly one; otherwise it fills %1 with n, so 3 gives "3 pedidos
// excluídos ou cancelados". Callers pass only positive counts.
QString contados(int n, const char* um, const char* varios) {
  return n == 1 ? QString::fromUtf8(um) : QString::fromUtf8(varios).arg(n);
}

}  // namespace

QHash<QString, PedidosDaFolha> PedidosNaFolha(double empresa, db::DateTime inicio, db::DateTime fim) {
  db::Query contagem;
  contagem.setSql(Instrucao(QStringLiteral("sheet_orders_per_load")));
  contagem.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  contagem.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(inicio);
  contagem.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(fim);
  const auto numero = [&](const char* coluna) {
    // The counts are read as floats and truncated to int.
    return static_cast<int>(contagem.fieldByName(QLatin1String(coluna)).asFloat());
  };
  QHash<QString, PedidosDaFolha> pedidos;
  // The key is SEQUENCIAL_ROMANEIO as a string. A second row for the same load replaces the first,
  // because QHash::insert overwrites.
  for (contagem.open(); !contagem.eof(); contagem.next())
    pedidos.insert(contagem.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString(),
                   {numero("APROVADOS"), numero("COM_ITENS"), numero("COM_REPRESENTANTE") > 0});
  return pedidos;
}

QString DicaPedidos(int pedidos, const PedidosDaFolha& folha) {
  // No hint is given when the sheet lists as many orders as the load holds.
  if (folha.listados() == pedidos) return {};
  QStringList linhas{QStringLiteral("Pedidos na folha de carregamento: %1").arg(folha.listados())};
  // Orders that are not approved count as removed. Example: 5 orders with 3 approved gives "2
  // pedidos excluídos ou cancelados".
  if (const int fora = pedidos - folha.aprovados; fora > 0)
    linhas << contados(fora, "1 pedido excluído ou cancelado", "%1 pedidos excluídos ou cancelados");
  // Approved orders without items to ship. Example: 3 approved and 1 with items gives a count of
  // 2.
  if (const int semItens = folha.aprovados - folha.comItens; semItens > 0)
    linhas << contados(semItens, "1 pedido sem itens a expedir (todos os itens cancelados)",
                       "%1 pedidos sem itens a expedir (todos os itens cancelados)");
  // The missing-representative line appears only when some order has items, since otherwise the
  // lines above already explain the gap.
  if (!folha.comRepresentante && folha.comItens > 0)
    linhas << QStringLiteral("Nenhum pedido tem representante: o romaneio não entra na folha");
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace norda::module
