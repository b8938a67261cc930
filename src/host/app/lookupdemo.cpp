/*
 * Drives the module's four lookup dialogs. dialogo finds each one by its object name through
 * findLookupDialog and throws when it is absent; each function then sets the statement and options
 * before calling Open. The single-choice dialogs return a db::Variant, which escolha turns into
 * "cancelada" when it is null or "escolhido" with its text. The multi-select report dialog returns
 * an optional list instead, which is joined with commas.
 */
#include "host/app/lookupdemo.h"

#include <stdexcept>

#include "module/lookup/lookupcontract.h"

namespace norda::host {
namespace {

using namespace norda::module;

template <typename Interface>
Interface& dialogo(const char* nome) {
  if (Interface* dialog = findLookupDialog<Interface>(QString::fromLatin1(nome))) return *dialog;
  throw std::runtime_error(std::string("O módulo não criou ") + nome + ".");
}

QString escolha(const db::Variant& valor) {
  // Null is the cancel case; any other value is reported through toText.
  return valor.isNull() ? QStringLiteral("cancelada") : QStringLiteral("escolhido %1").arg(valor.toText());
}

}  // namespace

QString pesquisaClientes() {
  IPesquisaGlobal& dialog = dialogo<IPesquisaGlobal>("F_PesquisaGlobal");
  dialog.consulta().setSql({QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF FROM NORDA_FIN.CLIENTE"),
                            QStringLiteral("WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch")});
  dialog.ResultField = 1;
  dialog.WordSearch = true;
  return escolha(dialog.Open());
}

QString pesquisaProdutos() {
  return escolha(dialogo<IPesquisaGlobal2>("F_PesquisaGlobal2")
                     .Open(QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO, ESPECIE_VOLUME, PESO_LIQUIDO "
                                          "FROM NORDA_VEN.PRODUTO"),
                           1, 2, 1, pgWordSearch));
}

QString pesquisaClientesPorNome() {
  return escolha(
      dialogo<IPesquisaGlobal5>("F_PesquisaGlobal5")
          .Open(QStringLiteral("SELECT ROWID, CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF FROM NORDA_FIN.CLIENTE"), 2, 3,
                1, pgWordSearch, QStringLiteral("RAZAO_SOCIAL")));
}

QString pesquisaEmpresas() {
  IPesquisaGlobal5Report& dialog = dialogo<IPesquisaGlobal5Report>("F_PesquisaGlobal5Report");
  dialog.parametrosPesquisa.Sql =
      QStringLiteral("SELECT 0 SEL, CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, ATIVO FROM NORDA_FIS.EMPRESA");
  dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
  // An empty optional means cancelled; a present but empty list still counts as a choice and
  // yields "escolhidas: " with nothing after it.
  const std::optional<QStringList> escolhidas = dialog.Open();
  return escolhidas ? QStringLiteral("escolhidas: %1").arg(escolhidas->join(QStringLiteral(", ")))
                    : QStringLiteral("cancelada");
}

}  // namespace norda::host
