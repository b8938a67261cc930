// The graphic run between the selection collection and the output: the report query
// rebuilt from its base text with the five ordering lines, the host's shipping-stock
// calculation for the company and period, the report query opened and the two
// refusals checked. The manifest window's buttons and the batch output both run it.
#pragma once

#include <QStringList>

#include "platform/db/datetime.h"

namespace norda::ui {
class Dialogs;
}

namespace norda::module {

class TppRomaneioCarregamento;

struct PeriodoEstoque {
  double empresa = 0;  // CODIGO_EMPRESA of the chosen company
  db::DateTime dataInicial = 0;
  db::DateTime dataFinal = 0;
};

// The host's shipping-stock calculation, for the whole company and period (every order
// and product), which fills the work tables the restricted quantities are read from; it
// runs before any report query of the run is opened.
void CalculaEstoqueEmbarque(const PeriodoEstoque& periodo);

// Leaves Q_Relatorio open on its first row. A refusal is shown through `dialogs` and
// ends the run with a silent abort.
void AbreRelatorioRomaneio(TppRomaneioCarregamento& relatorio, const QStringList& textoSQL,
                           const PeriodoEstoque& periodo, ui::Dialogs& dialogs);

}  // namespace norda::module
