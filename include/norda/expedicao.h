/* Norda shipping module (libexpedicao.so): the functions a host application calls.
 *
 * The host loads the library at run time (dlopen), looks the exports up by name
 * (dlsym) and calls them on its user-interface thread, one call at a time.
 *
 * Calling convention: on 32-bit x86 every export takes its first three arguments in
 * the registers EAX, EDX and ECX (regparm(3)), as the host's own convention does;
 * elsewhere (x86-64, arm64, ...) the platform's C convention. NORDA_EXPORT_CALL
 * spells it; use the function-pointer types below. No export returns a value except
 * the batch exports, which return a message.
 *
 * Calling order:
 *   1. dlopen the library. Loading creates the module's hidden windows and its data
 *      module; it makes no connection. Without a display the load still succeeds and
 *      the first export reports why it cannot run.
 *   2. Write the hand-over rows (below), then call DBSync with the open connection
 *      (or ex_vincula_banco, which names the connection's engine).
 *   3. Call ex_rel_expedicao, the invoice-mirror and the batch exports as often as
 *      needed.
 *   4. Call LibExit (a second call is harmless), then dlclose. Nothing may be called
 *      after LibExit but LibExit; a host that loads the library again starts over at 2.
 *
 * Hand-over rows. Before DBSync the host writes its connection parameters into the
 * table NORDA.NORDA_SESSION (NAME text, N_VALUE number, C_VALUE text), one row per
 * parameter, NAME being "*BDE*" followed by the key:
 *     INSERT INTO NORDA.NORDA_SESSION VALUES ('*BDE*LANGUAGE', 1, '2');
 * DBSync reads them in ascending N_VALUE, makes them the module's parameter lines
 * (KEY=C_VALUE) and deletes them; other rows of the table stay. Keys the module reads:
 *     LANGUAGE         the user's language: 1 Portuguese, 2 Spanish, 3 English;
 *                      absent or not a whole number: 1
 *     DEFAULT COMPANY  the company code, used only when the module makes a connection
 *                      of its own; absent: 1
 * A second DBSync re-reads the rows, so the host writes them again before it.
 *
 * Key lists. The table NORDA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) passes
 * selections of any size to statements, which read them as
 * "IN (SELECT NUMERO FROM NORDA.CLAUSULA_IN WHERE CHAVE = n)". A writer deletes the
 * rows of its key, then inserts one row per value; a list stays until its next writer.
 *     key 0  the loads (NORDA_VEN.ROMANEIO sequence numbers) the manifest window or a
 *            batch export prints; written by the module
 *     key 1  the invoices (NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) an invoice-mirror export
 *            prints; written by the host before it calls the export
 *
 * Ownership. The connection and the host's invoice window are the host's: the module
 * borrows them and never closes or frees them, not even in LibExit. Everything the
 * module creates it frees. Texts passed in are read during the call only; a message
 * returned stays valid until the next call of the same export.
 *
 * Errors. An error inside an export's own steps reaches the caller as a C++ exception
 * (a host in C sees the process end); errors in the module's windows are shown by its
 * error window and never reach the host. The module never commits or rolls back:
 * transactions are the host's. */
#ifndef NORDA_EXPEDICAO_H
#define NORDA_EXPEDICAO_H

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

/* Binds the module to the host's open connection (a sqlite3* whose schema files are
 * attached under their schema names: NORDA, NORDA_VEN, ...), takes over the hand-over
 * rows and the language. The first and third arguments are accepted and not used.
 * A host on a PostgreSQL server binds with ex_vincula_banco instead. */
typedef void(NORDA_EXPORT_CALL* DBSyncFunction)(int32_t ignored1, void* connection, int32_t ignored3);
void NORDA_EXPORT_CALL DBSync(int32_t ignored1, void* connection, int32_t ignored3);

/* The engines of the connection a host hands to ex_vincula_banco. */
typedef enum NordaBanco {
  NORDA_BANCO_SQLITE = 0,     /* a sqlite3*, as DBSync takes it */
  NORDA_BANCO_POSTGRESQL = 1, /* a libpq PGconn* */
} NordaBanco;

/* DBSync for a connection of the engine banco names: does what DBSync does (hand-over
 * rows, language) over conexao, which stays the host's. A PostgreSQL connection must be
 * open on the database that holds the host's schemas as schemas of the same names
 * (norda, norda_ven, ...) and the host's routines as the server's functions, as
 * "norda-host init --server" makes it, and the host gives it the hand-over rows, key lists
 * and stock work tables as temporary tables of the bare names (CREATE TEMP TABLE
 * norda_session (LIKE norda.norda_session INCLUDING ALL), and so on), as norda-host's
 * connections make them: the module reaches them by those names. On such a connection the module sets the session's
 * DateStyle to ISO and its client encoding to UTF8, creates (or brings up to date) the
 * schema norda_rt of Oracle's functions when the database lacks it, and prepares its
 * statements under names that begin with "norda_"; at the next bind and at LibExit it
 * deallocates them, and leaves the connection open. It never commits nor rolls back.
 * Returns NULL when bound, else why not (an unknown engine, no connection, a connection
 * that is not open, a login that may not create norda_rt, ...), valid until the next
 * call. DBSync(0, c, 0) and ex_vincula_banco(NORDA_BANCO_SQLITE, c) do the same. */
typedef const char*(NORDA_EXPORT_CALL* ExVinculaBancoFunction)(int32_t banco, void* conexao);
const char* NORDA_EXPORT_CALL ex_vincula_banco(int32_t banco, void* conexao);

/* Closes the module's windows still open and frees what it created at load. */
typedef void(NORDA_EXPORT_CALL* LibExitFunction)(void);
void NORDA_EXPORT_CALL LibExit(void);

