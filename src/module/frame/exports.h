// The module's exported entry points, as a host declares them. On 32-bit x86 they
// take their first three arguments in EAX, EDX and ECX (the host's register
// convention); elsewhere the platform's C convention. None returns a value; an error
// inside an export's own steps propagates to the caller as a C++ exception.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#if defined(__i386__)
#define NORDA_EXPORT_CALL __attribute__((regparm(3)))
#else
#define NORDA_EXPORT_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

// connection: the host's open connection handle (a sqlite3*); the first and third
// arguments are accepted and not used.
typedef void(NORDA_EXPORT_CALL* DBSyncFunction)(int32_t ignored1, void* connection, int32_t ignored3);
typedef void(NORDA_EXPORT_CALL* LibExitFunction)(void);
// modal: a byte, zero is false (only the low byte of its register counts); the first
// argument is not used.
typedef void(NORDA_EXPORT_CALL* ExRelExpedicaoFunction)(int32_t ignored, uint8_t modal);

// The graphic loading sheet of some loads written as a PDF file, without a window:
// what the manifest window's preview button runs, with the loads and options given
// here instead of chosen in the window. Texts are UTF-8; dates are day counts.
typedef struct NordaImpressaoRomaneio {
  double empresa;  // CODIGO_EMPRESA
  double dataInicial;
  double dataFinal;
  const double* romaneios;
  int32_t quantidadeRomaneios;
  bool resumoLinha;
  bool ordenarResumo;
  bool preferenciasLinha;
  bool obsPedido;
  const char* arquivoPdf;
} NordaImpressaoRomaneio;
// Returns NULL when the file is written, else the message that ended the run (valid
// until the next call).
typedef const char*(NORDA_EXPORT_CALL* ExImprimeRomaneioArquivoFunction)(const NordaImpressaoRomaneio* pedido);
// The expedition summary of the same request's loads alone (one load too) written as
// the PDF file arquivoPdf: the report the manifest window's print run makes after the
// sheet. Only resumoLinha among the options counts. Returns as ex_imprime_romaneio_arquivo does.
typedef const char*(NORDA_EXPORT_CALL* ExImprimeResumoExpedicaoFunction)(const NordaImpressaoRomaneio* pedido);
// invoiceWindow: the address of the host's variable that holds its invoice window
// (TF_Espelho_Nota_Saida*); the variable must stay valid for the whole call. Prints the
// invoices of key list 1 with one installation's layout.
typedef void(NORDA_EXPORT_CALL* ExImpressaoNotaEspelhoFunction)(void* invoiceWindow);

// The dot-matrix loading sheet of the same request (its arquivoPdf is not read) sent to
// a destination instead of the printer: what the manifest window's "Matricial" button
// runs. Returns as ex_imprime_romaneio_arquivo does.
typedef enum NordaDestinoMatricial {
  NORDA_DESTINO_FILA = 0,   // a printer queue, by name (empty: the default queue)
  NORDA_DESTINO_ESCP = 1,   // the printer's bytes in a file
  NORDA_DESTINO_TEXTO = 2,  // the pages' text grid in a file
  NORDA_DESTINO_PDF = 3,    // the pages as a PDF file
} NordaDestinoMatricial;
typedef const char*(NORDA_EXPORT_CALL* ExImprimeRomaneioMatricialFunction)(const NordaImpressaoRomaneio* pedido,
                                                                           int32_t destino, const char* alvo);

void NORDA_EXPORT_CALL DBSync(int32_t ignored1, void* connection, int32_t ignored3);
void NORDA_EXPORT_CALL LibExit(void);
void NORDA_EXPORT_CALL ex_rel_expedicao(int32_t ignored, uint8_t modal);
const char* NORDA_EXPORT_CALL ex_imprime_romaneio_arquivo(const NordaImpressaoRomaneio* pedido);
const char* NORDA_EXPORT_CALL ex_imprime_resumo_expedicao(const NordaImpressaoRomaneio* pedido);
const char* NORDA_EXPORT_CALL ex_imprime_romaneio_matricial(const NordaImpressaoRomaneio* pedido, int32_t destino,
                                                            const char* alvo);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_dovesca(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_lastroviva(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressaonotaespelhopinel(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_bruncato(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_colmeda(void* invoiceWindow);

#ifdef __cplusplus
}
#endif
