// The design-time statements of the manifest window, literal Oracle texts held as
// lists of lines: the companies the user may see (Q_Empresa), the load list
// (Q_Romaneio, with the markers the state filter rewrites) and the count that decides
// whether the line preferences option is offered; and whether a load given from
// outside the window (a batch print) is one the window would offer.
#pragma once

#include <QStringList>

namespace norda::module {

QStringList sqlEmpresas();
QStringList sqlRomaneios();
QStringList sqlPreferenciasLinha();
// Counts (CONT) the load :SEQUENCIAL_ROMANEIO when it is of company :CODIGO_EMPRESA
// and the user sees it in the load list (his sales regions).
QStringList sqlRomaneioDoUsuario();

// True when the load list of the company would offer the load to the user.
bool RomaneioDoUsuario(double romaneio, double empresa);

// True when some product line has a shipping place or FIFO enabled, so that the
// line preferences can print.
bool ExistemPreferenciasLinha();

}  // namespace norda::module