/* Opens the loading-manifest window ("Romaneio para Carregamento"). modal: a byte,
 * zero is false (only the low byte of its register counts). Modal, it first compares
 * the server's clock with the local one and refuses to open when they differ by more
 * than three hours; it returns when the window closes. Modeless, it returns at once
 * and the window lives until it is closed or LibExit. The first argument is not used. */
typedef void(NORDA_EXPORT_CALL* ExRelExpedicaoFunction)(int32_t ignored, uint8_t modal);
void NORDA_EXPORT_CALL ex_rel_expedicao(int32_t ignored, uint8_t modal);

/* The invoice mirrors: print the invoices of key list 1, in invoice-number order, with
 * one installation's pre-printed form, through the host's invoice window (its queries
 * and its dot-matrix print component, whose preview flag and print dialog decide where
 * the job goes). invoiceWindow: the address of the host's variable that holds its
 * invoice window (TF_Espelho_Nota_Saida*); the variable must stay valid for the whole
 * call. Returns when the job is closed. */
typedef void(NORDA_EXPORT_CALL* ExImpressaoNotaEspelhoFunction)(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_dovesca(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_lastroviva(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressaonotaespelhopinel(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_bruncato(void* invoiceWindow);
void NORDA_EXPORT_CALL ex_impressao_nota_espelho_colmeda(void* invoiceWindow);

/* Batch exports: what the manifest window's buttons run, with the loads and options
 * given here instead of chosen in the window, and no window shown. Texts are UTF-8;
 * dates are day counts from 30/12/1899 (the fraction is the time of day). They
 * overwrite key list 0. */
typedef struct NordaImpressaoRomaneio {
  double empresa;     /* CODIGO_EMPRESA; one of the companies the user may see */
  double dataInicial; /* the period of the stock calculation */
  double dataFinal;
  const double* romaneios; /* load sequence numbers */
  int32_t quantidadeRomaneios;
  bool resumoLinha;       /* "Resumo por Linha" */
  bool ordenarResumo;     /* summaries ordered by product code */
  bool preferenciasLinha; /* the line preferences of the customers */
  bool obsPedido;         /* the remarks of every order */
  const char* arquivoPdf; /* ex_imprime_romaneio_arquivo and ex_imprime_resumo_expedicao: the file to write */
  /* Optional (NULL: none), called in the C convention with contextoProgresso as it was
   * given: by ex_imprime_romaneio_matricial after each load is printed, with the loads
   * done and their total; by ex_imprime_romaneio_arquivo and ex_imprime_resumo_expedicao
   * after each page is laid out, with the file's pages so far and total 0 (the count
   * is known only at the end). */
  void (*progresso)(void* contextoProgresso, int32_t feitos, int32_t total);
  void* contextoProgresso;
  /* Optional (NULL: none), called in the C convention with contextoProgresso: the notice
   * the window shows in a box before the sheet, one line per selected load that gives the
   * sheet no row, with the reason. The run goes on; those loads are left out of the
   * expedition summary as well. */
  void (*aviso)(void* contextoProgresso, const char* texto);
} NordaImpressaoRomaneio;

/* The graphic loading sheet of the loads as a PDF file (the preview button's run),
 * followed by the expedition summary when there is more than one load. Returns NULL
 * when the file is written, else the message that ended the run ("Não há pedidos ..."),
 * valid until the next call. When the sheet was laid out but its summary failed, the
 * file holds the sheet's pages all the same and the message is the summary's: the file
 * is empty exactly when nothing was written. */
typedef const char*(NORDA_EXPORT_CALL* ExImprimeRomaneioArquivoFunction)(const NordaImpressaoRomaneio* pedido);
const char* NORDA_EXPORT_CALL ex_imprime_romaneio_arquivo(const NordaImpressaoRomaneio* pedido);

/* The expedition summary of the request's loads alone (one load too) as the PDF file
 * arquivoPdf: the report the manifest window's print run makes after the sheet. Of the
 * options only resumoLinha counts. Returns as ex_imprime_romaneio_arquivo does. */
typedef const char*(NORDA_EXPORT_CALL* ExImprimeResumoExpedicaoFunction)(const NordaImpressaoRomaneio* pedido);
const char* NORDA_EXPORT_CALL ex_imprime_resumo_expedicao(const NordaImpressaoRomaneio* pedido);

/* Where ex_imprime_romaneio_matricial sends its job. */
typedef enum NordaDestinoMatricial {
  NORDA_DESTINO_FILA = 0,  /* alvo: a CUPS queue, as a raw job (empty: the default queue) */
  NORDA_DESTINO_ESCP = 1,  /* alvo: a file (or printer port) for the printer's ESC/P bytes */
  NORDA_DESTINO_TEXTO = 2, /* alvo: a file for the pages' text grid */
  NORDA_DESTINO_PDF = 3,   /* alvo: a PDF file of the pages as the preview draws them */
  NORDA_DESTINO_LISTA = 4, /* alvo: a file listing every text printed, whole, with its place and pitch */
} NordaDestinoMatricial;

/* The dot-matrix loading sheet of the loads (the "Matricial" button's run; arquivoPdf
 * is not read) sent to destino/alvo instead of the printer. A file appears only when
 * the whole job succeeded. Returns as ex_imprime_romaneio_arquivo does. */
typedef const char*(NORDA_EXPORT_CALL* ExImprimeRomaneioMatricialFunction)(const NordaImpressaoRomaneio* pedido,
                                                                           int32_t destino, const char* alvo);
const char* NORDA_EXPORT_CALL ex_imprime_romaneio_matricial(const NordaImpressaoRomaneio* pedido, int32_t destino,
                                                            const char* alvo);

#ifdef __cplusplus
}
#endif

#endif /* NORDA_EXPEDICAO_H */
