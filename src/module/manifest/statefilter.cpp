#include "module/manifest/statefilter.h"

#include <QString>
#include <initializer_list>

#include "module/data/dbroutines.h"
#include "platform/db/query.h"

namespace norda::module {
namespace {

const QString kSemLacre = QStringLiteral("AND R.NUMERO_LACRE IS NULL");
const QString kComLacre = QStringLiteral("AND R.NUMERO_LACRE IS NOT NULL");
const QString kLacreComentado = QStringLiteral("-- AND R.NUMERO_LACRE IS NULL");
const QString kMarcaFiltro = QStringLiteral("/*FILTRO*/");
const QString kFiltroNaoExpedidos = QStringLiteral(
    " WHERE ((V.PEDIDOS = V.EXPEDIDOS AND V.TEM_ITEM_LOTE = 0) OR (V.EXPEDIDOS = 0 AND V.TEM_ITEM_LOTE = 0))");

struct Substituicao {
  const QString& procura;
  const QString& substituto;
};

void substitui(db::Query& query, std::initializer_list<Substituicao> substituicoes) {
  for (const Substituicao& s : substituicoes) SubstituiSQL(query, s.procura, s.substituto);
}

}  // namespace

bool AplicaFiltroEstado(db::Query& romaneios, EstadosExpedicao estados) {
  if (estados.naoExpedidos && !estados.expedidos) {
    // Unsealed loads without lot rows whose orders are either all or none shipped.
    substitui(romaneios, {{kLacreComentado, kSemLacre}, {kComLacre, kSemLacre}, {kMarcaFiltro, kFiltroNaoExpedidos}});
  } else if (!estados.naoExpedidos && estados.expedidos) {
    // Sealed loads, no further filter.
    substitui(romaneios, {{kLacreComentado, kComLacre}, {kSemLacre, kComLacre}, {kFiltroNaoExpedidos, kMarcaFiltro}});
  } else if (estados.naoExpedidos && estados.expedidos) {
    // Every load: the seal condition becomes a comment, the marker stays.
    substitui(romaneios, {{kLacreComentado, kSemLacre}, {kSemLacre, kLacreComentado}, {kComLacre, kLacreComentado}});
  } else {
    return false;
  }
  return true;
}

}  // namespace norda::module
