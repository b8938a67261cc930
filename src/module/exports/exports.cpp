// The exported functions and the library's load hook.
#include <exception>
#include <string>

#include "module/exports/impressaolote.h"
#include "module/exports/lifecycle.h"
#include "module/exports/manifestentry.h"
#include "module/mirror/layouts.h"
#include "norda/expedicao.h"

namespace {

// A load that fails (no display) leaves the module uncreated; the first export tries
// again and gives the reason to the host.
__attribute__((constructor)) void onLibraryLoad() {
  try {
    norda::module::loadLibrary();
  } catch (const std::exception&) {
  }
}

// A library linked to Qt is usually kept in memory by dlclose, so a host that loads
// it again after LibExit gets no second load hook: the module is created here then.
void requireModule() {
  if (!norda::module::moduleApplication()) norda::module::loadLibrary();
}

void printMirror(void* invoiceWindow, const norda::module::LayoutEspelho& layout) {
  using norda::hostcontract::TF_Espelho_Nota_Saida;
  norda::module::ImpressaoEspelho(static_cast<TF_Espelho_Nota_Saida* const*>(invoiceWindow), layout).Executa();
}

norda::module::ImpressaoRomaneios impressaoDoPedido(const NordaImpressaoRomaneio& pedido) {
  norda::module::ImpressaoRomaneios impressao;
  impressao.empresa = pedido.empresa;
  impressao.dataInicial = pedido.dataInicial;
  impressao.dataFinal = pedido.dataFinal;
  impressao.romaneios.assign(pedido.romaneios, pedido.romaneios + pedido.quantidadeRomaneios);
  impressao.resumoLinha = pedido.resumoLinha;
  impressao.ordenarResumo = pedido.ordenarResumo;
  impressao.preferenciasLinha = pedido.preferenciasLinha;
  impressao.obsPedido = pedido.obsPedido;
  if (pedido.progresso)
    impressao.progresso = [&pedido](int feitos, int total) {
      pedido.progresso(pedido.contextoProgresso, feitos, total);
    };
  if (pedido.aviso)
    impressao.aviso = [&pedido](const QString& texto) {
      pedido.aviso(pedido.contextoProgresso, texto.toUtf8().constData());
    };
  return impressao;
}

// A batch run's message as the export returns it: NULL when empty, else the text kept in
// `guardada` (the export's own) until its next call.
const char* resultado(std::string& guardada, const QString& mensagem) {
  guardada = mensagem.toStdString();
  return guardada.empty() ? nullptr : guardada.c_str();
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL DBSync(int32_t, void* connection, int32_t) {
  requireModule();
  norda::module::bindToHost(norda::db::Engine::SQLite, connection);
}

__attribute__((visibility("default"))) const char* NORDA_EXPORT_CALL ex_vincula_banco(int32_t banco, void* conexao) {
  static std::string mensagem;
  if (banco != NORDA_BANCO_SQLITE && banco != NORDA_BANCO_POSTGRESQL) return "banco desconhecido";
  if (!conexao) return "nenhuma conexão";
  try {
    requireModule();
    norda::module::bindToHost(banco == NORDA_BANCO_SQLITE ? norda::db::Engine::SQLite : norda::db::Engine::PostgreSQL,
                              conexao);
  } catch (const std::exception& error) {
    mensagem = error.what();
    return mensagem.c_str();
  }
  return nullptr;
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL LibExit(void) { norda::module::releaseModule(); }

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL ex_rel_expedicao(int32_t, uint8_t modal) {
  requireModule();
  norda::module::AbreRomaneioParaCarregamento(modal != 0);
}

__attribute__((visibility("default"))) const char* NORDA_EXPORT_CALL
ex_imprime_romaneio_arquivo(const NordaImpressaoRomaneio* pedido) {
  static std::string mensagem;
  return resultado(mensagem, norda::module::ImprimeRomaneioEmArquivo(impressaoDoPedido(*pedido),
                                                                     QString::fromUtf8(pedido->arquivoPdf)));
}

__attribute__((visibility("default"))) const char* NORDA_EXPORT_CALL
ex_imprime_resumo_expedicao(const NordaImpressaoRomaneio* pedido) {
  static std::string mensagem;
  return resultado(mensagem, norda::module::ImprimeResumoEmArquivo(impressaoDoPedido(*pedido),
                                                                   QString::fromUtf8(pedido->arquivoPdf)));
}

__attribute__((visibility("default"))) const char* NORDA_EXPORT_CALL
ex_imprime_romaneio_matricial(const NordaImpressaoRomaneio* pedido, int32_t destino, const char* alvo) {
  using norda::dotmatrix::Destination;
  static std::string mensagem;
  const QString texto = QString::fromUtf8(alvo);
  Destination saida;
  switch (destino) {
    case NORDA_DESTINO_FILA:
      saida = Destination::queue(texto);
      break;
    case NORDA_DESTINO_ESCP:
      saida = Destination::escpFile(texto);
      break;
    case NORDA_DESTINO_TEXTO:
      saida = Destination::textFile(texto);
      break;
    case NORDA_DESTINO_PDF:
      saida = Destination::pdfFile(texto);
      break;
    case NORDA_DESTINO_LISTA:
      saida = Destination::listFile(texto);
      break;
    default:
      return "destino desconhecido";
  }
  return resultado(mensagem, norda::module::ImprimeRomaneioMatricialEm(impressaoDoPedido(*pedido), saida));
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL ex_impressao_nota_espelho_dovesca(void* invoiceWindow) {
  printMirror(invoiceWindow, norda::module::LayoutDovesca);
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL
ex_impressao_nota_espelho_lastroviva(void* invoiceWindow) {
  printMirror(invoiceWindow, norda::module::LayoutLastroviva);
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL ex_impressaonotaespelhopinel(void* invoiceWindow) {
  printMirror(invoiceWindow, norda::module::LayoutPinel);
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL ex_impressao_nota_espelho_bruncato(void* invoiceWindow) {
  printMirror(invoiceWindow, norda::module::LayoutBruncato);
}

__attribute__((visibility("default"))) void NORDA_EXPORT_CALL ex_impressao_nota_espelho_colmeda(void* invoiceWindow) {
  printMirror(invoiceWindow, norda::module::LayoutColmeda);
}

}  // extern "C"
