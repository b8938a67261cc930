// The host's invoice window without its widgets: the components of
// TF_Espelho_Nota_Saida set up as the host designed them (page of 72 lines of 170
// columns at 6 lines and 20 characters per inch, the statements of its queries, the
// invoice list open), on a database component of the host's own over its connection.
// The visible window and the batch print both use it.
#pragma once

#include <vector>

#include "platform/db/database.h"
#include "platform/hostcontract/espelhonotasaida.h"

namespace norda::host {

class EspelhoNotaSaida : public hostcontract::TF_Espelho_Nota_Saida {
 public:
  // connection (a sqlite3* or PGconn*, as engine says) stays the caller's and must outlive the window; dialogs shows
  // the print dialog and the dot-matrix preview. Throws DatabaseError.
  EspelhoNotaSaida(db::Engine engine, void* connection, ui::Dialogs& dialogs);
  ~EspelhoNotaSaida() override;

  // Writes the internal numbers of the selected invoices as key 1 of NORDA.CLAUSULA_IN.
  void GravaSelecao(const std::vector<double>& sequenciais);

  // Moves the invoice list to an invoice; false when the list does not hold it.
  bool LocalizaNota(double sequencial);

  // The load of the list's current invoice: opens Q_VerificaMarchant and
  // Q_VerificaDistribuicao on it, and Q_Parametros on the invoice's company.
  void CarregaNotaAtual();

  // The statements of the installation whose layout is printed: the bruncato
  // installation's invoice and item statements return further columns; every other
  // layout gets the statements as designed.
  void PreparaInstalacao(const QString& layout);

 private:
  db::Database database_;  // the host's own alias over its connection
};

}  // namespace norda::host
