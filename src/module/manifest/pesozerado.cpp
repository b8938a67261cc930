/*
 * Runs the stored zero-net-weight statement over the given loads and turns its first row into a
 * readable data error. When nothing matches it returns quietly, so a caller can try it after a
 * failed summary and then rethrow the original error.
 */
#include "module/manifest/pesozerado.h"

#include <stdexcept>

#include "module/data/dbroutines.h"
#include "module/manifest/instrucoes.h"
#include "platform/db/query.h"

namespace norda::module {

void VerificaPesoLiquidoZerado(const QString& romaneios) {
  db::Query produtos;
  produtos.setSql(Instrucao(QStringLiteral("summary_zero_net_weight")));
  SubstituiSQL(produtos, QStringLiteral("/*FILTRO*/"),
               QStringLiteral("AND P.SEQUENCIAL_ROMANEIO IN (") + romaneios + QLatin1Char(')'));
  produtos.open();
  if (produtos.isEmpty()) return;
  // Only the current first row is read, so any other zero-weight products stay unnamed.
  const auto campo = [&](const char* nome) { return produtos.fieldByName(QLatin1String(nome)).asString(); };
  throw std::runtime_error(QStringLiteral("O resumo por produto não pode ser calculado: o Peso Líquido do Produto "
                                          "%1 \"%2\" (romaneio %3) está zerado! Por favor, verifique no Cadastro!")
                               .arg(campo("CODIGO_PRODUTO"), campo("DESCRICAO_PRODUTO"), campo("SEQUENCIAL_ROMANEIO"))
                               .toStdString());
}

}  // namespace norda::module
